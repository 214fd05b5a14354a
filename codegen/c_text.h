#pragma once
// Small pieces of C text that the generators and the live displays share.
#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

// The low byte of `value` as two upper-case hexadecimal digits: "0F", "A1".
std::string Hex2(unsigned value);

// The names, each after `prefix`, separated by commas: "X1,X2,X3".
std::string Joined(const std::vector<std::string>& names, const std::string& prefix = "");

inline bool IsCNameChar(char ch) {
    return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') ||
           ch == '_';
}

// Calls use(name) for every identifier of the C text `text`, outside its
// string and character literals (numbers are no names).
template <typename Use> void ForEachNameUsed(std::string_view text, Use&& use) {
    // A generated line is mostly its indent: pass it eight blanks at a time.
    std::size_t i = 0;
    while (i + 8 <= text.size() && std::memcmp(text.data() + i, "        ", 8) == 0)
        i += 8;
    while (i < text.size()) {
        const char ch = text[i];
        if (ch == '"' || ch == '\'') {
            std::size_t end = i + 1;
            while (end < text.size() && text[end] != ch)
                end += text[end] == '\\' ? 2 : 1;
            i = end + 1;
        } else if (IsCNameChar(ch)) {
            std::size_t end = i;
            while (end < text.size() && IsCNameChar(text[end]))
                ++end;
            if (ch < '0' || ch > '9') use(text.substr(i, end - i));
            i = end;
        } else {
            ++i;
        }
    }
}

} // namespace quorvel
