#include "editor/grafcet_cells.h"

#include <gtest/gtest.h>

#include "document/columns.h"
#include "document/project_document.h"
#include "editor/cell_texts.h"

namespace quorvel {
namespace {

class GrafcetCellsTest : public ::testing::Test {
  protected:
    void SetUp() override { ResetProjectDocument(doc); }
    std::string Cell(int c, int r) const { return doc.Get(GrafcetCellLine(c, r)); }
    void Put(int c, int r, std::string text) { doc.Set(GrafcetCellLine(c, r), std::move(text)); }
    LineBuffer doc;
};

// Whole cell texts as they stand in the document: the marker padded with
// blanks to its template length, each value inserted at its column.
TEST(GrafcetCellTexts, WholeCellTexts) {
    struct Case {
        std::string built, expected;
    } cases[] = {
        // "Etape*" padded to 81; 8 at column 20, actions at 30 and 50, the
        // procedure at 70.
        {StepCellText(false, {8, {"LED", "", "MOTEUR", ""}, "ALLUME"}),
         "Etape*" + Blanks(13) + "8" + Blanks(9) + "LED" + Blanks(17) + "MOTEUR" + Blanks(14) +
             "ALLUME" + Blanks(22)},
        // "Etape initiale*" padded to 78; four one-letter actions.
        {StepCellText(true, {12, {"A", "B", "C", "D"}, ""}),
         "Etape initiale*" + Blanks(4) + "12" + Blanks(8) + "A" + Blanks(9) + "B" + Blanks(9) +
             "C" + Blanks(9) + "D" + Blanks(24)},
        // Ten characters fill a slot; a longer action is held to them so
        // that the next one stays at its column.
        {StepCellText(false, {1, {"ABCDEFGHIJKL", "X", "", ""}, "P"}),
         "Etape*" + Blanks(13) + "1" + Blanks(9) + "ABCDEFGHIJ" + "X" + Blanks(29) + "P" +
             Blanks(24)},
        // "Transition*" padded to 133; display form at 20, C form at 100.
        {TransitionCellText("BP.FC", "(((BP)&&(FC)))"),
         "Transition*" + Blanks(8) + "BP.FC" + Blanks(75) + "(((BP)&&(FC)))" + Blanks(39)},
        // "Saut*" padded to 36, target at 20.
        {JumpCellText("X3"), "Saut*" + Blanks(14) + "X3" + Blanks(17)},
    };
    for (const Case& k : cases)
        EXPECT_EQ(k.built, k.expected);
    // Forms past their 60 characters are held to them, so the C form stays
    // at its column.
    EXPECT_EQ(TransitionCellText(std::string(90, 'D'), std::string(70, 'C')),
              "Transition*" + Blanks(8) + std::string(60, 'D') + Blanks(20) + std::string(60, 'C') +
                  Blanks(94));
}

// Re-editing a step loads what was typed, so that OK without a change
// writes the cell back byte for byte.
TEST(GrafcetCellTexts, AStepReloadsWhatWasTyped) {
    const std::string step = "Etape*" + Blanks(13) + "8" + Blanks(9) + "MOTEUR1234" + "A" +
                             Blanks(29) + "DEMARRAGE_MOTEUR_2" + Blanks(24);
    EXPECT_EQ(StepNumberForEdit(step), 8);
    const std::array<std::string, 4> actions = {"MOTEUR1234", "A", "", ""};
    EXPECT_EQ(StepActionsForEdit(step), actions);
    EXPECT_EQ(StepProcedureForEdit(step), "DEMARRAGE_MOTEUR_2");
    EXPECT_EQ(StepCellText(false, {8, actions, "DEMARRAGE_MOTEUR_2"}), step);
}

TEST(GrafcetCellTexts, WhichStepAClickEditsAndWhatItReadsBack) {
    std::string step = StepCellText(false, {3, {}, ""});
    std::string initial = StepCellText(true, {1, {}, ""});
    EXPECT_TRUE(EditsStepOfKind(step, false));
    EXPECT_FALSE(EditsStepOfKind(step, true));
    EXPECT_TRUE(EditsStepOfKind(initial, true));
    EXPECT_FALSE(EditsStepOfKind(initial, false));
    EXPECT_FALSE(EditsStepOfKind("etape*             3", false)); // letter case counts
    EXPECT_FALSE(EditsStepOfKind("Etape initial", true));

    struct Case {
        std::string number; // the characters from column 20
        std::optional<int> read;
    } cases[] = {{"12 ", 12},        {"123", 123},          {"7", 7},
                 {"", std::nullopt}, {"ab ", std::nullopt}, {" 5 ", std::nullopt}};
    for (const Case& c : cases)
        EXPECT_EQ(StepNumberForEdit(PaddedTo("Etape*", 19) + c.number), c.read) << c.number;
}

TEST(GrafcetCellTexts, LoneMarkersOfTheLineAndAndTools) {
    const std::pair<GrafcetTool, std::string_view> table[] = {
        {GrafcetTool::Branch, "Droite*"},
        {GrafcetTool::Horizontal, "Horizontal*"},
        {GrafcetTool::Down, "Bas*"},
        {GrafcetTool::DownLeft, "Bas gauche*"},
        {GrafcetTool::Up, "Haut*"},
        {GrafcetTool::UpLeft, "Haut gauche*"},
        {GrafcetTool::AndBranch, "Et droite*"},
        {GrafcetTool::AndDown, "Et Bas*"},
        {GrafcetTool::AndDownLeft, "Et Bas gauche*"},
        {GrafcetTool::AndHorizontal, "Et horizontal*"},
        {GrafcetTool::AndUp, "Et Haut*"},
        {GrafcetTool::AndUpLeft, "Et Haut gauche*"},
        {GrafcetTool::Step, ""},
        {GrafcetTool::Eraser, ""},
    };
    for (const auto& [tool, marker] : table)
        EXPECT_EQ(LoneMarkerOf(tool), marker);
    EXPECT_TRUE(WalksUpward(GrafcetTool::AndBranch) && WalksUpward(GrafcetTool::AndUp) &&
                WalksUpward(GrafcetTool::AndUpLeft));
    EXPECT_FALSE(WalksUpward(GrafcetTool::AndDown) || WalksUpward(GrafcetTool::AndHorizontal));
}

TEST_F(GrafcetCellsTest, TheInitialStepNeedsTheTwoCellsAboveFree) {
    Put(4, 3, "Transition*");
    Put(6, 4, "Bas*");
    struct Case {
        int c, r;
        bool room;
    } cases[] = {{0, 0, true}, {0, 1, true},  {4, 4, false}, {4, 5, false},
                 {4, 6, true}, {6, 5, false}, {6, 6, false}, {6, 7, true}};
    for (const Case& k : cases)
        EXPECT_EQ(InitialStepHasRoom(doc, k.c, k.r), k.room) << k.c << "," << k.r;
    // Row 0 does not look at the bottom of the column to its left.
    Put(3, 39, "Etape*");
    EXPECT_TRUE(InitialStepHasRoom(doc, 4, 0));
}

TEST_F(GrafcetCellsTest, ActionMarkersFollowTheActionsWhereTheCellsAllowIt) {
    Put(3, 5, std::string(kGrafcetActionMarker)); // action 2 of an older version
    Put(5, 5, "Transition*");
    SetActionMarkers(doc, 1, 5, {"LED", "", "MOT", ""});
    EXPECT_EQ(Cell(2, 5), kGrafcetActionMarker);
    EXPECT_EQ(Cell(3, 5), "");
    EXPECT_EQ(Cell(4, 5), kGrafcetActionMarker);
    EXPECT_EQ(Cell(5, 5), "Transition*");
    SetActionMarkers(doc, 1, 6, {Blanks(6), "", "", ""});
    EXPECT_EQ(Cell(2, 6), "");
}

TEST_F(GrafcetCellsTest, NothingIsWrittenOrErasedRightOfThePage) {
    // Cell (20, r) would be line 850 + r and (23, r) the routine blocks.
    doc.Set(GrafcetCellLine(20, 7), "Action*");
    doc.Set(GrafcetCellLine(23, 7), "Action*");
    SetActionMarkers(doc, 17, 7, {"A", "B", "C", "D"});
    EXPECT_EQ(Cell(18, 7), kGrafcetActionMarker);
    EXPECT_EQ(Cell(19, 7), kGrafcetActionMarker);
    Put(17, 7, "Etape*");
    EraseGrafcetCell(doc, 17, 7);
    EXPECT_EQ(Cell(17, 7), "");
    EXPECT_EQ(Cell(18, 7), "");
    EXPECT_EQ(Cell(19, 7), "");
    EXPECT_EQ(doc.Get(GrafcetCellLine(20, 7)), "Action*");
    EXPECT_EQ(doc.Get(GrafcetCellLine(23, 7)), "Action*");
    EXPECT_EQ(doc.Count(), 9601u);
}

TEST_F(GrafcetCellsTest, TheEraserTakesOnlyActionMarkersWithTheCell) {
    Put(2, 9, "Etape*");
    Put(3, 9, std::string(kGrafcetActionMarker));
    Put(4, 9, "Horizontal*");
    Put(5, 9, std::string(kGrafcetActionMarker));
    Put(7, 9, std::string(kGrafcetActionMarker)); // five cells right: not the step's
    EraseGrafcetCell(doc, 2, 9);
    EXPECT_EQ(Cell(2, 9) + Cell(3, 9) + Cell(5, 9), "");
    EXPECT_EQ(Cell(4, 9), "Horizontal*");
    EXPECT_EQ(Cell(7, 9), kGrafcetActionMarker);
}

TEST_F(GrafcetCellsTest, TheAndWalkFillsUpToTheFirstSymbolOrTheTop) {
    EXPECT_FALSE(AnythingAbove(doc, 6, 0));
    EXPECT_FALSE(AnythingAbove(doc, 6, 10));
    Put(6, 3, "Etape*");
    Put(6, 11, "Bas*"); // below the clicked cell: not looked at
    EXPECT_TRUE(AnythingAbove(doc, 6, 10));
    EXPECT_FALSE(AnythingAbove(doc, 6, 3));
    FillAndVerticalAbove(doc, 6, 10);
    for (int r = 4; r <= 9; ++r)
        EXPECT_EQ(Cell(6, r), kAndVerticalMarker) << r;
    EXPECT_EQ(Cell(6, 3), "Etape*");
    EXPECT_EQ(Cell(6, 10), "");

    for (int r = 0; r < 5; ++r)
        Put(8, r, std::string(kAndVerticalMarker));
    EXPECT_TRUE(AnythingAbove(doc, 8, 5));
    FillAndVerticalAbove(doc, 8, 5);
    for (int r = 0; r < 5; ++r)
        EXPECT_EQ(Cell(8, r), kAndVerticalMarker);
    EXPECT_EQ(doc.Get(GrafcetCellLine(7, 39)), ""); // the walk ends at row 0
}

} // namespace
} // namespace quorvel
