#pragma once
// The pictures of the palette buttons that place symbols: the page
// painter's drawing of what the tool places on an empty page, without its
// texts, shrunk into the button's square. Drawn by the painter, a picture
// shows what its tool puts on the page.
#include "editor/flowchart_cells.h"
#include "editor/grafcet_cells.h"
#include "platform/canvas.h"
#include "platform/line_buffer.h"

namespace quorvel {

// What a tool places on an empty page with its top-left cell at (0, 0):
// the document of that page (the Grafcet page, or a main flowchart page of
// 20 x 40 cells) and the columns and rows the placed cells cover. Nothing
// for the tools that place no symbol.
struct ToolPlacement {
    LineBuffer Document;
    int Columns = 0, Rows = 0;
};
ToolPlacement PlacedBy(GrafcetTool tool);
ToolPlacement PlacedBy(FlowTool tool);

// The picture of a tool at the page's cell size, size x size pixels on the
// background colour; a tool that places no symbol leaves the glyph as it is.
void DrawToolPicture(GrafcetTool tool, int cellSize, TCanvas& glyph, int size, TColor background);
void DrawToolPicture(FlowTool tool, int cellWidth, int cellHeight, TCanvas& glyph, int size,
                     TColor background);

// The cells of a placement as the page painters draw them without texts,
// on the page colour, at the page's cell size.
TCanvas GrafcetCellsPicture(const ToolPlacement& placed, int cellSize);
TCanvas FlowCellsPicture(const ToolPlacement& placed, int cellWidth, int cellHeight);

// Shrinks a picture into a square glyph of that size, centred and in its
// own proportions, its page colour turned into the background; thin dark
// lines stay visible.
void ShrinkIntoGlyph(const TCanvas& picture, TCanvas& glyph, int size, TColor background);

} // namespace quorvel
