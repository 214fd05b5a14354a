#pragma once
// The board side of the debug link in a CC5X program: the link pins, the
// frame variables, Timer1's set-up, the Timer1 block of the single
// interrupt routine that shifts the frame out on RB7 (DATA) while the PC
// clocks RB6 (CLOCK), lpt() and the flowchart's step().
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "codegen/debug_link_text.h"

namespace quorvel {

// Chips with port C, and those with ports D and E.
bool PicHasPortC(std::string_view chip);
bool PicHasPortsDE(std::string_view chip);

// TRISB with RB3 (VALID) and RB6 (CLOCK) inputs and RB7 (DATA) an output.
std::uint8_t PicLinkTrisb(std::uint8_t trisb);

std::vector<std::string> PicLinkPinDeclarations(LinkProgram program);
std::vector<std::string> PicLinkVariables(LinkProgram program);
std::vector<std::string> PicLinkPrototype();
// Timer1's set-up lines of init().
std::vector<std::string> PicLinkTimerSetup(std::string_view chip);
// The Timer1 block of the interrupt routine, with its leading empty line.
std::vector<std::string> PicLinkInterruptBlock(const DebugLinkInput& input);
// lpt(), followed by an empty line in a flowchart.
std::vector<std::string> PicLptRoutine(LinkProgram program);
std::vector<std::string> PicStepRoutine();

} // namespace quorvel
