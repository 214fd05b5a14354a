#include "codegen/grafcet_structure_check.h"

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string_view>

#include "codegen/grafcet_page.h"
#include "codegen/monitored_tables.h"

namespace quorvel {
namespace {

using Prefixes = std::initializer_list<std::string_view>;

// The faults of the translation's own walks, which the numbered rules do
// not cover.
enum class WalkFault {
    StepWithoutNumber,
    StepNumberTooLong,
    JumpToMissingStep,
    EmptyReceptivity,
    IncompleteReceptivity,
    BarNotClosed,
    BranchWithoutStep,
    NothingBelowConvergence
};

std::string WalkFaultText(Language language, WalkFault fault) {
    struct Texts {
        const char* French;
        const char* English;
        const char* Spanish;
    };
    static const Texts table[] = {
        {"\xe9tape sans num\xe9ro", "step without a number", "etapa sin n\xfamero"},
        {"num\xe9ro d'\xe9tape de plus de deux chiffres", "step number of more than two digits",
         "n\xfamero de etapa de m\xe1s de dos cifras"},
        {"saut vers une \xe9tape absente de la page", "jump to a step that is not on the page",
         "salto a una etapa que no est\xe1 en la p\xe1gina"},
        {"transition sans r\xe9"
         "ceptivit\xe9",
         "transition without a condition", "transici\xf3n sin condici\xf3n"},
        {"r\xe9"
         "ceptivit\xe9 incompl\xe8te",
         "incomplete condition", "condici\xf3n incompleta"},
        {"barre ET non ferm\xe9"
         "e",
         "AND bar not closed", "barra Y no cerrada"},
        {"branche ET sans \xe9tape", "AND branch without a step", "rama Y sin etapa"},
        {"ni \xe9tape ni saut sous la convergence ET", "no step or jump below the AND convergence",
         "ni etapa ni salto bajo la convergencia Y"}};
    const Texts& t = table[static_cast<int>(fault)];
    return language == Language::English   ? t.English
           : language == Language::Spanish ? t.Spanish
                                           : t.French;
}

class Checker {
  public:
    Checker(const LineBuffer& document, const LanguageTable& texts)
        : page_(document), texts_(texts) {
        for (int c = 0; c < kGrafcetColumns; ++c)
            for (int r = 0; r < kGrafcetRows; ++r)
                if (page_.Begins(c, r, "Etape"))
                    stepNumbers_.push_back(LongStepNumber(page_.Cell(c, r)));
    }

    // Teachers and the help documents go by the numbers of the rules: they
    // run over the whole page before the checks of the walks, which come
    // only when no numbered rule fired.
    std::vector<Diagnostic> Run() {
        Scan(&Checker::CheckCell);
        if (faults_.empty()) Scan(&Checker::CheckWalks);
        return faults_;
    }

  private:
    bool Any(int c, int r, Prefixes prefixes) const {
        for (std::string_view p : prefixes)
            if (page_.Begins(c, r, p)) return true;
        return false;
    }
    bool Filled(int c, int r) const { return !page_.Cell(c, r).empty(); }

    // A neighbour outside the page cannot carry a marker: the cell under
    // test is marked in its place.
    void Fire(int c, int r, int markC, int markR, std::string message) {
        // A step in row 39 breaks rule 4 because the cell below reads as empty; the mark would
        // fall on row 40 and is moved back to row 39.
        if (markC < 0 || markC >= kGrafcetColumns || markR < 0 || markR >= kGrafcetRows) {
            markC = c;
            markR = r;
        }
        faults_.push_back({std::move(message), 0, markC, markR});
    }
    void Numbered(int c, int r, int markC, int markR, int number) {
        Fire(c, r, markC, markR, texts_[MsgCompilationError] + " n\xb0" + std::to_string(number));
    }
    void Walk(int c, int r, int markC, int markR, WalkFault fault) {
        Fire(c, r, markC, markR,
             texts_[MsgCompilationError] + ": " + WalkFaultText(texts_.Current(), fault));
    }

    void Scan(void (Checker::*check)(int, int)) {
        for (int r = 0; r < kGrafcetRows; ++r)
            for (int c = 0; c < kGrafcetColumns; ++c) {
                (this->*check)(c, r);
                if (!faults_.empty()) return;
            }
    }
    void CheckCell(int c, int r);
    void CheckWalks(int c, int r);
    void CheckDivergence(int c, int r);
    void CheckConvergence(int c, int r);
    // The first step at or above row r of column c, if any.
    std::optional<int> StepAbove(int c, int r) const {
        for (int row = r; row >= 0; --row)
            if (page_.Begins(c, row, "Etape")) return row;
        return std::nullopt;
    }
    // The step bit is named by the short number and, in the evolution, by
    // the long one: both must be digits.
    bool NumberedStep(int c, int r) const {
        const std::string_view cell = page_.Cell(c, r);
        return page_.Begins(c, r, "Etape") && StepPositionNumber(cell) != 0 &&
               LongStepNumber(cell).find_first_not_of("0123456789 ") == std::string::npos;
    }

    // A jump sets the step bit its target names, which only a step of the
    // page declares.
    bool JumpsToAStep(int c, int r) const {
        const std::string target = JumpTargetNumber(page_.Cell(c, r));
        return std::find(stepNumbers_.begin(), stepNumbers_.end(), target) != stepNumbers_.end();
    }

    GrafcetPage page_;
    const LanguageTable& texts_;
    std::vector<std::string> stepNumbers_; // the long numbers, in document order
    std::vector<Diagnostic> faults_;
};

void Checker::CheckCell(int c, int r) {
    const int a = r - 1, b = r + 1, b2 = r + 2, right = c + 1;
    if (page_.Begins(c, b, "Etape i") && Filled(c, r)) Numbered(c, r, c, r, 1);
    if (page_.Begins(c, b, "Etape*") && !Any(c, r, {"Tran", "Droi", "Et d", "Et B"}))
        Numbered(c, r, c, r, 2);
    if (page_.Begins(c, b, "Transi") && !Any(c, r, {"Etap", "Droi", "Bas*", "Bas ", "Et d"}))
        Numbered(c, r, c, r, 3);
    if (page_.Begins(c, r, "Eta") &&
        !Any(c, b, {"Tran", "Droi", "Bas*", "Bas ", "Et v", "Et H", "Et d"}))
        Numbered(c, r, c, b, 4);
    if (page_.Begins(c, r, "Tra") && !Any(c, b, {"Etap", "Saut", "Droi", "Haut", "Et d"}))
        Numbered(c, r, c, b, 5);
    if (page_.Begins(c, r, "Dro") && !Any(right, r, {"Hor", "Bas", "Hau"}))
        Numbered(c, r, right, r, 6);
    if (page_.Begins(c, r, "Hor") && !Any(right, r, {"Bas", "Hau", "Hor"}))
        Numbered(c, r, right, r, 7);
    if (page_.Begins(c, r, "Bas") && !page_.Begins(c, b, "Tra")) Numbered(c, r, c, b, 8);
    if (page_.Begins(c, b, "Hau") && !page_.Begins(c, r, "Tra")) Numbered(c, r, c, r, 9);
    if (page_.Begins(c, r, "Bas*") && !page_.Begins(right, r, "Hor")) Numbered(c, r, right, r, 10);
    if (page_.Begins(c, r, "Haut*") && !page_.Begins(right, r, "Hor")) Numbered(c, r, right, r, 11);
    if (page_.Begins(c, r, "Dro") && !Any(c, b, {"Sau", "Eta", "Tra"})) Numbered(c, r, c, b, 12);
    if (page_.Begins(c, r, "Eta") && page_.Begins(c, b, "Dro") && page_.Begins(c, b2, "Sau"))
        Numbered(c, r, c, b, 17);
    if (page_.Begins(c, b, "Sau") && !Any(c, r, {"Tra", "Dro"})) Numbered(c, r, c, r, 13);
    if (page_.Begins(c, b2, "Etape i") && (Filled(c, r) || Filled(c, b)))
        Fire(c, r, c, b2, texts_[MsgInitialStepTooClose]);
    if (page_.Begins(c, r, "Et ho") && !Any(right, r, {"Et B", "Et H", "Et h"}))
        Numbered(c, r, right, r, 14);
    if (page_.Begins(c, r, "Et d") && !Any(right, r, {"Et ho", "Et Ba", "Et Ha"}))
        Numbered(c, r, right, r, 15);
    if (page_.Begins(c, a, "Etape") && page_.Begins(c, r, "Et dr") && page_.Begins(c, b, "Etape"))
        Numbered(c, r, c, r, 16);
}

// What the translation reads must be there: a number on every step, of one
// or two digits (the step bits are declared by the two-character number and
// the evolution names them by all three characters), a step of the page at
// the target of every jump, a condition without an empty term on every
// transition, and AND bars that close on the page with
// a step under or over each branch.
void Checker::CheckWalks(int c, int r) {
    if (page_.Begins(c, r, "Etape")) {
        if (!NumberedStep(c, r))
            Walk(c, r, c, r, WalkFault::StepWithoutNumber);
        else if (LongStepNumber(page_.Cell(c, r)).back() != ' ')
            Walk(c, r, c, r, WalkFault::StepNumberTooLong);
    }
    if (page_.Begins(c, r, "Saut") && !JumpsToAStep(c, r))
        Walk(c, r, c, r, WalkFault::JumpToMissingStep);
    if (page_.Begins(c, r, "Transition")) {
        if (!HasReceptivity(page_.Cell(c, r)))
            Walk(c, r, c, r, WalkFault::EmptyReceptivity);
        else if (HasIncompleteTerm(page_.Cell(c, r)))
            Walk(c, r, c, r, WalkFault::IncompleteReceptivity);
    }
    if (!page_.Is(c, r, "Et droite*")) return;
    if (page_.Begins(c, r - 1, "Trans"))
        CheckDivergence(c, r);
    else if (page_.Begins(c, r - 1, "Etape") || page_.Begins(c, r - 1, "Et ve"))
        CheckConvergence(c, r);
}

void Checker::CheckDivergence(int c, int r) {
    // The transition is in row r - 1, so the step it leaves is in row r - 2. For a bar from column
    // 3 to column 5 in row 4, numbered steps are needed in column 3 at rows 2 and 5 and in column
    // 5 at row 5.
    if (!NumberedStep(c, r - 2)) Walk(c, r, c, r - 2, WalkFault::BranchWithoutStep);
    if (!NumberedStep(c, r + 1)) Walk(c, r, c, r + 1, WalkFault::BranchWithoutStep);
    for (int x = c + 1; x < kGrafcetColumns; ++x) {
        const bool last = page_.Is(x, r, "Et Bas gauche*");
        if ((last || page_.Is(x, r, "Et Bas*")) && !NumberedStep(x, r + 1))
            Walk(c, r, x, r + 1, WalkFault::BranchWithoutStep);
        if (last) return;
    }
    Walk(c, r, c, r, WalkFault::BarNotClosed);
}

void Checker::CheckConvergence(int c, int r) {
    auto branch = [&](int x) {
        std::optional<int> step = StepAbove(x, r);
        // With no step found there is no cell of its own to point at, so the mark goes on the bar
        // in that column.
        if (!step || !NumberedStep(x, *step)) Walk(c, r, x, r, WalkFault::BranchWithoutStep);
    };
    branch(c);
    bool closed = false;
    for (int x = c + 1; x < kGrafcetColumns && !closed; ++x) {
        closed = page_.Is(x, r, "Et Haut gauche*");
        // The closing cell is a branch as well, so it is tested before the loop ends.
        if (closed || page_.Is(x, r, "Et Haut*")) branch(x);
    }
    if (!closed) Walk(c, r, c, r, WalkFault::BarNotClosed);
    // The row just under the bar is left out: a bar in row 6 must be followed by a jump or a
    // numbered step in row 8.
    if (!page_.Begins(c, r + 2, "Saut") && !NumberedStep(c, r + 2))
        Walk(c, r, c, r + 2, WalkFault::NothingBelowConvergence);
}

} // namespace

std::vector<Diagnostic> CheckGrafcetStructure(const LineBuffer& document,
                                              const LanguageTable& texts) {
    return Checker(document, texts).Run();
}

} // namespace quorvel
