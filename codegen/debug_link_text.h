#pragma once
// What both families' debug-link text needs from a generation, and the
// lines they share.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "codegen/debug_frame.h"

namespace quorvel {

struct DebugLinkInput {
    std::string Chip; // the chip box of the project configuration
    LinkProgram Program = LinkProgram::Grafcet;
    // The comment line over the AVR link routines (the language's entry).
    std::string RoutineComment;
    // The names of the named monitored slots, in slot order.
    std::vector<std::string> SlotNames;
    // The step numbers (1 to 96) whose position on the page is recorded.
    std::vector<int> PlacedSteps;
};

// The steps whose recorded position is not (0, 0); entry n of the tables is
// step n, entry 0 unused.
std::vector<int> PlacedStepsOf(const std::array<std::uint8_t, LinkStepCount + 1>& column,
                               const std::array<std::uint8_t, LinkStepCount + 1>& row);

// "    if (X" n ") E" w "=E" w "+" v ";" for every placed step.
std::vector<std::string> StepWordLines(const std::vector<int>& placedSteps);
// "    E1=0;" to "    E6=0;", the step lines, "    lpt(E1);" to "    lpt(E6);".
std::vector<std::string> StepWordFrame(const std::vector<int>& placedSteps);
// "    lpt(" name ");" for every named slot.
std::vector<std::string> MonitoredSlotLines(const std::vector<std::string>& names);

void Append(std::vector<std::string>& to, const std::vector<std::string>& lines);

} // namespace quorvel
