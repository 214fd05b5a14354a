#pragma once
// The tables a generation leaves for the live monitor: the names of the
// variables the board sends after the port words, one word per named slot
// in slot order, and where each Grafcet step stands on the page.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "document/language_table.h"
#include "platform/line_buffer.h"

namespace quorvel {

inline constexpr std::size_t kMonitoredSlots = 80;
inline constexpr std::size_t kMonitoredNameWidth = 15;
inline constexpr std::size_t kRecordedSteps = 96;

struct MonitoredTables {
    // Slots 1 to 80 (index 0 unused); an empty name is a free slot.
    std::array<std::string, kMonitoredSlots + 1> MonitoredNameTable{};
    std::uint8_t NextMonitoredSlot = 1;
    // Steps 1 to 96 (index 0 unused); (0, 0) records no position.
    std::array<std::uint8_t, kRecordedSteps + 1> StepColumn{}, StepRow{};
    // Set when a name found no free slot since the last reset.
    bool NamesDropped = false;

    // Every slot emptied, every position (0, 0).
    void Reset();
    // The name, cut to 15 characters, in the next slot; past slot 80 the
    // name is dropped (and remembered in NamesDropped).
    void AddName(std::string_view name);
    // The named slots in slot order.
    std::vector<std::string> Names() const;
};

// A Grafcet: the six counters, the step timers (the first stepCount items
// of the timer list) and the analogue channels in use, in that order.
void FillGrafcetNames(MonitoredTables& tables, const std::vector<std::string>& timers,
                      std::size_t stepCount, const std::array<bool, 8>& analogue);

// A flowchart: the names declared in the 8- and 16-bit variable lines, line
// by line and slot by slot; the 32-bit lines are never monitored.
void FillFlowchartNames(MonitoredTables& tables, const LineBuffer& document);

// The column and row of each step cell of the Grafcet page, by its number
// (the short step number, blanks left out). A cell whose number is not 1 to
// 96 records nothing.
void RecordStepPositions(MonitoredTables& tables, const LineBuffer& document);

// The warning of a generation whose names did not all find a slot.
std::string MonitoredNamesDroppedText(Language language);

// The number of a step cell's short step number, blanks left out; 0 when it
// holds no decimal number.
int StepPositionNumber(std::string_view cell);

} // namespace quorvel
