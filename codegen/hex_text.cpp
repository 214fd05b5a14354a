#include "codegen/hex_text.h"

namespace quorvel {

std::string UpperHex(std::int64_t value, int minDigits) {
    static constexpr char digits[] = "0123456789ABCDEF";
    auto bits = value < 0 ? static_cast<std::uint64_t>(static_cast<std::uint32_t>(value))
                          : static_cast<std::uint64_t>(value);
    std::string text;
    do {
        text.insert(text.begin(), digits[bits % 16]);
        bits /= 16;
    } while (bits != 0);
    if (static_cast<int>(text.size()) < minDigits)
        text.insert(0, static_cast<std::size_t>(minDigits) - text.size(), '0');
    return text;
}

} // namespace quorvel
