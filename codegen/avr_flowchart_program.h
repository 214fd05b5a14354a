#pragma once
// The flowchart program of an AVR file, written after the common header:
// pins, typed variables, the library routines the peripherals need, one
// interrupt routine per enabled interrupt page, init() and main() around the
// translated main page.
#include <string>
#include <vector>

#include "codegen/flowchart_translator.h"
#include "codegen/generator_input.h"
#include "codegen/monitored_tables.h"

namespace quorvel {

// The three texts a generation builds, line by line.
struct AvrProgramTexts {
    std::vector<std::string> Code;      // shown in the C tab
    std::vector<std::string> Trace;     // the flowchart file
    std::vector<std::string> Algorithm; // the algorithm tab
};

struct AvrFlowchartOutcome {
    // The pages translated, in order; the last one failed when Stopped.
    std::vector<TranslatedPage> Pages;
    // Nothing is to be saved: a page failed to translate, or the project
    // cannot be built (Refusal says why).
    bool Stopped = false;
    std::string Refusal;
};

// Why the project cannot become a program, or the empty text: an RS232
// rate that the chip cannot make at the project's clock.
std::string AvrFlowchartRefusal(const GeneratorInput& in);

// Appends the program to the texts and fills the monitored names. A failed
// page leaves the texts empty (the window shows the page and its cell).
AvrFlowchartOutcome WriteAvrFlowchartProgram(const GeneratorInput& in, AvrProgramTexts& out,
                                             MonitoredTables& tables);

} // namespace quorvel
