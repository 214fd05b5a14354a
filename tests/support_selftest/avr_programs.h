#pragma once
// Small programs in the AVR dialect, written the way the generators write
// theirs, for the self-tests of the tools.
#include <string>

namespace quorvel::testtools {

// The chip include line of the dialect for a chip name.
std::string AvrChipInclude(const std::string& chip);

// A CR LF text from LF-separated lines.
std::string WithCrLf(const std::string& text);

// A Grafcet-shaped program using the frame features every chip has:
// library includes, assembler blocks, defines with bit access, bit
// variables, Timer 0 and external interrupt routines, #asm("sei"), delay,
// LCD, I2C and itoa. LED on PB3 follows the button BP1 on PD4 through two
// steps.
std::string AvrFrameProgram(const std::string& chip);

} // namespace quorvel::testtools
