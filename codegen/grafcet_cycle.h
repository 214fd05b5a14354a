#pragma once
// The body of a Grafcet program's endless loop: level actions, activation
// statements and pulse actions from the active steps, the step memories,
// then the evolution (AND divergences and convergences, and the
// step-transition-step links of every column). Both chip families share
// it; the few forms where their dialects differ are one small table.
#include <array>
#include <string>

#include "codegen/generator_input.h"
#include "codegen/text_lines.h"
#include "platform/line_buffer.h"

namespace quorvel {

struct CycleForms {
    // One step of a level action's test: prefix + step number + suffix; the
    // test is the pieces joined, without the first two characters.
    std::string LevelPiecePrefix;
    std::string LevelPieceSuffix;
    // The comment of the loop head: the language's entry, or a fixed text.
    bool FixedLoopComment = false;
};

const CycleForms& AvrCycleForms();
const CycleForms& PicCycleForms();

// The work table of the evolution: 20 compacted columns of 40 rows, each
// collecting the step numbers and receptivities of one grid column.
using CycleWorkTable = std::array<std::array<std::string, 40>, 20>;
// Pass 0 fills the table from the page, pass 1 closes single gaps and
// pass 2 aligns every column's steps to even rows.
CycleWorkTable BuildCycleWorkTable(const LineBuffer& document);

// Appends the loop, from "while(1)" to the closing brace of main(). The
// page must have passed CheckGrafcetStructure; a walk that finds no end on
// the page emits nothing for its bar.
void TranslateGrafcetCycle(const GeneratorInput& in, const CycleForms& forms, TextLines& code);
void TranslateGrafcetCycle(const GeneratorInput& in, const CycleForms& forms, LineBuffer& code);

} // namespace quorvel
