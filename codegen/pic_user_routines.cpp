#include "codegen/pic_user_routines.h"

namespace quorvel {

std::size_t UserRoutineFirstLine(int row) {
    return 1001 + 100 * static_cast<std::size_t>(row);
}

std::size_t UserRoutineLastLine(const LineBuffer& document, int row) {
    std::size_t first = UserRoutineFirstLine(row);
    for (std::size_t line = first + 98; line > first; --line)
        if (!document.Get(line).empty()) return line;
    return first;
}

void AppendPicUserPrototypes(const LineBuffer& document, const std::vector<UserRoutine>& routines,
                             PicTexts& out) {
    for (const UserRoutine& routine : routines)
        out.C(document.Get(UserRoutineFirstLine(routine.Row)) + ";");
}

void AppendPicUserBody(const LineBuffer& document, const UserRoutine& routine, PicTexts& out) {
    std::size_t last = UserRoutineLastLine(document, routine.Row);
    for (std::size_t line = UserRoutineFirstLine(routine.Row); line <= last; ++line)
        out.C(document.Get(line));
}

} // namespace quorvel
