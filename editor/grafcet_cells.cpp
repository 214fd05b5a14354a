/*
 * Turns editor values into fixed-column cell texts, reads them back from the same columns, and
 * updates neighbouring cells around an edit. Cells are addressed by column and row, and
 * GrafcetCellLine maps them to lines of the document. Writes go through SetCell and reads are
 * preceded by a page check, so callers may pass neighbours that lie past an edge. An empty text
 * stands for a free cell.
 */
#include "editor/grafcet_cells.h"

#include "document/columns.h"
#include "editor/cell_texts.h"

namespace quorvel {
namespace {

constexpr std::size_t kActionWidth = 10;

// A position outside the page is dropped silently, which lets the callers below skip their own
// check before writing.
void SetCell(LineBuffer& document, int c, int r, std::string text) {
    if (InGrafcetPage(c, r)) document.Set(GrafcetCellLine(c, r), std::move(text));
}

} // namespace

std::string_view LoneMarkerOf(GrafcetTool tool) {
    switch (tool) {
    case GrafcetTool::Branch:
        return "Droite*";
    case GrafcetTool::Horizontal:
        return "Horizontal*";
    case GrafcetTool::Down:
        return "Bas*";
    case GrafcetTool::DownLeft:
        return "Bas gauche*";
    case GrafcetTool::Up:
        return "Haut*";
    case GrafcetTool::UpLeft:
        return "Haut gauche*";
    case GrafcetTool::AndBranch:
        return "Et droite*";
    case GrafcetTool::AndDown:
        return "Et Bas*";
    case GrafcetTool::AndDownLeft:
        return "Et Bas gauche*";
    case GrafcetTool::AndHorizontal:
        return "Et horizontal*";
    case GrafcetTool::AndUp:
        return "Et Haut*";
    case GrafcetTool::AndUpLeft:
        return "Et Haut gauche*";
    default:
        return {};
    }
}

bool WalksUpward(GrafcetTool tool) {
    return tool == GrafcetTool::AndBranch || tool == GrafcetTool::AndUp ||
           tool == GrafcetTool::AndUpLeft;
}

bool InGrafcetPage(int c, int r) {
    return c >= 0 && r >= 0 && c < kGrafcetColumns && r < kGrafcetRows;
}

std::string GrafcetCellText(const LineBuffer& document, int c, int r) {
    return InGrafcetPage(c, r) ? document.Get(GrafcetCellLine(c, r)) : std::string();
}

std::string StepCellText(bool initial, const StepValues& values) {
    std::string text = initial ? PaddedTo("Etape initiale*", 78) : PaddedTo("Etape*", 81);
    InsertAtColumn(text, 20, std::to_string(values.Number));
    // Action k starts at column 30 + 10 * k, so the four begin at 30, 40, 50 and 60. The cut to 10
    // characters keeps each clear of the next, and the last clear of the procedure at 70.
    for (std::size_t k = 0; k < values.Actions.size(); ++k)
        InsertAtColumn(text, 30 + 10 * k,
                       std::string_view(values.Actions[k]).substr(0, kActionWidth));
    InsertAtColumn(text, 70, values.Procedure);
    return text;
}

bool EditsStepOfKind(std::string_view cell, bool initial) {
    // The star in the ordinary prefix tells the kinds apart: "Etape initiale*" has a blank where
    // "Etape*" has its star, so it is not taken for an ordinary step.
    std::string_view prefix = initial ? "Etape initiale" : "Etape*";
    return cell.substr(0, prefix.size()) == prefix;
}

std::optional<int> StepNumberForEdit(std::string_view cell) {
    return LeadingNumber(FieldAt(cell, 20, 3));
}

std::array<std::string, 4> StepActionsForEdit(std::string_view cell) {
    return {TypedField(cell, 30, kActionWidth), TypedField(cell, 40, kActionWidth),
            TypedField(cell, 50, kActionWidth), TypedField(cell, 60, kActionWidth)};
}

std::string StepProcedureForEdit(std::string_view cell) {
    return TypedField(cell, 70, 0);
}

bool NamesNoAction(std::string_view action) {
    return IsBlankAction(action);
}

bool InitialStepHasRoom(const LineBuffer& document, int c, int r) {
    // For r = 0 or 1 the rows above the top read as empty, so no separate edge case is needed.
    return GrafcetCellText(document, c, r - 1).empty() &&
           GrafcetCellText(document, c, r - 2).empty();
}

void SetActionMarkers(LineBuffer& document, int c, int r,
                      const std::array<std::string, 4>& actions) {
    for (int k = 1; k <= 4; ++k) {
        // Larger k lies further right, so the first column off the page ends the loop.
        if (!InGrafcetPage(c + k, r)) break;
        const std::string& cell = document.Get(GrafcetCellLine(c + k, r));
        // Protects a neighbouring symbol: only free cells and earlier markers may be rewritten or
        // emptied.
        if (!cell.empty() && cell != kGrafcetActionMarker) continue;
        bool named = !NamesNoAction(actions[static_cast<std::size_t>(k - 1)]);
        SetCell(document, c + k, r, named ? std::string(kGrafcetActionMarker) : std::string());
    }
}

std::string TransitionCellText(std::string_view display, std::string_view code) {
    std::string text = PaddedTo("Transition*", 133);
    // The display form starts at 20 and is cut to 60 characters, so it ends before the code form
    // at 100.
    InsertAtColumn(text, 20, display.substr(0, kConditionWidth));
    InsertAtColumn(text, 100, code.substr(0, kConditionWidth));
    return text;
}

std::string JumpCellText(std::string_view target) {
    std::string text = PaddedTo("Saut*", 36);
    InsertAtColumn(text, 20, target);
    return text;
}

// An "Et vertical*" cell counts as something here, although FillAndVerticalAbove passes over it.
// For r = 0 the answer is false.
bool AnythingAbove(const LineBuffer& document, int c, int r) {
    for (int row = 0; row < r; ++row)
        if (!GrafcetCellText(document, c, row).empty()) return true;
    return false;
}

void FillAndVerticalAbove(LineBuffer& document, int c, int r) {
    for (int row = r - 1; row >= 0 && InGrafcetPage(c, row); --row) {
        const std::string& cell = document.Get(GrafcetCellLine(c, row));
        // With r = 5 and a transition in row 2, rows 4 and 3 are filled and the walk ends there,
        // leaving row 2 and those above unchanged.
        if (!cell.empty() && cell != kAndVerticalMarker) break;
        SetCell(document, c, row, std::string(kAndVerticalMarker));
    }
}

void EraseGrafcetCell(LineBuffer& document, int c, int r) {
    if (!InGrafcetPage(c, r)) return;
    SetCell(document, c, r, {});
    // The markers go whatever the erased cell held, but only on an exact match, so other symbols
    // to the right remain.
    for (int k = 1; k <= 4; ++k)
        if (GrafcetCellText(document, c + k, r) == kGrafcetActionMarker)
            SetCell(document, c + k, r, {});
}

} // namespace quorvel
