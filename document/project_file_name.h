#pragma once
#include <string>

namespace quorvel {

// The name Save as writes: one ".gra" or ".gro" ending (any letter case) is
// cut off, then ".gro" is appended.
std::string WithProjectExtension(const std::string& chosenName);

} // namespace quorvel
