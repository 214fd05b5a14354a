#pragma once
// The record of the For3 cell of a For group: "For3" padded to 73
// characters, with the start value at column 10, the end value at 20, the
// loop variable at 30 and the direction sign at 40 ("+" counting up, "-"
// counting down).
#include <cstddef>
#include <optional>
#include <string>

namespace quorvel {

inline constexpr std::size_t kForRecordLength = 73;
// Each value field holds this many characters before the next one begins.
inline constexpr std::size_t kForFieldWidth = 9;

// The record, or nothing when a value or the variable would not fit its
// field (the fields after it, the direction sign included, would move).
std::optional<std::string> BuildForRecord(long start, long end, const std::string& variable);

} // namespace quorvel
