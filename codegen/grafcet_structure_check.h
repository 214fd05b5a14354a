#pragma once
// The structure rules a Grafcet page must meet before it is translated:
// what may stand above and below a step or a transition, where lines,
// jumps and AND bars lead, how close an initial step may come to the cells
// above it, and that every AND bar the translation follows is complete.
#include <vector>

#include "codegen/diagnostic.h"
#include "document/language_table.h"
#include "platform/line_buffer.h"

namespace quorvel {

// The cells are scanned row by row, each row from column 0 to 19; every
// numbered rule is tested on a cell, and the scan ends after the first cell
// that broke one. Only when none did, the page is scanned again for what the
// translation's walks need. The result holds the faulty cell's faults in
// the order of the rules (empty when the page passes), each with the cell
// to mark.
std::vector<Diagnostic> CheckGrafcetStructure(const LineBuffer& document,
                                              const LanguageTable& texts);

} // namespace quorvel
