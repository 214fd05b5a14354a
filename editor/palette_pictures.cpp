/*
 * Makes palette pictures by letting the page painters draw a scratch document. PlacedBy writes the
 * tool's symbol at the top-left cell and measures the block it fills, the cells-picture functions
 * paint that block without texts, and ShrinkIntoGlyph scales it into the button's square.
 * DrawToolPicture runs these steps in that order and stops early when the placement covers no
 * cells.
 */
#include "editor/palette_pictures.h"

#include <algorithm>

#include "document/project_document.h"
#include "editor/cell_texts.h"
#include "editor/flow_page.h"
#include "editor/flowchart_painter.h"
#include "editor/for_record.h"
#include "editor/grafcet_painter.h"
#include "editor/page_style.h"

namespace quorvel {
namespace {

LineBuffer EmptyDocument() {
    LineBuffer document;
    ResetProjectDocument(document);
    return document;
}

// The block of cells from (0, 0) that holds every cell written.
template <class CellAt> void Cover(ToolPlacement& placed, int columns, int rows, CellAt cellAt) {
    // The whole page is scanned because loops and For groups may fill several cells. Cells at (0,
    // 0) and (1, 2) give 2 columns and 3 rows, gaps included; with nothing written both stay 0.
    for (int c = 0; c < columns; ++c)
        for (int r = 0; r < rows; ++r)
            if (!cellAt(c, r).empty()) {
                placed.Columns = std::max(placed.Columns, c + 1);
                placed.Rows = std::max(placed.Rows, r + 1);
            }
}

std::string GrafcetToolText(GrafcetTool tool) {
    switch (tool) {
    case GrafcetTool::InitialStep:
        // The number 1 only fills the field, as the pictures are painted without texts. With no
        // actions given, no action boxes are drawn beside the step.
        return StepCellText(true, {1, {}, {}});
    case GrafcetTool::Step:
        return StepCellText(false, {1, {}, {}});
    case GrafcetTool::Transition:
        return TransitionCellText("", "");
    case GrafcetTool::Jump:
        return JumpCellText("");
    default:
        // Selection and Eraser have no marker, so their text is empty, Cover finds no cell and the
        // placement stays at 0 columns.
        return std::string(LoneMarkerOf(tool));
    }
}

void WriteFlowSymbol(FlowPage& page, FlowTool tool) {
    switch (tool) {
    case FlowTool::Conditional:
        page.Set(0, 0, IfText("", ""));
        break;
    case FlowTool::Loop:
        WriteLoop(page, 0, 0, LoopTestText("", ""));
        break;
    case FlowTool::For:
        WriteForGroup(page, 0, 0, BuildForRecord(0, 0, "").value_or(""));
        break;
    case FlowTool::Action:
        page.Set(0, 0, ActionText({}));
        break;
    case FlowTool::Calculation:
        page.Set(0, 0, CalculationText({}));
        break;
    case FlowTool::Procedure:
        page.Set(0, 0, ProcedureText(""));
        break;
    default:
        page.Set(0, 0, FixedToolText(tool));
    }
}

// Provides the ground that the cell painters do not draw themselves. It must be exactly
// kPageColour, the colour ShrinkIntoGlyph later replaces.
TCanvas PageColoured(int width, int height) {
    TCanvas picture;
    picture.SetSize(width, height);
    picture.Brush.Color = kPageColour;
    picture.FillRect(0, 0, width, height);
    return picture;
}

} // namespace

ToolPlacement PlacedBy(GrafcetTool tool) {
    ToolPlacement placed{EmptyDocument()};
    placed.Document.Set(GrafcetCellLine(0, 0), GrafcetToolText(tool));
    Cover(placed, kGrafcetColumns, kGrafcetRows,
          [&](int c, int r) { return GrafcetCellText(placed.Document, c, r); });
    return placed;
}

ToolPlacement PlacedBy(FlowTool tool) {
    ToolPlacement placed{EmptyDocument()};
    // The text symbol shows only texts, and the other tools place nothing.
    if (tool == FlowTool::Text || tool == FlowTool::Selection || tool == FlowTool::Eraser ||
        tool == FlowTool::LinkStart || tool == FlowTool::LinkEnd)
        return placed;
    // The page writes into placed.Document, so the symbol is still there for the painter after
    // this view of it is gone.
    FlowPage page(placed.Document, 0, 1);
    WriteFlowSymbol(page, tool);
    Cover(placed, page.Columns(), page.Rows(), [&](int c, int r) { return page.Get(c, r); });
    return placed;
}

TCanvas GrafcetCellsPicture(const ToolPlacement& placed, int cellSize) {
    TCanvas picture = PageColoured(placed.Columns * cellSize, placed.Rows * cellSize);
    // The painter uses the marker only for an "Origine*" cell, so an empty canvas is enough here.
    TCanvas noMarker;
    PaintGrafcetCells(picture, placed.Document, cellSize, noMarker, placed.Columns, placed.Rows,
                      false);
    return picture;
}

TCanvas FlowCellsPicture(const ToolPlacement& placed, int cellWidth, int cellHeight) {
    TCanvas picture = PageColoured(placed.Columns * cellWidth, placed.Rows * cellHeight);
    FlowPageView view;
    view.CellWidth = cellWidth;
    view.CellHeight = cellHeight;
    view.Texts = false;
    PaintFlowchartCells(picture, placed.Document, view, placed.Columns, placed.Rows);
    return picture;
}

void ShrinkIntoGlyph(const TCanvas& picture, TCanvas& glyph, int size, TColor background) {
    TCanvas source = picture;
    // Done on a copy, as the caller's picture is const, and before scaling, while the ground still
    // has its exact colour.
    source.ReplaceColour(kPageColour, background);
    glyph.SetSize(size, size);
    glyph.Brush.Color = background;
    glyph.Brush.Style = BrushStyle::Solid;
    glyph.FillRect(0, 0, size, size);
    const int w = source.Width(), h = source.Height();
    // The glyph has already been cleared by now, so an empty picture leaves a plain background
    // square and the divisions below never see a zero.
    if (w <= 0 || h <= 0) return;
    // The longer side takes the full size and the shorter one follows in proportion. A 40 x 80
    // picture in a 24-pixel glyph becomes 12 x 24, placed at left 6 and top 0. The lower bound of
    // 1 keeps a very narrow picture from vanishing through integer division.
    const int width = w >= h ? size : std::max(1, size * w / h);
    const int height = h >= w ? size : std::max(1, size * h / w);
    const int left = (size - width) / 2, top = (size - height) / 2;
    glyph.Stretch = StretchMode::BlackOnWhite;
    glyph.StretchDraw(left, top, left + width, top + height, source);
}

void DrawToolPicture(GrafcetTool tool, int cellSize, TCanvas& glyph, int size, TColor background) {
    ToolPlacement placed = PlacedBy(tool);
    // Has to come before ShrinkIntoGlyph, which resizes and clears the glyph even for an empty
    // picture.
    if (placed.Columns == 0) return;
    ShrinkIntoGlyph(GrafcetCellsPicture(placed, cellSize), glyph, size, background);
}

void DrawToolPicture(FlowTool tool, int cellWidth, int cellHeight, TCanvas& glyph, int size,
                     TColor background) {
    ToolPlacement placed = PlacedBy(tool);
    if (placed.Columns == 0) return;
    ShrinkIntoGlyph(FlowCellsPicture(placed, cellWidth, cellHeight), glyph, size, background);
}

} // namespace quorvel
