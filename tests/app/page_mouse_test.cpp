/*
 * Drives the Grafcet and flowchart pictures with simulated mouse events and checks the hover cell,
 * rubber band, block moves, scrolling and hints. A left press sets the anchor, moves with the
 * button held stretch a band, and the release freezes it. The next left drag started inside that
 * band handles the block instead of drawing a new one, so the order of the drags within a test
 * matters. Projects are opened through the form's own open command, from a file placed in the fake
 * file system.
 */
#include <gtest/gtest.h>

#include "app_fixture.h"
#include "document/columns.h"
#include "editor/cell_texts.h"
#include "editor/page_style.h"

namespace quorvel {
namespace {

constexpr int G = 49;         // Grafcet cells of a 1024-pixel screen
constexpr int W = 98, H = 73; // flowchart cells

// The test framework builds a new fixture for each test, which is why the tests may count on a
// selection end of 0 before the first band.
class PageMouseTest : public ::testing::Test {
  protected:
    void Open(const std::string& header,
              const std::vector<std::pair<std::size_t, std::string>>& lines = {}) {
        // The application starts here and not in a SetUp, so form is null until a test has opened
        // its project.
        form = &f.Start();
        LineBuffer doc;
        ResetProjectDocument(doc);
        doc.Set(0, header);
        // The star lands in column 200.
        doc.Set(45, PaddedTo("", 199) + "*"); // flowchart pages of 20 x 40
        for (const auto& [index, text] : lines)
            doc.Set(index, text);
        f.fake.files.Files["/w/p.gro"] = doc.ToText();
        f.fake.dialogs.FileChoices.push_back("/w/p.gro");
        form->Ouvrir1Click();
    }
    void OpenGrafcet() {
        Open("G ATmega8535", {{GrafcetCellLine(2, 2), "Bas*"}});
        // A failed ASSERT in a helper leaves only the helper; the test that called it goes on.
        ASSERT_EQ(form->ProjectKind, 1);
    }

    // A left-button drag on the Grafcet page from one point to another.
    void Drag(int x1, int y1, int x2, int y2) {
        Image& page = form->Image1;
        page.UserMove(x1, y1);
        page.UserPress(MouseButton::Left, x1, y1);
        page.UserMove(x2, y2);
        page.UserRelease(MouseButton::Left, x2, y2);
    }
    // False means that at least one of the eight commands is off, not that they are all off.
    bool BlockCommandsEnabled() {
        for (MenuItem* item :
             {&form->Couper1, &form->Copier1, &form->Supprimer1, &form->Copiespciale1,
              &form->Couper2, &form->Copier2, &form->Supprimer3, &form->Copiervers1})
            if (!item->Enabled) return false;
        return true;
    }

    AppFixture f;
    TForm1* form = nullptr;
};

TEST_F(PageMouseTest, TheHoverCellFollowsTheMouseAndStaysOnThePage) {
    OpenGrafcet();
    Image& page = form->Image1;
    // Row 2 spans pixels 98 to 146, so 2 * 49 + 48 is its last pixel. The move to 3 * 49 = 147
    // further down hits the first pixel of column 3.
    page.UserMove(2 * G + 10, 2 * G + 48);
    EXPECT_EQ(form->HoverCol, 2);
    EXPECT_EQ(form->HoverRow, 2);
    EXPECT_EQ(page.Cursor, CursorShape::HandPoint); // over the "Bas*" cell
    page.UserMove(3 * G, 2 * G);
    EXPECT_EQ(form->HoverCol, 3);
    EXPECT_EQ(page.Cursor, CursorShape::Default);
    // Dragged past the picture's edges, the mouse still names a page cell.
    page.UserMove(-80, 41 * G);
    EXPECT_EQ(form->HoverCol, 0);
    // Pixel 41 * 49 would be row 41; it is held at 39, the last of the 40 rows. Each direction is
    // limited by itself.
    EXPECT_EQ(form->HoverRow, 39);
    page.UserMove(25 * G, -3);
    EXPECT_EQ(form->HoverCol, 19);
    EXPECT_EQ(form->HoverRow, 0);
}

TEST_F(PageMouseTest, ARubberBandDrawnDownAndRightSelectsABlock) {
    OpenGrafcet();
    // From (59, 59) in cell (1, 1) to (152, 201) in column 3 and row 4.
    Drag(G + 10, G + 10, 3 * G + 5, 4 * G + 5);
    // The anchor keeps the exact pixel of the press, while the band itself is drawn along cell
    // edges.
    EXPECT_EQ(form->AnchorX, G + 10);
    EXPECT_EQ(form->SelectionEndCol, 3);
    EXPECT_EQ(form->SelectionEndRow, 4);
    EXPECT_TRUE(BlockCommandsEnabled());
    EXPECT_EQ(form->SelectionFrozen, 1);
    EXPECT_EQ(form->MouseHeld, 0);
    const TCanvas& canvas = form->Image1.Canvas;
    EXPECT_EQ(canvas.Pixel(G + 20, G), clBlack);                 // top side
    // The band includes the cell it ends in, so its right side lies on the far edge of column 3,
    // at x = 196.
    EXPECT_EQ(canvas.Pixel(4 * G, 3 * G), clBlack);              // right side
    EXPECT_EQ(canvas.Pixel(2 * G + 20, 2 * G + 5), kPageColour); // inside untouched
}

TEST_F(PageMouseTest, ADragUpOrLeftOfTheAnchorDrawsAndOffersNothingOnTheGrafcetPage) {
    OpenGrafcet();
    // The drag ends at y = 294, 94 pixels below the top of what is shown. That is near enough to
    // scroll while a band is drawn, so an unchanged 200 shows that this drag is ignored.
    form->ScrollBox1.ScrollY = 200;
    Drag(5 * G, 5 * G, 3 * G, 6 * G);
    EXPECT_EQ(form->SelectionEndCol, 0); // the old far corner
    EXPECT_EQ(form->SelectionEndRow, 0);
    EXPECT_FALSE(BlockCommandsEnabled());
    EXPECT_EQ(form->ScrollBox1.ScrollY, 200);
}

TEST_F(PageMouseTest, AReleaseAtTheAnchorSelectsNothing) {
    OpenGrafcet();
    Drag(100, 100, 100, 100);
    EXPECT_EQ(form->SelectionFrozen, 0);
}

TEST_F(PageMouseTest, AGrabbedBlockReleasedOnTheSamePixelIsDeselectedNotMoved) {
    OpenGrafcet();
    Drag(G + 10, G + 10, 3 * G + 5, 3 * G + 5);
    ASSERT_EQ(form->SelectionFrozen, 1);
    // The press falls in cell (2, 2), inside the frozen band.
    Drag(2 * G, 2 * G, 2 * G, 2 * G);
    EXPECT_EQ(form->SelectionFrozen, 0);
    EXPECT_EQ(form->AnchorX, G + 10); // no move: the anchor is where it was
    EXPECT_EQ(form->ProjectDocument.Get(GrafcetCellLine(2, 2)), "Bas*");
    EXPECT_FALSE(BlockCommandsEnabled()); // the repaint dropped the band
}

TEST_F(PageMouseTest, ADraggedBlockIsMovedOnlyWithTheSelectionTool) {
    OpenGrafcet();
    Drag(G + 10, G + 10, 3 * G + 5, 3 * G + 5);
    // With the eraser the drop moves nothing and the block stays selected
    // (the click erases the empty drop cell).
    form->SpeedButton13.UserClick();
    Drag(2 * G, 2 * G + 1, 8 * G, 8 * G);
    EXPECT_EQ(form->SelectionFrozen, 1);
    EXPECT_EQ(form->AnchorX, G + 10);
    // With the selection tool the outline follows the mouse and the drop
    // cuts and pastes the block there.
    form->SpeedButton14.UserClick();
    // The drag is spelled out here so that the outline can be looked at between the move and the
    // release.
    Image& page = form->Image1;
    page.UserMove(2 * G, 2 * G + 2);
    page.UserPress(MouseButton::Left, 2 * G, 2 * G + 2);
    page.UserMove(10 * G + 5, 12 * G + 5);
    EXPECT_EQ(form->OutlineCol, 10);
    EXPECT_EQ(form->OutlineRow, 12);
    EXPECT_EQ(page.Canvas.Pixel(11 * G, 12 * G), clBlack); // the outline's top side
    // The block spans columns 1 to 3. Its outline therefore starts at x = 490, the left edge of
    // column 10, and ends at x = 637, the left edge of column 13.
    EXPECT_EQ(page.Canvas.Pixel(13 * G, 13 * G), clBlack); // 3 cells wide
    page.UserRelease(MouseButton::Left, 10 * G + 5, 12 * G + 5);
    EXPECT_EQ(form->AnchorX, 10 * G + 5); // the paste point is the next anchor
    EXPECT_EQ(form->AnchorY, 12 * G + 5);
    EXPECT_EQ(form->HoverCol, 10); // where the block is pasted
}

TEST_F(PageMouseTest, ARightClickKeepsTheSelectionForThePopupMenu) {
    OpenGrafcet();
    int popups = 0;
    form->PopupMenu1.OnPopup = [&](Image&, int, int) { ++popups; };
    Drag(G + 10, G + 10, 3 * G + 5, 3 * G + 5);
    ASSERT_TRUE(BlockCommandsEnabled());
    // Cell (9, 9) lies outside the block; even there a right press neither deselects nor moves it.
    form->Image1.UserPress(MouseButton::Right, 9 * G, 9 * G);
    form->Image1.UserRelease(MouseButton::Right, 9 * G, 9 * G);
    EXPECT_EQ(popups, 1);
    EXPECT_EQ(form->SelectionFrozen, 1);
    EXPECT_TRUE(BlockCommandsEnabled());
    EXPECT_EQ(form->ProjectDocument.Get(GrafcetCellLine(2, 2)), "Bas*");
}

TEST_F(PageMouseTest, ARightClickWithoutSelectionSelectsNothing) {
    OpenGrafcet();
    // Leaves an anchor at (100, 100). The right click at (300, 300), down and right of it, must
    // not be taken for the far corner of a band.
    Drag(100, 100, 100, 100);
    form->Image1.UserPress(MouseButton::Right, 300, 300);
    form->Image1.UserRelease(MouseButton::Right, 300, 300);
    EXPECT_EQ(form->SelectionFrozen, 0);
}

TEST_F(PageMouseTest, DraggingNearTheEdgesOfTheBoxScrollsTheGrafcetPage) {
    OpenGrafcet();
    ScrollBox& box = form->ScrollBox1;
    Image& page = form->Image1;
    page.UserPress(MouseButton::Left, 5, 5);
    page.UserMove(40, box.Height - 50);
    EXPECT_EQ(box.ScrollY, 10);
    // Positions are picture points. With the page scrolled by 10, Height - 40 is as far from the
    // lower edge of the box as Height - 50 was before, so it scrolls by another 10.
    page.UserMove(45, box.Height - 40);
    EXPECT_EQ(box.ScrollY, 20);
    page.UserMove(50, box.Height / 2);
    EXPECT_EQ(box.ScrollY, 20);
    page.UserMove(55, 110); // within 100 pixels of the top of what is shown
    // At a scroll of 20, y = 110 is 90 pixels below the visible top, so the page goes back by 10.
    EXPECT_EQ(box.ScrollY, 10);
    page.UserRelease(MouseButton::Left, 55, 110);
}

TEST_F(PageMouseTest, FlowchartSymbolsShowWhatTheyHoldAsHints) {
    Open("O ATmega8535", {{CellLineIndex(0, 1, 1, 1), "For2"},
                          {CellLineIndex(0, 1, 2, 1), "While0"},
                          {CellLineIndex(0, 1, 2, 2), PaddedTo("While ", 19) + "i<10"}});
    ASSERT_EQ(form->ProjectKind, 2);
    Image& page = form->Image22;
    page.UserMove(W + 5, H + 5);
    EXPECT_EQ(form->HoverCol, 1);
    EXPECT_EQ(form->HoverRow, 1);
    EXPECT_EQ(page.Hint, "Instruction For");
    EXPECT_TRUE(page.ShowHint);
    page.UserMove(2 * W + 5, 2 * H + 5);
    // The condition starts in column 20 of the cell, after the padded "While "; a For cell shows a
    // fixed text instead.
    EXPECT_EQ(page.Hint, "i<10");
    EXPECT_TRUE(page.ShowHint);
    page.UserMove(2 * W + 5, H + 5);
    EXPECT_FALSE(page.ShowHint);
}

// Without a band the block commands would act on cells nobody selected.
TEST_F(PageMouseTest, AFlowchartDragUpOrLeftScrollsButOffersNoBlockCommands) {
    Open("O ATmega8535");
    ASSERT_EQ(form->ProjectKind, 2);
    Image& page = form->Image22;
    form->ScrollBox2.ScrollY = 50;
    page.UserPress(MouseButton::Left, 5 * W, 5 * H);
    // Left of the anchor and above it, and 70 pixels below the visible top: the flowchart page
    // scrolls up by 10 although no band is drawn.
    page.UserMove(3 * W, 120);
    EXPECT_FALSE(BlockCommandsEnabled());
    EXPECT_EQ(form->SelectionEndCol, 0);
    EXPECT_EQ(form->ScrollBox2.ScrollY, 40);
    // The button is still held, so the same drag yields a band once the mouse is right of and
    // below the anchor.
    page.UserMove(6 * W, 6 * H);
    EXPECT_TRUE(BlockCommandsEnabled());
    EXPECT_EQ(form->SelectionEndCol, 6);
    EXPECT_EQ(form->SelectionEndRow, 6);
    page.UserRelease(MouseButton::Left, 6 * W, 6 * H);
    EXPECT_EQ(form->SelectionFrozen, 1);
}

} // namespace
} // namespace quorvel
