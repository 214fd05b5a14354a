#include "codegen/c_text.h"

namespace quorvel {

std::string Hex2(unsigned value) {
    static const char digits[] = "0123456789ABCDEF";
    return {digits[(value >> 4) & 0xF], digits[value & 0xF]};
}

std::string Joined(const std::vector<std::string>& names, const std::string& prefix) {
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : ",") + prefix + name;
    return text;
}

namespace {

bool IsNameChar(char ch) {
    return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') ||
           ch == '_';
}

} // namespace

void AddNamesUsed(std::string_view text, std::set<std::string, std::less<>>& names) {
    std::size_t i = 0;
    while (i < text.size()) {
        const char ch = text[i];
        if (ch == '"' || ch == '\'') {
            std::size_t end = i + 1;
            while (end < text.size() && text[end] != ch)
                end += text[end] == '\\' ? 2 : 1;
            i = end + 1;
        } else if (IsNameChar(ch)) {
            std::size_t end = i;
            while (end < text.size() && IsNameChar(text[end]))
                ++end;
            const std::string_view name = text.substr(i, end - i);
            if ((ch < '0' || ch > '9') && names.find(name) == names.end()) // not a number
                names.emplace(name);
            i = end;
        } else {
            ++i;
        }
    }
}

} // namespace quorvel
