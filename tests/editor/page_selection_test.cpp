/*
 * Checks the pixel arithmetic behind selecting blocks on a page, plus edge scrolling and the hint
 * chosen for a flowchart cell. Cell lookup, frames and scrolling are tested as plain functions on
 * numbers, and only the frame drawing needs a canvas. Points, cells and frames share one scheme: a
 * pixel divided by the cell size gives the cell, and a cell times the size gives its edge.
 */
#include "editor/page_selection.h"

#include <gtest/gtest.h>

#include "document/columns.h"

namespace quorvel {
namespace {

constexpr int S = 49;

// Division rounds down and the result is clamped to the 20 x 40 page: 979 / 49 gives column 19,
// while 5000 / 49 gives 102 and is held at 19.
TEST(PageSelection, TheCellUnderThePointStaysOnThePage) {
    struct Case {
        int x, y, col, row;
    } cases[] = {{0, 0, 0, 0},        {48, 48, 0, 0},  {49, 98, 1, 2},
                 {979, 1959, 19, 39}, {-5, -60, 0, 0}, {5000, 2100, 19, 39}};
    for (const Case& c : cases) {
        CellPosition cell = CellUnder(c.x, c.y, S, S, 20, 40);
        EXPECT_EQ(cell.Col, c.col) << c.x;
        EXPECT_EQ(cell.Row, c.row) << c.y;
    }
    // Flowchart cells are wider than high.
    CellPosition flow = CellUnder(200, 150, 98, 73, 10, 80);
    EXPECT_EQ(flow.Col, 2);
    EXPECT_EQ(flow.Row, 2);
}

// The right and bottom edges lie one cell past the far corner: column 3 ends at 4 * 49 = 196.
TEST(PageSelection, RubberBandAndOutlineCoverWholeCells) {
    // Anchor inside cell (1, 2), far corner cell (3, 4).
    EXPECT_EQ(RubberBand(60, 110, 3, 4, S, S), (PixelFrame{S, 2 * S, 4 * S, 5 * S}));
    // The same block of 3 x 3 cells outlined with its top-left cell at (10, 20).
    EXPECT_EQ(BlockOutline(60, 110, 3, 4, 10, 20, S, S),
              (PixelFrame{10 * S, 20 * S, 13 * S, 23 * S}));
    EXPECT_EQ(RubberBand(150, 100, 2, 1, 98, 73), (PixelFrame{98, 73, 294, 146}));
}

TEST(PageSelection, FrameLinesDrawTheFourSidesOnly) {
    TCanvas canvas;
    canvas.SetSize(100, 100);
    DrawFrameLines(canvas, {10, 20, 40, 60}, clRed);
    for (auto [x, y] : {std::pair{10, 20}, {40, 20}, {40, 60}, {10, 60}, {25, 20}, {10, 40}})
        EXPECT_EQ(canvas.Pixel(x, y), clRed) << x << "," << y;
    EXPECT_EQ(canvas.Pixel(25, 40), clWhite);
    // A pen of width 2 would also colour this pixel, one right and below the corner.
    EXPECT_EQ(canvas.Pixel(41, 61), clWhite);
    EXPECT_EQ(canvas.Pen.Width, 1);
}

// The pointer is measured from the top of the page, not of the box: at position 100, pointer 650
// is 550 down a box of 600, so the position moves by 10.
TEST(PageSelection, AutoScrollNearTheEdgesOfTheBox) {
    struct Case {
        int position, pointer, box, largest, result;
    } cases[] = {
        {0, 550, 600, 1400, 10},       // within 100 pixels of the lower edge
        {0, 450, 600, 1400, 0},        // in the middle
        {200, 250, 600, 1400, 190},    // within 100 pixels of the upper edge
        {5, 50, 600, 1400, 0},         // not before the top
        {1400, 1990, 600, 1400, 1400}, // not past the end
        {100, 650, 600, 1400, 110},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AutoScrolled(c.position, c.pointer, c.box, c.largest), c.result)
            << c.position << " " << c.pointer;
}

TEST(PageSelection, HintsOfTheFlowchartSymbols) {
    const std::string loop = PaddedTo("While ", 19) + "i<10";
    const std::string test = PaddedTo("If_orga", 19) + "BP=1";
    // The text starts at column 20, and the hint keeps 40 of these 50 characters.
    const std::string call = PaddedTo("Sous_prog_orga", 19) + std::string(50, 'p');
    struct Case {
        std::string cell;
        bool mainPage;
        std::optional<std::string> hint;
        bool off;
    } cases[] = {
        {loop, true, "i<10", false},
        {test, true, "BP=1", false},
        {call, true, std::string(40, 'p'), false},
        {"For1", true, "Instruction For", false},
        {"For2", false, "Pour (interruption)", false},
        {PaddedTo("For3", 40), true, "Instruction For", false},
        {"For5", true, "Instruction For", false},
        {"Forx", true, "Instruction For", true}, // a hint, then hints off
        {"While0", true, std::nullopt, true},    // the loop junction
        {"Sous_p", true, std::nullopt, false},   // left as it was
        {"", true, std::nullopt, true},
        {"Action_orga", true, std::nullopt, true},
    };
    for (const Case& c : cases) {
        HintChange change = FlowCellHint(c.cell, c.mainPage, "Pour (interruption)");
        EXPECT_EQ(change.Hint, c.hint) << c.cell;
        EXPECT_EQ(change.SwitchOff, c.off) << c.cell;
    }
}

} // namespace
} // namespace quorvel
