/*
 * Turns mouse positions into cells, frames, scroll positions and hints for the page pictures.
 * CellUnder gives the cell that a caller can pass on as the far corner to RubberBand or
 * BlockOutline, and DrawFrameLines draws the resulting frame. Apart from that drawing, the
 * functions only compute values from their arguments and keep no state between calls.
 */
#include "editor/page_selection.h"

#include <algorithm>
#include <array>

#include "document/columns.h"

namespace quorvel {
namespace {

int CellIndex(int pixel, int cellSize, int count) {
    // Avoids a division by zero and a clamp whose upper bound would lie below its lower one. With
    // 20 columns of 20 pixels, pixel 405 gives 20, which is held to 19.
    if (cellSize <= 0 || count <= 0) return 0;
    return std::clamp(pixel / cellSize, 0, count - 1);
}

bool StartsWith(std::string_view text, std::string_view prefix) {
    // substr shortens the length to what is there, so a text shorter than the prefix simply
    // compares unequal.
    return text.substr(0, prefix.size()) == prefix;
}

} // namespace

CellPosition CellUnder(int x, int y, int cellWidth, int cellHeight, int columns, int rows) {
    return {CellIndex(x, cellWidth, columns), CellIndex(y, cellHeight, rows)};
}

PixelFrame RubberBand(int anchorX, int anchorY, int endCol, int endRow, int cellWidth,
                      int cellHeight) {
    // Dividing and multiplying again rounds the anchor down to its cell's edge: 47 with 20-pixel
    // cells gives 40, and end column 4 gives a right edge of 100. Cell sizes must not be zero.
    return {anchorX / cellWidth * cellWidth, anchorY / cellHeight * cellHeight,
            (endCol + 1) * cellWidth, (endRow + 1) * cellHeight};
}

PixelFrame BlockOutline(int anchorX, int anchorY, int endCol, int endRow, int atCol, int atRow,
                        int cellWidth, int cellHeight) {
    // The end cell counts too, hence the + 1: anchor pixel 47 is column 2 at 20 pixels, so end
    // column 4 makes a block 3 wide. Dropped at column 6 it spans 120 to 180.
    int width = endCol - anchorX / cellWidth + 1;
    int height = endRow - anchorY / cellHeight + 1;
    return {atCol * cellWidth, atRow * cellHeight, (atCol + width) * cellWidth,
            (atRow + height) * cellHeight};
}

void DrawFrameLines(TCanvas& canvas, const PixelFrame& frame, TColor color) {
    canvas.Pen.Color = color;
    canvas.Pen.Style = PenStyle::Solid;
    canvas.Pen.Width = 1;
    canvas.MoveTo(frame.Left, frame.Top);
    canvas.LineTo(frame.Right, frame.Top);
    canvas.LineTo(frame.Right, frame.Bottom);
    canvas.LineTo(frame.Left, frame.Bottom);
    canvas.LineTo(frame.Left, frame.Top);
}

int AutoScrolled(int position, int pointer, int boxExtent, int largestPosition) {
    // With a box of 400 and the pointer at 350, position 0 moves on to 10, while position 300
    // moves back to 290.
    if (position < pointer - boxExtent + 100) position += 10;
    if (pointer - 100 < position) position -= 10;
    // The inner max keeps the bounds of the clamp in order when the largest position is negative.
    return std::clamp(position, 0, std::max(0, largestPosition));
}

HintChange FlowCellHint(std::string_view cell, bool mainPage, const std::string& forInterruptPage) {
    // Hint stays without a value for a cell that none of the branches below recognises.
    HintChange change;
    if (StartsWith(cell, "While ") || StartsWith(cell, "If_org"))
        change.Hint = FieldAt(cell, 20, 79);
    else if (StartsWith(cell, "For"))
        change.Hint = mainPage ? std::string("Instruction For") : forInterruptPage;
    else if (StartsWith(cell, "Sous_prog_orga"))
        change.Hint = FieldAt(cell, 20, 40);
    static constexpr std::array<std::string_view, 8> kHinted = {
        "While ", "If_org", "Sous_p", "For1", "For2", "For3  ", "For4", "For5"};
    std::string_view head = cell.substr(0, 6);
    change.SwitchOff = std::find(kHinted.begin(), kHinted.end(), head) == kHinted.end();
    return change;
}

} // namespace quorvel
