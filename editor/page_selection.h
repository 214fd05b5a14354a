#pragma once
// The arithmetic of the page pictures' mouse handling: the cell under the
// mouse, the rubber band of a block selection, the outline of a dragged
// block, the auto-scroll of the page's scroll box, and the hints of the
// flowchart symbols.
#include <optional>
#include <string>
#include <string_view>

#include "platform/canvas.h"

namespace quorvel {

struct CellPosition {
    int Col = 0, Row = 0;
};

// The cell of a page of columns x rows cells under the picture point; a
// point outside the picture (the mouse dragged past its edge) gives the
// nearest cell of the page.
CellPosition CellUnder(int x, int y, int cellWidth, int cellHeight, int columns, int rows);

// A rectangle of picture pixels, its right and bottom edges included.
struct PixelFrame {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    bool operator==(const PixelFrame&) const = default;
};

// The rubber band: from the top-left corner of the anchor point's cell to
// the bottom-right corner of the far corner cell.
PixelFrame RubberBand(int anchorX, int anchorY, int endCol, int endRow, int cellWidth,
                      int cellHeight);

// The outline of the selected block (anchor cell to far corner cell) moved
// so that its top-left cell is (atCol, atRow).
PixelFrame BlockOutline(int anchorX, int anchorY, int endCol, int endRow, int atCol, int atRow,
                        int cellWidth, int cellHeight);

// Draws the frame's four sides, one pixel wide, in the colour.
void DrawFrameLines(TCanvas& canvas, const PixelFrame& frame, TColor color);

// The scroll position after a drag at the pointer coordinate (picture
// pixels): 10 on when the pointer is within 100 pixels of the far edge of
// the box, 10 back when it is within 100 pixels of the near edge; held
// between 0 and the largest position.
int AutoScrolled(int position, int pointer, int boxExtent, int largestPosition);

// What hovering a flowchart cell does to the picture's hint.
struct HintChange {
    std::optional<std::string> Hint; // shown as the new hint
    bool SwitchOff = false;          // hints are switched off afterwards
};
// forInterruptPage is the hint of a For group on an interrupt page.
HintChange FlowCellHint(std::string_view cell, bool mainPage, const std::string& forInterruptPage);

} // namespace quorvel
