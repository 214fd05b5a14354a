#include "codegen/avr_flowchart_program.h"

namespace quorvel {

// The flowchart program is not built yet: say so, and save nothing.
void AppendAvrFlowchartProgram(const GeneratorInput& in, MonitoredTables& tables,
                               GeneratedTexts& out) {
    FillFlowchartNames(tables, in.Doc());
    out.Errors.push_back({"Le programme d'un algorigramme ne peut pas encore \xea"
                          "tre g\xe9n\xe9r\xe9 pour un AVR.",
                          0, 0, 0});
}

} // namespace quorvel
