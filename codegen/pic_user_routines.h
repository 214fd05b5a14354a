#pragma once
// The user functions and procedures that a PIC program declares and
// defines: each routine in use is the block of its row, whose first line is
// the routine's C heading.
#include <string>
#include <vector>

#include "codegen/pic_texts.h"

namespace quorvel {

struct UserRoutine {
    int Row = 0;      // 0 to 2 the functions, 3 to 5 the procedures
    std::string Name; // the text of its name box
    // The block's lines up to its last non-empty one, the heading first.
    std::vector<std::string> Body;
};

// "heading;" for each routine.
void AppendPicUserPrototypes(const std::vector<UserRoutine>& routines, PicTexts& out);
void AppendPicUserBody(const UserRoutine& routine, PicTexts& out);

} // namespace quorvel
