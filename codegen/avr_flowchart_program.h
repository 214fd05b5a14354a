#pragma once
// The flowchart program of an AVR file, after the common header.
#include "codegen/generated_texts.h"
#include "codegen/generator_input.h"
#include "codegen/monitored_tables.h"

namespace quorvel {

void AppendAvrFlowchartProgram(const GeneratorInput& in, MonitoredTables& tables,
                               GeneratedTexts& out);

} // namespace quorvel
