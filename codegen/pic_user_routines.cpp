/*
 * Writes each user routine twice, as a prototype made from its first line and as its full block.
 */
#include "codegen/pic_user_routines.h"

namespace quorvel {

void AppendPicUserPrototypes(const std::vector<UserRoutine>& routines, PicTexts& out) {
    // An empty Body gives a lone semicolon, as front() needs at least one line.
    for (const UserRoutine& routine : routines)
        out.C((routine.Body.empty() ? std::string() : routine.Body.front()) + ";");
}

void AppendPicUserBody(const UserRoutine& routine, PicTexts& out) {
    for (const std::string& line : routine.Body)
        out.C(line);
}

} // namespace quorvel
