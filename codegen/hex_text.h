#pragma once
// Register and port values as the generated programs and the live
// displays write them.
#include <string>

namespace quorvel {

// The low byte of `value` as two upper-case hexadecimal digits: "0F", "A1".
std::string Hex2(unsigned value);

} // namespace quorvel
