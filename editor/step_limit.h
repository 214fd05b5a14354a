#pragma once
// Steps are numbered up to the size of the step tables of the debug link;
// no list offers, and no dialog produces, a step above it.
#include <string>
#include <string_view>

namespace quorvel {

inline constexpr long kHighestStepNumber = 96;

// True when the name is the prefix followed by a step number (blanks
// allowed around it) above kHighestStepNumber.
bool StepNumberAboveLimit(const std::string& name, std::string_view prefix);

} // namespace quorvel
