#pragma once
// Register values as the generated programs write them.
#include <cstdint>
#include <string>

namespace quorvel {

// Upper-case hexadecimal digits, at least minDigits of them (leading zeros);
// a negative value is written as its 32-bit two's complement.
std::string UpperHex(std::int64_t value, int minDigits = 2);

} // namespace quorvel
