#include "codegen/grafcet_page.h"

#include "document/columns.h"
#include "document/project_document.h"

namespace quorvel {

const std::string& GrafcetPage::Cell(int c, int r) const {
    static const std::string empty;
    if (c < 0 || c >= kGrafcetColumns || r < 0 || r >= kGrafcetRows) return empty;
    return document_.Get(MainPageCellsFirst + static_cast<std::size_t>(40 * c + r));
}

std::string ShortStepNumber(std::string_view cell) {
    return FieldAt(cell, 20, 2);
}

std::string LongStepNumber(std::string_view cell) {
    return FieldAt(cell, 20, 3);
}

std::string JumpTargetNumber(std::string_view cell) {
    return FieldAt(cell, 21, 3);
}

std::string Receptivity(std::string_view cell) {
    return FieldAt(cell, 100, 60);
}

// A C form that fills the whole field keeps its last character.
std::string ReceptivityTest(std::string_view cell) {
    return WithoutBlanks(Receptivity(cell));
}

} // namespace quorvel
