// The mouse on the page pictures: the cell under the mouse, the hints of the
// flowchart symbols, the rubber band of a block selection and the drag of a
// selected block, which is carried out as a cut followed by a paste.
#include "app/form1.h"
#include "editor/cell_texts.h"
#include "editor/page_selection.h"
#include "editor/page_style.h"

namespace quorvel {

TForm1::PageMouse TForm1::GrafcetPageMouse() {
    return {Image1, SpeedButton14, GrafcetCellSize, GrafcetCellSize};
}

TForm1::PageMouse TForm1::FlowPageMouse() {
    return {Image22, SpeedButton28, FlowCellWidth, FlowCellHeight};
}

void TForm1::Image1MouseMove(bool leftHeld, int x, int y) {
    const PageMouse page = GrafcetPageMouse();
    CellPosition cell =
        CellUnder(x, y, page.cellWidth, page.cellHeight, kGrafcetColumns, kGrafcetRows);
    HoverCol = static_cast<std::uint8_t>(cell.Col);
    HoverRow = static_cast<std::uint8_t>(cell.Row);
    Image1.Cursor = ProjectDocument.Get(GrafcetCellLine(cell.Col, cell.Row)).empty()
                        ? CursorShape::Default
                        : CursorShape::HandPoint;
    DragBlockOutline(page, leftHeld);
    if (StretchRubberBand(page, leftHeld, x, y)) {
        EnableBlockCommands();
        ScrollBox1.ScrollY = AutoScrolled(ScrollBox1.ScrollY, y, ScrollBox1.Height,
                                          Image1.Height - ScrollBox1.Height);
    }
}

void TForm1::Image22MouseMove(bool leftHeld, int x, int y) {
    const PageMouse page = FlowPageMouse();
    const int factor = PageFormatFactor == 2 ? 2 : 1;
    CellPosition cell = CellUnder(x, y, page.cellWidth, page.cellHeight, FlowPageColumns(factor),
                                  FlowPageRows(factor));
    HoverCol = static_cast<std::uint8_t>(cell.Col);
    HoverRow = static_cast<std::uint8_t>(cell.Row);
    HintChange hint =
        FlowCellHint(FlowCellText(ProjectDocument, CurrentFlowPage, factor, cell.Col, cell.Row),
                     CurrentFlowPage == 0, Texts[HintForInstruction]);
    if (hint.Hint) {
        Image22.Hint = *hint.Hint;
        Image22.ShowHint = true;
    }
    if (hint.SwitchOff) Image22.ShowHint = false;
    DragBlockOutline(page, leftHeld);
    // Unlike the Grafcet page, a drag up or left of the anchor still
    // scrolls; the block commands wait for a band, since without one they
    // would act on cells nobody selected.
    if (leftHeld && MouseHeld == 1 && SpeedButton28.Down() && SelectionFrozen == 0 &&
        (x != AnchorX || y != AnchorY)) {
        if (StretchRubberBand(page, leftHeld, x, y)) EnableBlockCommands();
        ScrollBox2.ScrollY = AutoScrolled(ScrollBox2.ScrollY, y, ScrollBox2.Height,
                                          Image22.Height - ScrollBox2.Height);
        ScrollBox2.ScrollX =
            AutoScrolled(ScrollBox2.ScrollX, x, ScrollBox2.Width, Image22.Width - ScrollBox2.Width);
    }
}

void TForm1::DragBlockOutline(const PageMouse& page, bool leftHeld) {
    if (!leftHeld || SelectionFrozen != 1 || !page.selectionTool.Down()) return;
    if (OutlineCol == HoverCol && OutlineRow == HoverRow) return;
    TCanvas& canvas = page.picture.Canvas;
    DrawFrameLines(canvas,
                   BlockOutline(AnchorX, AnchorY, SelectionEndCol, SelectionEndRow, OutlineCol,
                                OutlineRow, page.cellWidth, page.cellHeight),
                   kPageColour);
    DrawFrameLines(canvas,
                   BlockOutline(AnchorX, AnchorY, SelectionEndCol, SelectionEndRow, HoverCol,
                                HoverRow, page.cellWidth, page.cellHeight),
                   clBlack);
    OutlineCol = HoverCol;
    OutlineRow = HoverRow;
}

bool TForm1::StretchRubberBand(const PageMouse& page, bool leftHeld, int x, int y) {
    if (!leftHeld || MouseHeld != 1 || !page.selectionTool.Down() || SelectionFrozen != 0)
        return false;
    if ((x == AnchorX && y == AnchorY) || x <= AnchorX || y <= AnchorY) return false;
    TCanvas& canvas = page.picture.Canvas;
    DrawFrameLines(canvas,
                   RubberBand(AnchorX, AnchorY, SelectionEndCol, SelectionEndRow, page.cellWidth,
                              page.cellHeight),
                   kPageColour);
    DrawFrameLines(
        canvas, RubberBand(AnchorX, AnchorY, HoverCol, HoverRow, page.cellWidth, page.cellHeight),
        clBlack);
    SelectionEndCol = HoverCol;
    SelectionEndRow = HoverRow;
    bandDrawn_ = true;
    return true;
}

void TForm1::EnableBlockCommands() {
    for (MenuItem* item : {&Couper1, &Copier1, &Supprimer1, &Copiespciale1, &Couper2, &Copier2,
                           &Supprimer3, &Copiervers1})
        item->Enabled = true;
}

void TForm1::RedrawSelectedTabPage() {
    if (ProjectKind == 1 || TabControl1.TabIndex == 0)
        RedrawPage();
    else
        RedrawInterruptPage();
}

void TForm1::Image1MouseDown(MouseButton button, int x, int y) {
    PageMouseDown(GrafcetPageMouse(), button, x, y);
}
void TForm1::Image22MouseDown(MouseButton button, int x, int y) {
    PageMouseDown(FlowPageMouse(), button, x, y);
}
void TForm1::Image1MouseUp(MouseButton button, int x, int y) {
    PageMouseUp(GrafcetPageMouse(), button, x, y);
}
void TForm1::Image22MouseUp(MouseButton button, int x, int y) {
    PageMouseUp(FlowPageMouse(), button, x, y);
}

void TForm1::PageMouseDown(const PageMouse&, MouseButton button, int x, int y) {
    if (button == MouseButton::Left) {
        if (SelectionFrozen == 1) {
            GrabX = x;
            GrabY = y;
            RedrawSelectedTabPage();
        } else {
            AnchorX = x;
            AnchorY = y;
        }
        MouseHeld = 1;
        SwallowMouseUp = 0;
        bandDrawn_ = false;
    } else if (button == MouseButton::Right && SelectionFrozen == 1) {
        SwallowMouseUp = 1; // the selection stays for the popup menu
    }
}

void TForm1::PageMouseUp(const PageMouse& page, MouseButton button, int x, int y) {
    if (x == GrabX && y == GrabY) { // a selected block clicked without moving it
        RedrawSelectedTabPage();
        SelectionFrozen = 0;
        SwallowMouseUp = 1;
    }
    if (SwallowMouseUp == 1) return;
    MouseHeld = 0;
    // Only the left button selects and drops blocks: a right click away
    // from the anchor must not freeze a selection nobody drew.
    if (button != MouseButton::Left) return;
    if (SelectionFrozen == 1 && page.selectionTool.Down()) {
        // A drop that would put part of the block off the page is refused
        // before the block is cut, so nothing is lost.
        if (std::optional<std::string> refusal = MoveRefusal()) {
            SelectionFrozen = 0;
            RedrawSelectedTabPage();
            Inform(*refusal);
        } else {
            Couper1Click();
            Coller1Click();
        }
        AnchorX = x;
        AnchorY = y;
    }
    // Only a band drawn by this drag becomes the selected block: a drag up,
    // left or straight across draws none and selects nothing.
    if (bandDrawn_ && (x != AnchorX || y != AnchorY) && page.selectionTool.Down())
        SelectionFrozen = 1;
}

} // namespace quorvel
