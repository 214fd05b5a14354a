#pragma once
// The user functions and procedures that a PIC program declares and
// defines: each active row's body is its block of document lines, whose
// first line is the routine's C heading.
#include <string>
#include <vector>

#include "codegen/pic_texts.h"
#include "platform/line_buffer.h"

namespace quorvel {

struct UserRoutine {
    int Row = 0;      // 0 to 2 the functions, 3 to 5 the procedures
    std::string Name; // the text of its name box
};

// The first line of the row's block and the last non-empty one (the first
// when the whole block is empty).
std::size_t UserRoutineFirstLine(int row);
std::size_t UserRoutineLastLine(const LineBuffer& document, int row);

// "heading;" for each routine.
void AppendPicUserPrototypes(const LineBuffer& document, const std::vector<UserRoutine>& routines,
                             PicTexts& out);

// The lines of the routine's block, from its heading to its last line.
void AppendPicUserBody(const LineBuffer& document, const UserRoutine& routine, PicTexts& out);

} // namespace quorvel
