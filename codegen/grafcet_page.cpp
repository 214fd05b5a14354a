#include "codegen/grafcet_page.h"

#include <algorithm>
#include <cctype>

#include "document/columns.h"
#include "document/project_document.h"

namespace quorvel {

GrafcetPage::GrafcetPage(const LineBuffer& document) {
    for (std::size_t k = 0; k < cells_.size(); ++k)
        cells_[k] = document.Get(MainPageCellsFirst + k);
}

namespace {

std::string NumberAsDrawn(std::string_view field, std::size_t width) {
    std::string number = WithoutBlanks(field);
    number.resize(width, ' ');
    return number;
}

} // namespace

std::string ShortStepNumber(std::string_view cell) {
    return NumberAsDrawn(FieldAt(cell, 20, 3), 2);
}

std::string LongStepNumber(std::string_view cell) {
    return NumberAsDrawn(FieldAt(cell, 20, 3), 3);
}

std::string JumpTargetNumber(std::string_view cell) {
    return NumberAsDrawn(FieldAt(cell, 21, 3), 3);
}

std::string StepTimerName(std::string_view item) {
    return "TX" + NumberAsDrawn(item.substr(std::min<std::size_t>(2, item.size())), 3);
}

std::string Receptivity(std::string_view cell) {
    return FieldAt(cell, 100, 60);
}

// A C form that fills the whole field keeps its last character.
std::string ReceptivityTest(std::string_view cell) {
    return WithoutBlanks(Receptivity(cell));
}

// The condition editor accepts a condition whose terms were all left
// incomplete: its C form is then brackets and operators only, as "(())".
bool HasReceptivity(std::string_view cell) {
    std::string_view field = cell.size() >= 100 ? cell.substr(99, 60) : std::string_view();
    return field.find_first_not_of(" ()&|") != std::string_view::npos;
}

// A term left incomplete adds nothing between the brackets and operators
// around it: "()" that follows no name, or "&&" beside a bracket or another
// "&&". A call such as "lire()" stays a term.
bool HasIncompleteTerm(std::string_view cell) {
    const std::string test = ReceptivityTest(cell);
    auto namePart = [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
    };
    for (std::size_t at = test.find("()"); at != std::string::npos; at = test.find("()", at + 1))
        if (at == 0 || !namePart(test[at - 1])) return true;
    for (std::string_view join : {"(&&", "&&)", "&&&&"})
        if (test.find(join) != std::string::npos) return true;
    return false;
}

} // namespace quorvel
