/*
 * Empties and pastes rectangles of page cells while keeping loops and For groups together.
 * CellPage turns a column and row into a document line and checks the bounds, so the block code
 * can name cells beyond the edge. On flowchart pages a loop test or a "For1" acts for its entire
 * group, and the other group cells are skipped when the scan meets them. Pasting reads from the
 * snapshot and writes to the document; PasteFits and StepsRenumbered answer questions about a
 * paste without changing anything.
 */
#include "editor/block_clipboard.h"

#include <utility>

#include "document/columns.h"
#include "editor/cell_texts.h"

namespace quorvel {
namespace {

bool IsLoopTest(const std::string& text) {
    // The blank at the end tells a test from other cells that begin with "Whi".
    return MatchesPrefix(text, "While ");
}
bool IsForStart(const std::string& text) {
    return MatchesPrefix(text, "For1");
}
// Junctions and For members: acted on only through their test or "For1".
bool IsGroupCell(const std::string& text) {
    // This also matches the loop test and "For1" themselves, so the callers handle those cells
    // before they use this check to skip the rest.
    return MatchesPrefix(text, "Whi") || MatchesPrefix(text, "For");
}

// Columns and rows to add to the position of the cell that leads the group.
struct Offset {
    int dc, dr;
};
// The cells of a For group from its "For1".
constexpr Offset kForGroup[] = {{0, 0}, {0, 1}, {0, 2}, {1, 2}, {1, 3}};
// A loop test and its junction above it.
constexpr Offset kLoopPair[] = {{0, 0}, {0, -1}};

template <std::size_t N> bool Fits(const CellPage& page, int c, int r, const Offset (&group)[N]) {
    for (const Offset& o : group)
        if (!page.Contains(c + o.dc, r + o.dr)) return false;
    return true;
}

template <std::size_t N>
void CopyGroup(LineBuffer& document, const CellPage& destination, int c, int r,
               const PasteSource& source, int sc, int sr, const Offset (&group)[N]) {
    // A group that does not fit on the destination page is left out whole,
    // so that no half loop is written.
    if (!Fits(destination, c, r, group)) return;
    // Members are read from the page, not from the block, so a group comes over complete even when
    // the selection cut through it.
    for (const Offset& o : group)
        destination.SetCell(document, c + o.dc, r + o.dr,
                            source.Page.Cell(source.Snapshot, sc + o.dc, sr + o.dr));
}

} // namespace

int CellPage::Columns() const {
    return Grafcet ? kGrafcetColumns : FlowPageColumns(Factor);
}

int CellPage::Rows() const {
    return Grafcet ? kGrafcetRows : FlowPageRows(Factor);
}

std::string CellPage::Cell(const LineBuffer& document, int c, int r) const {
    if (!Contains(c, r)) return {};
    return document.Get(Grafcet ? GrafcetCellLine(c, r) : CellLineIndex(Page, Factor, c, r));
}

void CellPage::SetCell(LineBuffer& document, int c, int r, std::string text) const {
    if (!Contains(c, r)) return;
    document.Set(Grafcet ? GrafcetCellLine(c, r) : CellLineIndex(Page, Factor, c, r),
                 std::move(text));
}

CellBlock BlockFromSelection(int anchorX, int anchorY, int cellWidth, int cellHeight, int endCol,
                             int endRow) {
    CellBlock b;
    // Whole cells are counted: an anchor at x = 130 with cells 50 wide lies in column 2. A cell
    // size of zero gives 0 instead of a division by zero.
    b.Left = cellWidth > 0 ? anchorX / cellWidth : 0;
    b.Top = cellHeight > 0 ? anchorY / cellHeight : 0;
    b.Right = endCol;
    b.Bottom = endRow;
    if (b.Right < b.Left) std::swap(b.Right, b.Left);
    if (b.Bottom < b.Top) std::swap(b.Bottom, b.Top);
    return b;
}

void EmptyBlock(LineBuffer& document, const CellPage& page, const CellBlock& block) {
    for (int c = block.Left; c <= block.Right; ++c)
        for (int r = block.Top; r <= block.Bottom; ++r) {
            if (page.Grafcet) {
                page.SetCell(document, c, r, "");
                continue;
            }
            // The text is copied before anything is cleared, so the three tests below still see
            // the original cell.
            std::string text = page.Cell(document, c, r);
            if (IsLoopTest(text))
                for (const Offset& o : kLoopPair)
                    page.SetCell(document, c + o.dc, r + o.dr, "");
            if (IsForStart(text))
                for (const Offset& o : kForGroup)
                    page.SetCell(document, c + o.dc, r + o.dr, "");
            // A junction or For member whose leading cell lies outside the block stays as it is,
            // so no group loses just a part.
            if (!IsGroupCell(text)) page.SetCell(document, c, r, "");
        }
}

std::string RenumberedStep(const std::string& step, int number) {
    // Padding to 19 characters makes the number start at column 20 even in a short step. The
    // blanks carry the text past column 30: number 7 gives 19 + 1 + 14 = 34 characters. The
    // actions can then go in at column 30 whatever the number's length.
    std::string text = PaddedTo(FieldAt(step, 1, 19), 19) + std::to_string(number) + Blanks(14);
    InsertAtColumn(text, 30, FieldAt(step, 30, 55));
    return text;
}

bool PasteFits(const CellPage& destination, const PasteSource& source, int col, int row) {
    const CellBlock& b = source.Block;
    // Both ends are included: a block of columns 3 to 5 pasted at column 18 reaches column 20,
    // which is outside a page of 20 columns.
    for (int c = col; c <= col + b.Right - b.Left; ++c)
        for (int r = row; r <= row + b.Bottom - b.Top; ++r) {
            if (!destination.Contains(c, r)) return false;
            if (destination.Grafcet) continue;
            std::string text = source.Page.Cell(source.Snapshot, c - col + b.Left, r - row + b.Top);
            // A test pasted into row 0 fails here, because its junction would need row -1.
            if (IsLoopTest(text) && !Fits(destination, c, r, kLoopPair)) return false;
            if (IsForStart(text) && !Fits(destination, c, r, kForGroup)) return false;
        }
    return true;
}

int StepsRenumbered(const CellPage& destination, const PasteSource& source) {
    if (!destination.Grafcet || source.FromCut) return 0;
    int steps = 0;
    const CellBlock& b = source.Block;
    // This counts the cells that PasteBlock renumbers as long as the block fits the page; a step
    // falling outside it is counted here but takes no number there.
    for (int c = b.Left; c <= b.Right; ++c)
        for (int r = b.Top; r <= b.Bottom; ++r)
            if (MatchesPrefix(source.Page.Cell(source.Snapshot, c, r), "Etape")) ++steps;
    return steps;
}

int PasteBlock(LineBuffer& document, const CellPage& destination, const PasteSource& source,
               int col, int row, int nextStepNumber) {
    const CellBlock& b = source.Block;
    const int w = b.Right - b.Left, h = b.Bottom - b.Top;
    // Cells are visited column by column, so new step numbers run down one column before the next
    // begins. Starting at 7, two copied steps become 7 and 8, and 9 is returned.
    for (int c = col; c <= col + w; ++c)
        for (int r = row; r <= row + h; ++r) {
            const int sc = c - col + b.Left, sr = r - row + b.Top;
            std::string text = source.Page.Cell(source.Snapshot, sc, sr);
            if (destination.Grafcet) {
                // Skipping comes before renumbering, so a step outside the page uses up no number.
                if (!destination.Contains(c, r)) continue;
                if (!source.FromCut && MatchesPrefix(text, "Etape"))
                    text = RenumberedStep(text, nextStepNumber++);
                destination.SetCell(document, c, r, std::move(text));
                continue;
            }
            if (IsLoopTest(text)) CopyGroup(document, destination, c, r, source, sc, sr, kLoopPair);
            if (IsForStart(text)) CopyGroup(document, destination, c, r, source, sc, sr, kForGroup);
            // Where the block also covers members of a copied group, they are skipped here and
            // keep what CopyGroup wrote. The move must come last, since the tests above still need
            // the text.
            if (!IsGroupCell(text)) destination.SetCell(document, c, r, std::move(text));
        }
    return nextStepNumber;
}

} // namespace quorvel
