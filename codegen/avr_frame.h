#pragma once
// The pieces of a CodeVisionAVR file that the Grafcet and the flowchart
// programs share or lay out the same way: the file header, the pin
// defines, the analogue conversion routine, the Timer0 reload, the port,
// interrupt-mask and converter lines of init(), and the user routines.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "codegen/c_text.h"
#include "codegen/generated_texts.h"
#include "codegen/generator_input.h"

namespace quorvel {

// The include line of an AVR chip name, empty for another name.
std::string AvrChipInclude(const std::string& chip);
bool AvrChipUsesGicr(const std::string& chip);   // GICR, not GIMSK
bool AvrChipUsesAdcsra(const std::string& chip); // ADCSRA, not ADCSR
bool AvrChipHasPortsAC(std::string_view chip);   // all but the AT90S2313
// Timer1 is busy with a PWM output on the chips whose link timer it is.
bool AvrDebugLinkRefused(const std::string& headerChip, const PeripheralChoices& p);

// The header of both C texts and the first lines of the algorithm text:
// chip include, library, delay and standard includes, LCD and I2C set-up.
void AppendAvrFileHeader(const GeneratorInput& in, GeneratedTexts& out);

// A pin row of the table (rows 1 to 8 are port A bits 0 to 7, and so on).
struct PinRowText {
    std::string Direction;
    std::string Mnemonic; // up to 6 characters, as the line holds them
    char Port;
    int Bit;
};
// The named output rows, and the named input rows that are neither a fast
// counter ("CR...") nor an analogue channel ("CAN..."), in row order.
std::vector<PinRowText> AvrOutputRows(const GeneratorInput& in);
std::vector<PinRowText> AvrInputRows(const GeneratorInput& in);
// "#define " + the name, then the register text from column 20.
std::string DefineLine(const std::string& head, const std::string& registerText);

// "#define LED                (PORTB.3)  " and the input defines, each
// mnemonic padded so that its register text starts at column 20.
void AppendAvrOutputDefines(const GeneratorInput& in, TextLines& code);
void AppendAvrInputDefines(const GeneratorInput& in, TextLines& code);

// The channels in use, as "CAN0" ... "CAN7".
std::vector<std::string> AnalogueNames(const GeneratorInput& in);
bool AnyAnalogue(const GeneratorInput& in);
void AppendAvrAdcRoutine(const GeneratorInput& in, TextLines& code);

// " TCNT0 = 0xD9;" for the clock of the project; nothing for a clock that
// has no reload value.
void AppendAvrTimer0Reload(const GeneratorInput& in, TextLines& code);

// The PORTx and DDRx lines of init(), ports A to D (B and D only on the
// AT90S2313).
void AppendAvrPortLines(const GeneratorInput& in, TextLines& code);
// The external-interrupt lines of the fast counters, then an empty line.
void AppendAvrExternalInterrupts(const GeneratorInput& in, TextLines& code);
// " ADCSRA=0x85;" and an empty line when a channel is in use.
void AppendAvrAdcEnable(const GeneratorInput& in, TextLines& code);
// The Timer0 overflow bit of TIMSK on the chip of the header line.
unsigned AvrTimer0OverflowBit(const GeneratorInput& in);
// " TIMSK=0x01;": the Timer0 overflow bit of the chip.
void AppendAvrTimsk(const GeneratorInput& in, TextLines& code);

// A user-routine row (functions 1 to 3, then procedures 1 to 3) in use, and
// its body lines up to the last non-empty one (at least its first line).
bool AvrRoutineInUse(const GeneratorInput& in, std::size_t row);
std::vector<std::string> AvrRoutineBody(const GeneratorInput& in, std::size_t row);
// The comment, then the body of every routine row in use, each followed by
// an empty line, then one more empty line.
void AppendAvrUserRoutines(const GeneratorInput& in, TextLines& code);

} // namespace quorvel
