#pragma once
// The board side of the debug link in a CodeVisionAVR program: the link
// timer's set-up, its interrupt handler that shifts the frame out on PB6,
// clocked by the PC on PB7 while PB5 requests, and the flowchart's step().
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "codegen/debug_link_text.h"

namespace quorvel {

// Timer1 on AT90S8515, AT90S2313 and ATmega8515 (which has no Timer2);
// Timer2 on AT90S8535, ATmega16, ATmega32, ATmega323 and ATmega8535.
enum class AvrLinkTimer { Timer1, Timer2 };
AvrLinkTimer AvrLinkTimerOf(std::string_view chip);

// DDRB with PB6 an output and PB5, PB7 inputs.
std::uint8_t AvrLinkDdrb(std::uint8_t ddrb);
// The overflow-interrupt bit of the link timer, added to TIMSK.
std::uint8_t AvrLinkTimskBit(std::string_view chip);

// The link timer's set-up lines of init().
std::vector<std::string> AvrLinkTimerSetup(std::string_view chip);
// "volatile unsigned short map;" and "volatile unsigned char OK;" after the
// flowchart's variables.
std::vector<std::string> AvrFlowLinkDeclarations();
// The comment, lpt(), the link handler and, for a flowchart, step().
std::vector<std::string> AvrLinkRoutines(const DebugLinkInput& input);

} // namespace quorvel
