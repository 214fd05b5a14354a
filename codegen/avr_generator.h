#pragma once
// The CodeVisionAVR C file of a project for an Atmel AVR chip: the header,
// then the Grafcet program or the flowchart program. No dialog, no file:
// the caller asks for the debug choice first and saves the result.
#include "codegen/generated_texts.h"
#include "codegen/generator_input.h"
#include "codegen/monitored_tables.h"

namespace quorvel {

// Resets and fills the monitored tables, and returns the texts. A Grafcet
// that fails its structure check gives the check's faults and empty texts:
// there is nothing to save.
GeneratedTexts GenerateAvrSource(const GeneratorInput& in, MonitoredTables& tables);

// The Grafcet program after the header: defines, declarations, routines,
// init(), main() and its loop.
void AppendAvrGrafcetProgram(const GeneratorInput& in, MonitoredTables& tables,
                             GeneratedTexts& out);

} // namespace quorvel
