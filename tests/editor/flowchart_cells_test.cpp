#include <gtest/gtest.h>

#include "document/columns.h"
#include "document/project_document.h"
#include "editor/cell_texts.h"
#include "editor/flowchart_cells.h"

namespace quorvel {
namespace {

struct FlowPageFixture : ::testing::Test {
    FlowPageFixture() { ResetProjectDocument(doc); }
    LineBuffer doc;
    FlowPage page{doc, 0, 1};
};

using FlowchartCellsTest = FlowPageFixture;

TEST_F(FlowchartCellsTest, APositionOutsideThePageReadsEmptyAndIsNeverWritten) {
    const LineBuffer before = doc;
    for (auto [c, r] : {std::pair{-1, 0}, {0, -1}, {20, 0}, {0, 40}, {255, 255}}) {
        page.Set(c, r, "Fin_org");
        EXPECT_EQ(page.Get(c, r), "");
    }
    EXPECT_EQ(doc, before);
    FlowPage tall(doc, 3, 2);
    tall.Set(9, 79, "Bas");
    EXPECT_EQ(doc.Get(850 + 800 * 3 + 80 * 9 + 79), "Bas");
    tall.Set(10, 0, "Bas"); // would be the next page's first cell
    EXPECT_EQ(doc.Get(850 + 800 * 4), "");
}

// Whole cell texts as they stand in the document: the marker padded with
// blanks to its template length, each value inserted at its column.
TEST_F(FlowchartCellsTest, WholeCellTexts) {
    struct Case {
        std::string built, expected;
    } cases[] = {
        // "If_orga" padded to 117 and "While" to 118: display form at 20, C
        // form at 100.
        {IfText("A.B", "((A&&B))"),
         "If_orga" + Blanks(12) + "A.B" + Blanks(77) + "((A&&B))" + Blanks(21)},
        {LoopTestText("X", "x"), "While" + Blanks(14) + "X" + Blanks(79) + "x" + Blanks(20)},
        // "Action_orga" padded to 86, slots at 30, 40, 50, 60; a slot holds
        // ten characters, more are cut so that the next slot stays in place.
        {ActionText({"LED", "MOTEUR1234", "", "BUZ"}), "Action_orga" + Blanks(18) + "LED" +
                                                           Blanks(7) + "MOTEUR1234" + Blanks(10) +
                                                           "BUZ" + Blanks(40)},
        {ActionText({"LED", "MOTEUR_TROP_LONG", "", ""}),
         "Action_orga" + Blanks(18) + "LED" + Blanks(7) + "MOTEUR_TRO" + Blanks(50)},
        // "Calcul_orga" padded to 129, statements at 30, 60, 90, 120.
        {CalculationText({"a = b + 1;", "", "c=2;", "d = 3;"}),
         "Calcul_orga" + Blanks(18) + "a = b + 1;" + Blanks(50) + "c=2;" + Blanks(26) + "d = 3;" +
             Blanks(24)},
        // "Sous_prog_orga" and 7 blanks, the call at 20.
        {ProcedureText("moteur"), "Sous_prog_orga" + Blanks(5) + "moteur" + Blanks(2)},
        {ProcedureText("delay_ms(250)"),
         "Sous_prog_orga" + Blanks(5) + "delay_ms(250)" + Blanks(2)},
        // "Texte" padded to 132, lines at 20, 40, 60, 80, 100, 120.
        {TextSymbolText({"un", "", "", "", "", "six"}),
         "Texte" + Blanks(14) + "un" + Blanks(98) + "six" + Blanks(15)},
        // Each line is inserted whole: a line longer than its slot keeps all
        // its characters, and the next line goes in at its column.
        {TextSymbolText({"ABCDEFGHIJKLMNOPQRSTUVWXY", "Z", "", "", "", ""}),
         "Texte" + Blanks(14) + "ABCDEFGHIJKLMNOPQRST" + "Z" + "UVWXY" + Blanks(113)},
        {TextSymbolText({"", "  ", "", "", "", ""}), ""},
    };
    for (const Case& k : cases)
        EXPECT_EQ(k.built, k.expected);
}

// Reading a symbol back gives what was typed, so that a dialog confirmed
// unchanged writes the cell back byte for byte.
TEST_F(FlowchartCellsTest, SymbolsReloadWhatWasTyped) {
    const std::array<std::string, 4> actions = {"LED", "MOTEUR1234", "", "BUZ"};
    EXPECT_EQ(ActionSlots(ActionText(actions)), actions);
    const std::array<std::string, 6> lines = {"un", "deux mots", "",
                                              "",   "",          "sixieme ligne tres longue"};
    EXPECT_EQ(TextSymbolLines(TextSymbolText(lines)), lines);
    EXPECT_EQ(TextSymbolText(TextSymbolLines(TextSymbolText(lines))), TextSymbolText(lines));
    // Blanks inside a statement are dropped when it is shown again.
    EXPECT_EQ(CalculationStatements(CalculationText({"a = b + 1;", "", "c=2;", "d = 3;"})),
              (std::array<std::string, 4>{"a=b+1;", "", "c=2;", "d=3;"}));
}

TEST_F(FlowchartCellsTest, ProcedureAndForRecordsAreReadBack) {
    struct Case {
        std::string call;
        bool delay, millis;
        std::optional<int> duration;
        std::string name;
    } cases[] = {
        {"delay_ms(250)", true, true, 250, ""},
        {"delay_us(65000)", true, false, 65000, ""},
        {"delay_ms(x)", true, true, std::nullopt, ""},
        {"avance", false, true, std::nullopt, "avance"},
        {"un_nom_de_procedure_de_plus_de_quarante_lettres", false, true, std::nullopt,
         "un_nom_de_procedure_de_plus_de_quarante_lettres"},
    };
    for (const Case& k : cases) {
        ProcedureCall call = ReadProcedureCall(ProcedureText(k.call));
        EXPECT_EQ(call.Delay, k.delay) << k.call;
        EXPECT_EQ(call.Duration, k.duration) << k.call;
        if (k.delay) {
            EXPECT_EQ(call.Millis, k.millis) << k.call;
        }
        EXPECT_EQ(call.Name, k.name) << k.call;
        if (!k.delay) {
            EXPECT_EQ(ProcedureText(call.Name), ProcedureText(k.call));
        }
    }
    // "For3" padded to 73: start at 10, end at 20, variable at 30, sign at 40.
    const std::string record = "For3" + Blanks(5) + "-5" + Blanks(8) + "12" + Blanks(8) + "i" +
                               Blanks(9) + "-" + Blanks(39);
    ForValues v = ReadForValues(record);
    EXPECT_EQ(v.Start, -5);
    EXPECT_EQ(v.End, 12);
    EXPECT_EQ(v.Variable, "i");
    EXPECT_EQ(ReadForValues(PaddedTo("For3", 73)).Start, std::nullopt);
}

TEST_F(FlowchartCellsTest, GroupMembersAndForPlacement) {
    for (const char* member : {"While0", "For2", "For4", "For5", "For3     1"})
        EXPECT_TRUE(IsGroupMember(member)) << member;
    for (const char* other : {"For1", "While      x", "", "Fin_org"})
        EXPECT_FALSE(IsGroupMember(other)) << other;
    EXPECT_FALSE(IsForMember("While0"));

    struct Fit {
        int factor, c, r;
        bool fits;
    } fits[] = {{1, 18, 36, true}, {1, 19, 0, false}, {1, 0, 37, false},
                {2, 8, 76, true},  {2, 9, 10, false}, {2, 3, 77, false}};
    for (const Fit& f : fits)
        EXPECT_EQ(ForGroupFits(FlowPage(doc, 0, f.factor), f.c, f.r), f.fits)
            << f.factor << " " << f.c << " " << f.r;
}

TEST_F(FlowchartCellsTest, TheEraserTakesTheWholeGroup) {
    WriteForGroup(page, 2, 3, "For3 record");
    WriteLoop(page, 5, 5, "While test");
    EXPECT_EQ(page.Get(5, 5), "While0");
    EXPECT_EQ(page.Get(5, 6), "While test");
    WriteLoop(page, 5, 6, "While again"); // rewritten in place
    EXPECT_EQ(page.Get(5, 5), "While0");
    EXPECT_EQ(page.Get(5, 6), "While again");
    EraseAt(page, 5, 6);
    EraseAt(page, 2, 3);
    LineBuffer empty;
    ResetProjectDocument(empty);
    EXPECT_EQ(doc, empty);
    EraseAt(page, 0, 0); // a test on the top row has no junction to erase
}

TEST_F(FlowchartCellsTest, AForGroupWhoseHeadIsGoneIsEmptied) {
    WriteForGroup(page, 2, 3, "For3 record");
    EXPECT_FALSE(RepairForGroup(page, 2, 3, true));
    page.Set(2, 3, "Fin_org");
    EXPECT_TRUE(RepairForGroup(page, 2, 3, true));
    for (FlowCell cell : ForGroupCells(2, 3))
        if (!(cell == FlowCell{2, 3})) {
            EXPECT_EQ(page.Get(cell.Col, cell.Row), "");
        }
    // A loop written over the head takes its second cell: the rest goes.
    WriteForGroup(page, 2, 3, "For3 record");
    WriteLoop(page, 2, 3, "While t");
    EXPECT_TRUE(RepairForGroup(page, 2, 3, true));
    EXPECT_EQ(page.Get(2, 4), "While t");
    EXPECT_EQ(page.Get(2, 5), "");
    EXPECT_EQ(page.Get(3, 6), "");
}

TEST_F(FlowchartCellsTest, QuestionsJoinsAndCorners) {
    page.Set(4, 1, "If_orga x");
    page.Set(4, 3, "Fin if1");
    page.Set(4, 5, "If_orga y");
    EXPECT_EQ(OpenConditionals(page, 4, 1), 0);
    EXPECT_EQ(OpenConditionals(page, 4, 2), 1);
    EXPECT_EQ(OpenConditionals(page, 4, 4), 0);
    EXPECT_EQ(OpenConditionals(page, 4, 6), 1);
    page.Set(0, 7, "Fin while");
    EXPECT_FALSE(BasAllowed(page, 1, 7));
    EXPECT_TRUE(BasAllowed(page, 0, 7));

    page.Set(7, 8, "Fin_org");
    EXPECT_TRUE(AsksBeforeWriting(page, FlowTool::Begin, 7, 8));
    EXPECT_FALSE(AsksBeforeWriting(page, FlowTool::Eraser, 7, 8));
    EXPECT_FALSE(AsksBeforeWriting(page, FlowTool::Selection, 7, 8));
    EXPECT_TRUE(AsksBeforeWriting(page, FlowTool::For, 6, 5)); // (c+1, r+3)
    EXPECT_TRUE(AsksBeforeWriting(page, FlowTool::For, 6, 6)); // (c+1, r+2)
    EXPECT_FALSE(AsksBeforeWriting(page, FlowTool::For, 6, 7));
    EXPECT_TRUE(AsksBeforeWriting(page, FlowTool::Loop, 7, 7)); // its test goes on (7, 8)
    EXPECT_FALSE(LoopFits(page, 3, 39));
    page.Set(3, 38, "While0");
    EXPECT_TRUE(LoopFits(page, 3, 39));
}

TEST_F(FlowchartCellsTest, OrphanJunctionsAreRemoved) {
    page.Set(1, 1, "While0");
    page.Set(1, 2, "While      t");
    EXPECT_FALSE(RemoveOrphanJunction(page, 1, 1));
    page.Set(1, 2, "While0");
    EXPECT_TRUE(RemoveOrphanJunction(page, 1, 1));
    EXPECT_EQ(page.Get(1, 1), "");
    page.Set(1, 39, "While0");
    EXPECT_TRUE(RemoveOrphanJunction(page, 1, 39));
}

} // namespace
} // namespace quorvel
