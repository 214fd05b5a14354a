#pragma once
// The CPU clocks of the clock list, by list index. The generators use the
// same index for their reload and baud-rate tables.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace quorvel {

struct ClockEntry {
    std::string_view Item;                    // the text of the clock list
    std::int32_t Hz;                          // CpuClockHz
    std::optional<std::uint8_t> Timer0Reload; // reload of the Grafcet cycle timer
};

const std::vector<ClockEntry>& ClockTable();
// The entry at that list index, or nullptr.
const ClockEntry* ClockAt(int index);

// The index selected in a new project dialog ("4.0000  MHz").
inline constexpr int kDefaultClockIndex = 6;

} // namespace quorvel
