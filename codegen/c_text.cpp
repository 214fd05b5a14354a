/*
 * Formats numbers and name lists as C text, keeping no state between calls.
 */
#include "codegen/c_text.h"

namespace quorvel {

std::string Hex2(unsigned value) {
    static const char digits[] = "0123456789ABCDEF";
    return {digits[(value >> 4) & 0xF], digits[value & 0xF]};
}

std::string Joined(const std::vector<std::string>& names, const std::string& prefix) {
    std::string text;
    // The comma depends on the text so far, so an empty list gives an empty string.
    for (const std::string& name : names)
        text += (text.empty() ? "" : ",") + prefix + name;
    return text;
}

} // namespace quorvel
