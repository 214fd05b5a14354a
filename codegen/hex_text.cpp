/*
 * Formats one byte by looking up each nibble, so 0x1A5 gives "A5".
 */
#include "codegen/hex_text.h"

namespace quorvel {

std::string Hex2(unsigned value) {
    static const char digits[] = "0123456789ABCDEF";
    return {digits[(value >> 4) & 0xF], digits[value & 0xF]};
}

} // namespace quorvel
