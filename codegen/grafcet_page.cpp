#include "codegen/grafcet_page.h"

#include "document/columns.h"
#include "document/project_document.h"

namespace quorvel {

GrafcetPage::GrafcetPage(const LineBuffer& document) {
    for (std::size_t k = 0; k < cells_.size(); ++k)
        cells_[k] = document.Get(MainPageCellsFirst + k);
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

bool HasReceptivity(std::string_view cell) {
    std::string_view field = cell.size() >= 100 ? cell.substr(99, 60) : std::string_view();
    return field.find_first_not_of(' ') != std::string_view::npos;
}

} // namespace quorvel
