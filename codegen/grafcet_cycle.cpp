/*
 * Turns the main page of a Grafcet into the C main loop, appended line by line to the output text.
 * TranslateCycle first writes the actions that depend on the steps, then copies each X variable to
 * its PX twin, and last writes the moves from step to step. That order matters: a step counts as
 * newly active while X is 1 and PX is still 0, so the copy follows the tests and precedes the
 * moves. The moves come from two readers of the same page: AndBars handles the parallel bars, and
 * the work table gives the plain step, condition, step chains that ColumnLinks writes.
 */
#include "codegen/grafcet_cycle.h"

#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "codegen/grafcet_page.h"
#include "document/columns.h"
#include "document/project_document.h"

namespace quorvel {
namespace {

// Accented letters are single-byte escapes. A hex escape swallows every hex digit after it, so the
// character that follows one must not be a digit or a letter from a to f.
constexpr const char* kFixedLoopComment = "//Mise \xe0 un des sorties en fonction des \xe9tapes";

using StepList = std::vector<std::string_view>;

// The list holds views into the document's lines, so the document must stay unchanged while the
// list is in use.
StepList StepLines(const LineBuffer& document) {
    StepList steps;
    for (std::size_t line = MainPageCellsFirst; line <= MainPageCellsLast; ++line)
        if (document.Get(line).compare(0, 5, "Etape") == 0) steps.push_back(document.Get(line));
    return steps;
}

// The action name of a pick-list entry: the item padded, then cut to 6.
std::string ActionName(const std::string& item) {
    // Trailing blanks are kept: "AB" becomes "AB" and four blanks, which is what lets it match a
    // six-character slot cut from a step line.
    return (item + Blanks(12)).substr(0, 6);
}

// Entries 0 to L - 1 set outputs and fast-counter control bits while
// their steps are active; the others fire once when a step becomes active.
std::size_t LevelActionCount(const GeneratorInput& in) {
    const ProjectChoices& p = in.Project;
    std::size_t counters =
        (p.FastCounter1Avr ? 1 : 0) + (p.FastCounter2Avr ? 1 : 0) + (p.FastCounter1Pic ? 1 : 0);
    // Each fast counter adds two entries after the outputs. With 5 outputs and one counter the
    // result is 7: entries 0 to 6 follow their steps, and entry 7 onwards fires once.
    return in.OutputCount + 2 * counters;
}

// For every entry of the action list, the short numbers of the steps that
// hold its name, one per slot naming it, in step and slot order: one pass
// over the action slots of the page.
std::vector<std::vector<std::string>> StepsOfActions(const StepList& steps,
                                                     const std::vector<std::string>& names) {
    // Keys are views into names, which must outlive the map. A name listed twice keeps both
    // indices, so each of its entries receives the steps.
    std::unordered_map<std::string_view, std::vector<std::size_t>> entries;
    for (std::size_t k = 0; k < names.size(); ++k)
        entries[names[k]].push_back(k);
    std::vector<std::vector<std::string>> numbers(names.size());
    for (std::string_view step : steps) {
        const std::string s = ShortStepNumber(step);
        for (std::size_t column : {30, 40, 50, 60}) {
            // Columns count from 1. The slot at column 30 covers characters 29 to 34 counted from
            // 0, so the line needs at least 35; a shorter one has no complete slot there.
            if (step.size() < column + 5) continue;
            auto found = entries.find(step.substr(column - 1, 6));
            if (found == entries.end()) continue;
            for (std::size_t k : found->second)
                numbers[k].push_back(s);
        }
    }
    return numbers;
}

std::string Pieces(const std::vector<std::string>& numbers, const std::string& prefix,
                   const std::string& suffix) {
    std::string pieces;
    for (const std::string& s : numbers)
        pieces.append(prefix).append(s).append(suffix);
    return pieces;
}

// The cycle is written the same into either kind of text.
template <typename Text>
void LevelActions(const std::vector<std::string>& names,
                  const std::vector<std::vector<std::string>>& numbers, std::size_t levels,
                  const CycleForms& forms, Text& code) {
    // The second bound covers an action list shorter than the computed number of level entries.
    for (std::size_t k = 0; k < levels && k < names.size(); ++k) {
        if (numbers[k].empty()) continue;
        const std::string pieces =
            Pieces(numbers[k], forms.LevelPiecePrefix, forms.LevelPieceSuffix);
        // Drops the two characters that lead the first piece, leaving a valid expression: "| X01|
        // X02" becomes "X01| X02", and "||(X01)||(X02)" becomes "(X01)||(X02)". Any new prefix
        // must also start with exactly two characters to discard.
        code.Append("if (" + pieces.substr(2) + ")");
        code.Append("   " + names[k] + "=1;");
        code.Append("   else");
        code.Append("   " + names[k] + "=0;");
    }
}

// Writes the free statement a step carries in the 15 columns from column 70, run once in the cycle
// where the step becomes active. A blank or absent column 70 means there is none.
template <typename Text> void ActivationStatements(const StepList& steps, Text& code) {
    for (std::string_view step : steps) {
        std::optional<char> first = ColumnChar(step, 70);
        if (!first || *first == ' ') continue;
        const std::string s = ShortStepNumber(step);
        code.Append("if ((PX" + s + "==0) && (X" + s + "==1))");
        code.Append("   " + FieldAt(step, 70, 15) + ";");
    }
}

template <typename Text>
void PulseActions(const std::vector<std::string>& names,
                  const std::vector<std::vector<std::string>>& numbers, std::size_t levels,
                  Text& code) {
    for (std::size_t k = levels; k < names.size(); ++k) {
        if (numbers[k].empty()) continue;
        const std::string pieces = Pieces(numbers[k], "| X", "");
        std::string test = "if (";
        // Each X found starts a three-character variable name, so this relies on short step
        // numbers of two characters. "| X01" gives "((X01==1) && (PX01==0))||".
        for (std::size_t p = 0; p + 1 < pieces.size(); ++p) {
            if (pieces[p] != 'X') continue;
            const std::string q = pieces.substr(p, 3);
            test += "((" + q + "==1) && (P" + q + "==0))||";
        }
        // Removes the "||" left after the last term; the check for an empty list above guarantees
        // there is one.
        test.resize(test.size() - 2);
        code.Append(test + ")");
        code.Append("   " + names[k] + ";");
    }
}

// ---- the work table ----

void ShiftUp(std::array<std::string, 40>& column, std::size_t from) {
    // The cell at from is overwritten, and row 39 keeps its value because nothing lies below it.
    for (std::size_t w = from; w < 39; ++w)
        column[w] = column[w + 1];
}

// Scans the page column by column, left to right and top to bottom. A table column is opened only
// when a page column holds a relevant symbol, so k_ can lag behind x.
class WorkTableBuilder {
  public:
    explicit WorkTableBuilder(const LineBuffer& document) : page_(document) {}

    CycleWorkTable Build() {
        for (int x = 0; x < kGrafcetColumns; ++x)
            for (int y = 0; y < kGrafcetRows; ++y)
                Visit(x, y);
        CloseSingleGaps();
        AlignToEvenRows();
        return table_;
    }

  private:
    void Open(int x) {
        // Several symbols of one page column share a table column. Remembering only the last x is
        // enough because the scan never returns to an earlier column.
        if (x == opener_) return;
        ++k_;
        opener_ = x;
    }
    std::string* At(int k, int row) {
        // Anything outside the 20 by 40 table yields null, which callers treat as nothing to read
        // or write.
        if (k < 0 || k >= 20 || row < 0 || row >= 40) return nullptr;
        return &table_[static_cast<std::size_t>(k)][static_cast<std::size_t>(row)];
    }
    // The branch takes its start from one of the three columns before it.
    void CopyFromLeft(int row) {
        std::string* target = At(k_, row);
        if (!target) return;
        // The nearest filled column wins. Those columns are already filled at this row because the
        // scan runs left to right.
        for (int back = 1; back <= 3; ++back)
            if (std::string* source = At(k_ - back, row); source && !source->empty()) {
                *target = *source;
                return;
            }
    }
    void Put(int y, std::string value) {
        if (std::string* target = At(k_, y)) *target = std::move(value);
    }

    void Visit(int x, int y) {
        const std::string_view cell = page_.Cell(x, y);
        if (page_.Begins(x, y, "Dro") || page_.Begins(x, y, "Bas") || page_.Begins(x, y, "Hau"))
            Open(x);
        if (page_.Begins(x, y, "Bas")) CopyFromLeft(y - 1);
        if (page_.Begins(x, y, "Hau")) CopyFromLeft(y + 1);
        if (page_.Begins(x, y, "Etape")) {
            Open(x);
            Put(y, LongStepNumber(cell));
        } else if (page_.Begins(x, y, "Saut*")) {
            Open(x);
            Put(y, JumpTargetNumber(cell));
        }
        // A transition touching the start of an AND bar is left out of the table, since AndBars
        // writes its move and ColumnLinks must not write another.
        if (page_.Begins(x, y, "Transition") && !page_.Is(x, y + 1, "Et droite*") &&
            !page_.Is(x, y - 1, "Et droite*")) {
            Open(x);
            Put(y, Receptivity(cell));
        }
    }

    // Closes gaps of exactly one empty cell: entries in rows 4, 6 and 7 move to 4, 5 and 6. Wider
    // gaps stay, keeping separate chains apart.
    void CloseSingleGaps() {
        for (auto& column : table_)
            for (std::size_t i = 1; i <= 38; ++i)
                if (!column[i - 1].empty() && column[i].empty() && !column[i + 1].empty())
                    ShiftUp(column, i);
    }
    // Moves a chain that starts on an odd row up by one, so rows 3, 4, 5 become 2, 3, 4.
    // ColumnLinks expects steps on even rows and conditions on odd ones. This must run after the
    // gaps are closed, as closing one changes the parity of everything below it.
    void AlignToEvenRows() {
        for (auto& column : table_)
            for (std::size_t i = 1; i <= 38; ++i)
                if (!column[i].empty() && column[i - 1].empty() && i % 2 == 1)
                    ShiftUp(column, i - 1);
    }

    GrafcetPage page_;
    CycleWorkTable table_{};
    int k_ = -1;
    int opener_ = -1;
};

// ---- AND divergences and convergences ----

template <typename Text> class AndBars {
  public:
    AndBars(const LineBuffer& document, Text& code) : page_(document), code_(code) {}

    void Emit() {
        for (int x = 0; x < kGrafcetColumns; ++x)
            for (int y = 0; y < kGrafcetRows; ++y) {
                if (!page_.Is(x, y, "Et droite*")) continue;
                // What stands above the left end of the bar decides its kind: a transition opens
                // parallel branches, a step or a vertical link joins them.
                if (page_.Begins(x, y - 1, "Trans"))
                    Divergence(x, y);
                else if (page_.Begins(x, y - 1, "Etape") || page_.Begins(x, y - 1, "Et ve"))
                    Convergence(x, y);
            }
    }

  private:
    std::string Number(int c, int r) const { return LongStepNumber(page_.Cell(c, r)); }
    std::optional<std::string> StepAbove(int c, int r) const {
        for (int row = r; row >= 0; --row)
            if (page_.Begins(c, row, "Etape")) return Number(c, row);
        return std::nullopt;
    }

    // Reads the source step two rows above the bar, the transition just above it and the target
    // steps just below. From step 1 to steps 2 and 3 the action is "{X1=0; X2=1; X3=1;}". Nothing
    // is written unless the bar's right end is found.
    void Divergence(int x, int y) {
        const std::string a = Number(x, y - 2);
        std::string test = "if ((X" + a + ") && " + ReceptivityTest(page_.Cell(x, y - 1)) + ")";
        std::string action = "   {X" + a + "=0; X" + Number(x, y + 1) + "=1; ";
        for (int c = x + 1; c < kGrafcetColumns; ++c) {
            if (page_.Is(c, y, "Et Bas*")) action += "X" + Number(c, y + 1) + "=1; ";
            if (page_.Is(c, y, "Et Bas gauche*")) {
                code_.Append(test);
                code_.Append(action + "X" + Number(c, y + 1) + "=1;}");
                return;
            }
        }
    }

    // The receptivity of the transition under the bar joins the test.
    void Convergence(int x, int y) {
        // Each branch may be long, so its last step is searched upwards from the bar. One branch
        // without a step cancels the whole statement.
        std::optional<std::string> a = StepAbove(x, y);
        if (!a) return;
        std::string test = "if ((X" + *a + ")";
        std::string action = "   {X" + *a + "=0; ";
        bool closed = false;
        for (int c = x + 1; c < kGrafcetColumns && !closed; ++c) {
            closed = page_.Is(c, y, "Et Haut gauche*");
            if (!closed && !page_.Is(c, y, "Et Haut*")) continue;
            std::optional<std::string> b = StepAbove(c, y);
            if (!b) return;
            test += " && (X" + *b + ")";
            action += "X" + *b + (closed ? "=0;" : "=0; ");
        }
        if (!closed) return;
        if (page_.Begins(x, y + 1, "Transition"))
            test += " && " + ReceptivityTest(page_.Cell(x, y + 1));
        test += ")";
        const std::string_view below = page_.Cell(x, y + 2);
        // A jump supplies its variable's letter from column 20 and the first two characters of its
        // target; a step is set by its own number. With anything else there, no statement is
        // written.
        if (page_.Begins(x, y + 2, "Saut"))
            action += " " + FieldAt(below, 20, 1) + JumpTargetNumber(below).substr(0, 2) + "=1;}";
        else if (page_.Begins(x, y + 2, "Etap"))
            action += " X" + LongStepNumber(below) + "=1;}";
        else
            return;
        code_.Append(test);
        code_.Append(action);
    }

    GrafcetPage page_;
    Text& code_;
};

template <typename Text> void ColumnLinks(const CycleWorkTable& table, Text& code) {
    // Triples overlap: rows 0, 1, 2 give one link and rows 2, 3, 4 the next, so a target step is
    // also the next source. The last triple ends at row 38, and one with an empty cell is skipped.
    for (const auto& column : table)
        for (std::size_t m = 0; m <= 18; ++m) {
            const std::string &from = column[2 * m], &condition = column[2 * m + 1],
                              &to = column[2 * m + 2];
            if (from.empty() || condition.empty() || to.empty()) continue;
            code.Append("if ((X" + from + ") && " + WithoutBlanks(condition) + ")");
            code.Append("   {X" + from + "=0;X" + to + "=1;}");
        }
}

} // namespace

// Prefix and suffix surround each step number in the level tests; the flag selects the fixed loop
// comment instead of the language table's.
const CycleForms& AvrCycleForms() {
    static const CycleForms forms{"| X", "", false};
    return forms;
}

const CycleForms& PicCycleForms() {
    static const CycleForms forms{"||(X", ")", true};
    return forms;
}

CycleWorkTable BuildCycleWorkTable(const LineBuffer& document) {
    return WorkTableBuilder(document).Build();
}

namespace {

template <typename Text>
void TranslateCycle(const GeneratorInput& in, const CycleForms& forms, Text& code) {
    code.Append("while(1)");
    code.Append("   {");
    code.Append(forms.FixedLoopComment ? std::string(kFixedLoopComment)
                                       : in.Text(CommentOutputsFromSteps));
    code.Append("");
    const StepList steps = StepLines(in.Doc());
    const std::size_t levels = LevelActionCount(in);
    std::vector<std::string> names;
    for (const std::string& item : in.Lists.Actions)
        names.push_back(ActionName(item));
    // Indexed like names, so both action writers use the same k for a name and its steps.
    const auto numbers = StepsOfActions(steps, names);
    LevelActions(names, numbers, levels, forms, code);
    ActivationStatements(steps, code);
    PulseActions(names, numbers, levels, code);
    code.Append("");
    // Saves the state the tests above have used. A step set by the moves below then shows X at 1
    // and PX at 0 on the next pass, for that pass only.
    for (std::string_view step : steps) {
        const std::string s = ShortStepNumber(step);
        code.Append("PX" + s + "=X" + s + ";");
    }
    code.Append("");
    code.Append(in.Text(CommentGrafcetEvolution));
    AndBars<Text>(in.Doc(), code).Emit();
    ColumnLinks(BuildCycleWorkTable(in.Doc()), code);
    code.Append("   };");
    // Closes a brace opened before this function's output; the line above closes the while loop.
    code.Append("}");
}

} // namespace

void TranslateGrafcetCycle(const GeneratorInput& in, const CycleForms& forms, TextLines& code) {
    TranslateCycle(in, forms, code);
}

void TranslateGrafcetCycle(const GeneratorInput& in, const CycleForms& forms, LineBuffer& code) {
    TranslateCycle(in, forms, code);
}

} // namespace quorvel
