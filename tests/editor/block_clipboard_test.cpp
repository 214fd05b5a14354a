#include "editor/block_clipboard.h"

#include <gtest/gtest.h>

#include "document/columns.h"
#include "document/project_document.h"
#include "editor/cell_texts.h"

namespace quorvel {
namespace {

constexpr CellPage kMain{false, 0, 1};
constexpr CellPage kInt1{false, 3, 1};
constexpr CellPage kGrafcet{true, 0, 1};

class BlockClipboardTest : public ::testing::Test {
  protected:
    void SetUp() override { ResetProjectDocument(doc); }
    void Put(const CellPage& page, int c, int r, const std::string& text) {
        page.SetCell(doc, c, r, text);
    }
    std::string At(const CellPage& page, int c, int r) { return page.Cell(doc, c, r); }
    void PutForGroup(const CellPage& page, int c, int r) {
        Put(page, c, r, "For1");
        Put(page, c, r + 1, "For2");
        Put(page, c, r + 2, "For3 i 0 9");
        Put(page, c + 1, r + 2, "For4");
        Put(page, c + 1, r + 3, "For5");
    }
    LineBuffer doc;
};

TEST(BlockFromSelectionTest, OrdersTheCornersAndDividesTheAnchorByTheCellSize) {
    struct Case {
        int ax, ay, w, h, endCol, endRow;
        CellBlock expected;
    } cases[] = {
        {100, 75, 49, 49, 5, 6, {2, 1, 5, 6}},
        {300, 400, 98, 73, 1, 2, {1, 2, 3, 5}}, // far corner above and left
        {0, 0, 0, 0, 0, 0, {0, 0, 0, 0}},       // no cell size: no division by zero
    };
    for (const Case& c : cases)
        EXPECT_EQ(BlockFromSelection(c.ax, c.ay, c.w, c.h, c.endCol, c.endRow), c.expected);
}

TEST_F(BlockClipboardTest, EmptyingTakesGroupsOnlyWithTheirTestOrFor1) {
    PutForGroup(kMain, 2, 3);       // For1 inside, For4/For5 past the right edge
    Put(kMain, 5, 3, "While0");     // junction above the block
    Put(kMain, 5, 4, "While  a<3"); // its test on the block's top row
    PutForGroup(kMain, 7, 0);       // only its members are in the block
    Put(kMain, 9, 5, "While0");     // a junction without its test
    Put(kMain, 4, 6, "Calcul x");
    EmptyBlock(doc, kMain, {2, 4, 9, 6});
    EXPECT_EQ(At(kMain, 2, 3), "For1") << "For1 above the block stays";
    EXPECT_EQ(At(kMain, 5, 3), "");
    EXPECT_EQ(At(kMain, 5, 4), "");
    EXPECT_EQ(At(kMain, 4, 6), "");
    EXPECT_EQ(At(kMain, 8, 2), "For4");
    EXPECT_EQ(At(kMain, 8, 3), "For5");
    EXPECT_EQ(At(kMain, 9, 5), "While0");

    EmptyBlock(doc, kMain, {2, 3, 2, 3});
    for (auto [c, r] : {std::pair{2, 3}, {2, 4}, {2, 5}, {3, 5}, {3, 6}})
        EXPECT_EQ(At(kMain, c, r), "") << c << "," << r;
}

TEST_F(BlockClipboardTest, EmptyingAtThePageEdgeWritesNothingOutsideThePage) {
    LineBuffer before;
    PutForGroup(kMain, 19, 38); // For4 and For5 would lie past the last column
    Put(kMain, 0, 0, "While  x");
    before = doc;
    EmptyBlock(doc, kMain, {19, 38, 25, 45});
    EmptyBlock(doc, kMain, {0, 0, 0, 0});
    for (std::size_t line = 0; line < doc.Count(); ++line)
        if (line != CellLineIndex(0, 1, 19, 38) && line != CellLineIndex(0, 1, 19, 39) &&
            line != CellLineIndex(0, 1, 0, 0)) {
            ASSERT_EQ(doc.Get(line), before.Get(line)) << line;
        }
    EXPECT_EQ(At(kMain, 19, 38), "");
    EXPECT_EQ(At(kMain, 0, 0), "");
}

TEST_F(BlockClipboardTest, PasteCopiesGroupsAcrossPagesAndKeepsCellsOfLoneMembers) {
    PutForGroup(kMain, 1, 1);
    Put(kMain, 3, 0, "While0");
    Put(kMain, 3, 1, "While  b");
    Put(kMain, 2, 1, "Calcul y"); // the For group's For4 is pasted over its destination
    Put(kMain, 1, 0, "");
    LineBuffer snapshot = doc;
    Put(kInt1, 5, 6, "old");  // destination of the For2 member: pasted as part of the group
    Put(kInt1, 7, 6, "gone"); // its source cell is empty
    PasteSource source{snapshot, kMain, {1, 1, 3, 2}, false};
    PasteBlock(doc, kInt1, source, 5, 5, 1);
    EXPECT_EQ(At(kInt1, 5, 5), "For1");
    EXPECT_EQ(At(kInt1, 5, 6), "For2");
    EXPECT_EQ(At(kInt1, 5, 7), "For3 i 0 9");
    EXPECT_EQ(At(kInt1, 6, 7), "For4");
    EXPECT_EQ(At(kInt1, 6, 8), "For5");
    EXPECT_EQ(At(kInt1, 7, 4), "While0") << "the junction comes from above the block";
    EXPECT_EQ(At(kInt1, 7, 5), "While  b");
    EXPECT_EQ(At(kInt1, 6, 5), "Calcul y");
    EXPECT_EQ(At(kInt1, 7, 6), "");
    EXPECT_EQ(At(kMain, 1, 1), "For1") << "the source page is unchanged";

    // Only members, no For1: their destination keeps its text.
    Put(kInt1, 0, 20, "mine");
    PasteBlock(doc, kInt1, {snapshot, kMain, {1, 2, 1, 2}, false}, 0, 20, 1);
    EXPECT_EQ(At(kInt1, 0, 20), "mine");
}

TEST_F(BlockClipboardTest, APasteReachingPastThePageLeavesOutCutGroupsAndWritesNothingOutside) {
    PutForGroup(kMain, 0, 0);
    Put(kMain, 1, 1, "While0");
    Put(kMain, 1, 2, "While  c");
    Put(kMain, 0, 4, "Calcul z");
    LineBuffer snapshot = doc;
    ResetProjectDocument(doc);
    LineBuffer empty = doc;
    // For4 would lie past the last column: the group is not pasted at all.
    PasteBlock(doc, kMain, {snapshot, kMain, {0, 0, 1, 4}, true}, 19, 36, 1);
    EXPECT_EQ(At(kMain, 19, 36), "");
    EXPECT_EQ(At(kMain, 19, 37), "");
    // The loop test pasted on row 0 would need its junction on row -1.
    PasteBlock(doc, kMain, {snapshot, kMain, {1, 2, 1, 2}, true}, 4, 0, 1);
    EXPECT_EQ(At(kMain, 4, 0), "");
    // Every line outside the main page is untouched.
    for (std::size_t line = 0; line < doc.Count(); ++line)
        if (line < MainPageCellsFirst || line > MainPageCellsLast) {
            ASSERT_EQ(doc.Get(line), empty.Get(line)) << line;
        }
    // The plain cells that fit are pasted.
    PasteBlock(doc, kMain, {snapshot, kMain, {0, 4, 0, 4}, true}, 19, 39, 1);
    EXPECT_EQ(At(kMain, 19, 39), "Calcul z");
}

std::string Step(const std::string& number, const std::string& actions) {
    std::string text = "Etape" + std::string(14, ' ') + number;
    text.resize(29, ' ');
    return text + actions;
}

TEST_F(BlockClipboardTest, CopiedStepsAreRenumberedColumnByColumnAndCutStepsKeepTheirNumbers) {
    Put(kGrafcet, 0, 0, Step("4", "LED"));
    Put(kGrafcet, 0, 2, Step("5", "MOTEUR"));
    Put(kGrafcet, 1, 0, Step("12", ""));
    Put(kGrafcet, 0, 1, "Transition*");
    LineBuffer snapshot = doc;
    int next = PasteBlock(doc, kGrafcet, {snapshot, kGrafcet, {0, 0, 1, 2}, false}, 10, 5, 13);
    EXPECT_EQ(next, 16);
    // The first 19 characters, the new number and 14 blanks, then what
    // stood from column 30 inserted at column 30.
    EXPECT_EQ(At(kGrafcet, 10, 5), "Etape" + Blanks(14) + "13" + Blanks(8) + "LED" + Blanks(6));
    EXPECT_EQ(StepNumberShown(At(kGrafcet, 10, 5)), "13");
    EXPECT_EQ(StepActionShown(At(kGrafcet, 10, 7), 1), "MOTEUR");
    EXPECT_EQ(StepNumberShown(At(kGrafcet, 10, 7)), "14");
    EXPECT_EQ(StepNumberShown(At(kGrafcet, 11, 5)), "15");
    EXPECT_EQ(At(kGrafcet, 10, 6), "Transition*");

    next = PasteBlock(doc, kGrafcet, {snapshot, kGrafcet, {0, 0, 0, 2}, true}, 15, 30, 16);
    EXPECT_EQ(next, 16);
    EXPECT_EQ(At(kGrafcet, 15, 30), Step("4", "LED"));
    // Past the page's last row and column nothing is written.
    LineBuffer before = doc;
    PasteBlock(doc, kGrafcet, {snapshot, kGrafcet, {0, 0, 1, 2}, false}, 19, 39, 16);
    EXPECT_EQ(StepNumberShown(At(kGrafcet, 19, 39)), "16");
    EXPECT_EQ(doc.Get(GrafcetCellLine(19, 39) + 1), before.Get(GrafcetCellLine(19, 39) + 1));
}

TEST_F(BlockClipboardTest, APasteFitsOnlyWhenTheBlockAndTheGroupsItCarriesStayOnThePage) {
    PutForGroup(kMain, 2, 2); // For4 and For5 one column right
    Put(kMain, 6, 4, "While0");
    Put(kMain, 6, 5, "While           x"); // its junction one row up
    Put(kGrafcet, 0, 0, "Etape*             1");
    Put(kGrafcet, 0, 1, "Etape initiale*    2");
    Put(kGrafcet, 1, 0, "Transition*");
    LineBuffer snapshot = doc;
    struct Case {
        CellPage page;
        CellBlock block;
        int col, row;
        bool fits;
    } cases[] = {
        {kGrafcet, {0, 0, 1, 1}, 18, 38, true}, // into the last corner
        {kGrafcet, {0, 0, 1, 1}, 19, 38, false},
        {kGrafcet, {0, 0, 1, 1}, 18, 39, false},
        {kMain, {2, 2, 2, 2}, 18, 36, true},  // For1 alone: its group fits
        {kMain, {2, 2, 2, 2}, 19, 10, false}, // its For4 would be column 20
        {kMain, {2, 2, 2, 2}, 5, 37, false},  // its For5 would be row 40
        {kMain, {6, 5, 6, 5}, 0, 1, true},
        {kMain, {6, 5, 6, 5}, 0, 0, false},  // its junction would be row -1
        {kMain, {3, 4, 3, 5}, 19, 38, true}, // For4 and For5 alone stay behind
    };
    for (const Case& k : cases)
        EXPECT_EQ(PasteFits(k.page, {snapshot, k.page, k.block, false}, k.col, k.row), k.fits)
            << k.block.Left << "," << k.block.Top << " at " << k.col << "," << k.row;
    EXPECT_EQ(StepsRenumbered(kGrafcet, {snapshot, kGrafcet, {0, 0, 1, 1}, false}), 2);
    EXPECT_EQ(StepsRenumbered(kGrafcet, {snapshot, kGrafcet, {0, 0, 1, 1}, true}), 0);
}

TEST(RenumberedStepTest, KeepsTheMarkerAndTheActionsAtTheirColumns) {
    std::string step = "Etape*" + std::string(13, ' ') + "7";
    step.resize(29, ' ');
    step += "LED   " + std::string(4, ' ') + "BUZ";
    std::string text = RenumberedStep(step, 105);
    EXPECT_EQ(text.substr(0, 19), step.substr(0, 19));
    EXPECT_EQ(text.substr(19, 3), "105");
    EXPECT_EQ(StepActionShown(text, 1), "LED   ");
    EXPECT_EQ(StepActionShown(text, 2), "BUZ   ");
    EXPECT_EQ(RenumberedStep("Etape", 2).substr(0, 20),
              std::string("Etape") + std::string(14, ' ') + "2");
}

} // namespace
} // namespace quorvel
