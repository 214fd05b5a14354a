#pragma once
// The flowchart program of an AVR file, written after the common header:
// pins, typed variables, the library routines the peripherals need, one
// interrupt routine per enabled interrupt page, init() and main() around the
// translated main page.
#include <optional>
#include <string>

#include "codegen/generated_texts.h"
#include "codegen/generator_input.h"
#include "codegen/monitored_tables.h"

namespace quorvel {

// Why the project cannot become a program, or the empty text: a Timer0
// reload or clock-source entry outside its range, an RS232 rate that the
// chip cannot make at the project's clock, or none chosen.
std::string AvrFlowchartRefusal(const GeneratorInput& in);
// The warning of an RS232 rate that its divisor makes more than 2 % off.
std::optional<std::string> AvrBaudWarning(const GeneratorInput& in);

// Appends the program to the texts, records the translated pages and fills
// the monitored names. A page that fails to translate, or a refusal, stops
// the generation: nothing is to be saved.
void AppendAvrFlowchartProgram(const GeneratorInput& in, MonitoredTables& tables,
                               GeneratedTexts& out);

} // namespace quorvel
