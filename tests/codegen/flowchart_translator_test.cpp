/*
 * Draws flowchart pages cell by cell into a project document, has them translated, and compares
 * the C text, the C text with trace calls and the pseudo-code line by line. The fixture holds the
 * document, the language table, the page number and the page format; a test draws first, then runs
 * the translator as often as it needs on the same drawing. The first tests cover well-formed
 * sequences, conditionals and loops. The later ones cover the choice of the start symbol, the cell
 * an error is reported on, the nesting limit, and the page formats. A failed walk is expected to
 * leave the three texts empty.
 */
#include <gtest/gtest.h>

#include "codegen/flowchart_translator.h"
#include "document/project_document.h"
#include "editor/flowchart_cells.h"
#include "editor/for_record.h"

namespace quorvel {
namespace {

using Lines = std::vector<std::string>;

// The literal is cut after \xe9 because a hex escape takes in as many hex digits as follow it: the
// b of the next part would otherwise become part of the character code.
const std::string Begin = "D\xe9"
                          "but_orga",
                  End = "Fin_org", H = "Orga horizontal", V = "Orga vertical", Bas = "Bas",
                  F2 = "Fin if2", J = "Fin if1", FW = "Fin while", W0 = "While0";

// Fills the first two of an action's four slots. An empty slot gives no line in the C text or in
// the pseudo-code.
std::string Action(const std::string& a, const std::string& b = "") {
    return ActionText({a, b, "", ""});
}

// Spells out the blanks that pad stored fields, so that the expected lines show their count
// instead of a long run of spaces.
std::string Sp(int n) {
    return std::string(static_cast<std::size_t>(n), ' ');
}

struct TranslatorTest : ::testing::Test {
    TranslatorTest() {
        ResetProjectDocument(doc);
        // The expected pseudo-code (SI, TANT QUE, DEPUIS) is French, so the table must be set
        // before a test runs the translator.
        words.Apply(Language::French);
    }
    // Writes through the current page and factor, the same two members that Run reads. Changing
    // either one between calls therefore changes which document line a given column and row stand
    // for.
    void Put(int c, int r, const std::string& text) { FlowPage(doc, page, factor).Set(c, r, text); }
    // The start at (0, 0) and a loop test A at (0, 2) under its junction.
    void LoopUnderStart() {
        // The junction at (0, 1) is where the return path comes back. From the test at (0, 2) the
        // body leaves to the right at (1, 2) and the exit goes down to (0, 3), so callers draw
        // from those two cells.
        Put(0, 0, Begin);
        Put(0, 1, W0);
        Put(0, 2, LoopTestText("A", "((A==1))"));
    }
    FlowchartPageText Run(bool traces = false) {
        return TranslateFlowchartPage({doc, page, factor, traces, words});
    }
    LineBuffer doc;
    LanguageTable words;
    int page = 0, factor = 1;
};

TEST_F(TranslatorTest, ASequenceOfActions) {
    Put(0, 0, Begin);
    Put(0, 1, Action("LED=1"));
    Put(0, 2, End);
    FlowchartPageText plain = Run(false);
    EXPECT_EQ(plain.Error, FlowWalkError::None);
    EXPECT_TRUE(plain.ReachedEnd);
    EXPECT_EQ(plain.Code, (Lines{"    LED=1;", "}"}));
    EXPECT_EQ(plain.Trace, plain.Code);
    EXPECT_EQ(plain.Algorithm, (Lines{"      LED=1     "}));
    // A trace number is the row times 256 plus the column, so the action at (0, 1) gives 1 * 256 +
    // 0 = 256. An action reports after its statements have run.
    EXPECT_EQ(Run(true).Trace, (Lines{"    LED=1;", "    step(256);", "}"}));
    // Asking for traces must leave the plain C text as it was; the calls go into the trace text
    // alone.
    EXPECT_EQ(Run(true).Code, plain.Code);
}

TEST_F(TranslatorTest, ActionSlotsLoseTheirBlanksInCOnly) {
    Put(0, 0, Begin);
    Put(0, 1, ActionText({"A = 1", "", "B=2", ""}));
    Put(0, 2, End);
    FlowchartPageText t = Run();
    EXPECT_EQ(t.Code, (Lines{"    A=1;", "    B=2;", "}"}));
    // The pseudo-code keeps a slot as stored, blanks inside it included and padded to ten
    // characters: "A = 1" is followed by five blanks.
    EXPECT_EQ(t.Algorithm, (Lines{"      A = 1     ", "      B=2       "}));
}

struct ConditionalTest : TranslatorTest {
    // A conditional at (0, 1) whose right branch holds an action or only a
    // line down to its corner.
    void Draw(bool elseBranch) {
        // The then-branch goes down column 0 to the junction at (0, 3) and the right branch goes
        // down column 1 to its corner at (1, 3). The walk goes on from below the junction, at (0,
        // 4).
        Put(0, 0, Begin);
        Put(0, 1, IfText("A", "((A==1))"));
        Put(1, 1, Bas);
        Put(0, 2, Action("X=1"));
        Put(1, 2, elseBranch ? Action("Y=1") : V);
        Put(0, 3, J);
        Put(1, 3, F2);
        Put(0, 4, End);
    }
    // The condition as stored: the C text and the blanks after it.
    const std::string condition = "((A==1))" + Sp(19);
};

TEST_F(ConditionalTest, WithoutElse) {
    Draw(false);
    FlowchartPageText t = Run(true);
    ASSERT_EQ(t.Error, FlowWalkError::None);
    EXPECT_EQ(t.Code, (Lines{"    if " + condition, "       {", "       X=1;", "       };", "}"}));
    // The conditional reports ahead of the if, at 256, so its step is seen whichever way the
    // condition goes. The action inside reports within the braces, at 512.
    EXPECT_EQ(t.Trace, (Lines{"    step(256);", "    if " + condition, "       {", "       X=1;",
                              "       step(512);", "       };", "}"}));
    EXPECT_EQ(t.Algorithm, (Lines{"      SI " + condition, "         ALORS",
                                  "            X=1       ", "      FIN SI"}));
}

TEST_F(ConditionalTest, WithElse) {
    Draw(true);
    FlowchartPageText t = Run();
    ASSERT_EQ(t.Error, FlowWalkError::None);
    // With an else, the first branch closes with a plain brace and the semicolon comes after the
    // second one. A semicolon before the else would end the if statement and the C text would not
    // compile.
    EXPECT_EQ(t.Code, (Lines{"    if " + condition, "       {", "       X=1;", "       }",
                             "       else", "       {", "       Y=1;", "       };", "}"}));
    EXPECT_EQ(t.Algorithm,
              (Lines{"      SI " + condition, "         ALORS", "            X=1       ",
                     "         SINON", "            Y=1       ", "      FIN SI"}));
}

TEST_F(ConditionalTest, ARightBranchFurtherRightComesBackAlongItsLines) {
    Put(0, 0, Begin);
    Put(0, 1, IfText("A", "((A==1))"));
    Put(1, 1, H);
    Put(2, 1, Bas);
    Put(0, 2, Action("X=1"));
    Put(2, 2, Action("Y=1"));
    Put(0, 3, J);
    Put(1, 3, H);
    Put(2, 3, F2);
    Put(0, 4, End);
    FlowchartPageText t = Run();
    ASSERT_EQ(t.Error, FlowWalkError::None);
    EXPECT_EQ(t.Code, (Lines{"    if " + condition, "       {", "       X=1;", "       }",
                             "       else", "       {", "       Y=1;", "       };", "}"}));
}

TEST_F(TranslatorTest, WhileLoop) {
    LoopUnderStart();
    Put(1, 2, Action("B=1"));
    // The body ends at (1, 3), and its return path goes up column 2 and left along row 1 to the
    // junction at (0, 1).
    Put(1, 3, FW);
    Put(2, 3, F2);
    Put(2, 2, V);
    Put(2, 1, Bas);
    Put(1, 1, H);
    Put(0, 3, End);
    FlowchartPageText t = Run(true);
    ASSERT_EQ(t.Error, FlowWalkError::None);
    const std::string c = "((A==1))" + Sp(20);
    EXPECT_EQ(t.Code, (Lines{"    while " + c, "       {", "       B=1;", "       }", "}"}));
    // The loop's own step, 512 for the test at (0, 2), is the first line of the body, so it is
    // reported on each pass and not when the condition is false at once. The action at (1, 2)
    // gives 2 * 256 + 1 = 513.
    EXPECT_EQ(t.Trace, (Lines{"    while " + c, "       {", "       step(512);", "       B=1;",
                              "       step(513);", "       }", "}"}));
    EXPECT_EQ(t.Algorithm, (Lines{"      TANT QUE " + c, "         FAIRE", "            B=1       ",
                                  "      FIN TANT QUE"}));
}

TEST_F(TranslatorTest, EmptyWhileLoop) {
    LoopUnderStart();
    // The corner stands right beside the test, so the body has no symbol of its own. The C text
    // gets empty braces and the pseudo-code says RIEN.
    Put(1, 2, F2);
    Put(1, 1, Bas);
    Put(0, 3, End);
    FlowchartPageText t = Run(true);
    ASSERT_EQ(t.Error, FlowWalkError::None);
    const std::string c = "((A==1))" + Sp(20);
    EXPECT_EQ(t.Trace, (Lines{"    while " + c, "       {", "       step(512);", "       }", "}"}));
    EXPECT_EQ(t.Algorithm, (Lines{"      TANT QUE " + c, "         FAIRE", "            RIEN",
                                  "      FIN TANT QUE"}));
}

struct ForLoopTest : TranslatorTest {
    // The group at (0, 1), its body one action, its return path on column 2.
    void Draw(long from, long to) {
        Put(0, 0, Begin);
        Put(0, 1, "For1");
        Put(0, 2, "For2");
        Put(0, 3, *BuildForRecord(from, to, "i"));
        Put(1, 3, "For4");
        Put(1, 4, "For5");
        Put(1, 5, Action("A=1"));
        Put(1, 6, FW);
        Put(2, 6, F2);
        for (int r = 3; r <= 5; ++r)
            Put(2, r, V);
        // The return path comes back on row 2, beside For2, and not on the first row of the group.
        Put(2, 2, Bas);
        Put(1, 2, H);
        Put(0, 4, End);
    }
};

TEST_F(ForLoopTest, CountingUpAndDown) {
    struct Case {
        long from, to;
        std::string head, from_to, step;
    };
    // The order of the bounds picks the direction: 0 to 10 gives <= and ++, while 9 to 2 gives >=
    // and --.
    for (const Case& k : {Case{0, 10, "for(i=0;i<=10;i++)", "DEPUIS i=0 A i=10", "i=i+1"},
                          Case{9, 2, "for(i=9;i>=2;i--)", "DEPUIS i=9 A i=2", "i=i-1"}}) {
        ResetProjectDocument(doc);
        Draw(k.from, k.to);
        FlowchartPageText t = Run(true);
        ASSERT_EQ(t.Error, FlowWalkError::None) << k.head;
        EXPECT_EQ(t.Code, (Lines{"    " + k.head, "       {", "       A=1;", "       }", "}"}));
        // The step of the group is that of its record at (0, 3), 3 * 256 = 768, and not that of
        // its first symbol at (0, 1). The action at (1, 5) gives 5 * 256 + 1 = 1281.
        EXPECT_EQ(t.Trace, (Lines{"    " + k.head, "       {", "       step(768);", "       A=1;",
                                  "       step(1281);", "       }", "}"}));
        EXPECT_EQ(t.Algorithm, (Lines{"      " + k.from_to, "         " + k.step,
                                      "         A=1       ", "      FIN DEPUIS"}));
    }
}

TEST_F(ForLoopTest, ASignOtherThanPlusOrMinusIsAWalkError) {
    Draw(0, 10);
    std::string record = *BuildForRecord(0, 10, "i");
    // Character 39 of the record holds the sign of the count. The error is expected on the
    // record's own cell, (0, 3).
    record[39] = '*';
    Put(0, 3, record);
    FlowchartPageText t = Run();
    EXPECT_EQ(t.Error, FlowWalkError::Walk);
    EXPECT_TRUE(t.Marked);
    EXPECT_EQ(t.Cell, (FlowCell{0, 3}));
    EXPECT_TRUE(t.Code.empty());
}

TEST_F(TranslatorTest, NestedStructures) {
    // A conditional inside a while loop: the indents add up and come back.
    LoopUnderStart();
    Put(1, 2, IfText("B", "((B==1))"));
    Put(2, 2, Bas);
    Put(1, 3, Action("X=1"));
    Put(2, 3, V);
    Put(1, 4, J);
    Put(2, 4, F2);
    Put(1, 5, FW);
    Put(2, 5, H);
    // The conditional's right branch takes column 2, so the loop's return path has to go up column
    // 3.
    Put(3, 5, F2);
    for (int r = 2; r <= 4; ++r)
        Put(3, r, V);
    Put(3, 1, Bas);
    Put(2, 1, H);
    Put(1, 1, H);
    Put(0, 3, End);
    FlowchartPageText t = Run();
    ASSERT_EQ(t.Error, FlowWalkError::None);
    // Each open structure adds three blanks to the C text: 4 for the while, 7 for the if, 10 for
    // the action. The pseudo-code adds six, which puts the action at 6 + 12 = 18.
    EXPECT_EQ(t.Code,
              (Lines{"    while ((A==1))" + Sp(20), "       {", "       if ((B==1))" + Sp(19),
                     "          {", "          X=1;", "          };", "       }", "}"}));
    EXPECT_EQ(t.Algorithm.back(), "      FIN TANT QUE");
    EXPECT_EQ(t.Algorithm[4], Sp(18) + "X=1       ");
}

TEST_F(TranslatorTest, ProceduresDelaysAndCalculations) {
    Put(0, 0, Begin);
    Put(0, 1, ProcedureText("delay_ms(100)"));
    Put(0, 2, ProcedureText("MOTEUR"));
    Put(0, 3, CalculationText({"A = B + 1", "", "C=D", ""}));
    Put(0, 4, End);
    FlowchartPageText t = Run(true);
    ASSERT_EQ(t.Error, FlowWalkError::None);
    // A procedure chosen by its bare name is called; the pseudo-code names it as drawn.
    EXPECT_EQ(t.Trace, (Lines{"    step(256);", "    delay_ms(100);", "    MOTEUR();",
                              "    step(512);", "    A=B+1;", "    C=D;", "    step(768);", "}"}));
    EXPECT_EQ(t.Algorithm[0], "      Appel de la proc\xe9"
                              "dure : delay_ms(100)  ");
    EXPECT_EQ(t.Algorithm[1], "      Appel de la proc\xe9"
                              "dure : MOTEUR  ");
    // Unlike an action slot, a calculation loses its blanks in the pseudo-code too.
    EXPECT_EQ(t.Algorithm[2], "      A=B+1");
    EXPECT_EQ(t.Algorithm[3], "      C=D");
}

TEST_F(TranslatorTest, FullLengthFieldsAreKeptWhole) {
    const std::string statement = "ABCDEFGHIJ=KLMNOPQRST+UVWXYZ12";      // 30 characters
    const std::string call = "AFFICHE(1234567890,1234567890,123456789)"; // 40 characters
    Put(0, 0, Begin);
    Put(0, 1, CalculationText({statement, "", "", ""}));
    Put(0, 2, ProcedureText(call));
    Put(0, 3, End);
    FlowchartPageText t = Run();
    // Nothing may be cut at the end of a field, and a call that already has its parentheses gets
    // only the semicolon.
    EXPECT_EQ(t.Code, (Lines{"    " + statement + ";", "    " + call + ";", "}"}));
}

TEST_F(TranslatorTest, TheFirstStartSymbolByColumnThenRowIsUsed) {
    Put(3, 0, Begin);
    Put(3, 1, Action("LATE=1"));
    Put(3, 2, End);
    Put(1, 10, Begin);
    Put(1, 11, Action("EARLY=1"));
    Put(1, 12, End);
    // Columns are searched from the left and each from the top, so (1, 5) comes before (1, 10),
    // and before (3, 0) in spite of its lower row. The order of drawing plays no part.
    Put(1, 5, Begin);
    Put(1, 6, Action("FIRST=1"));
    Put(1, 7, End);
    EXPECT_EQ(Run().Code, (Lines{"    FIRST=1;", "}"}));
}

TEST_F(TranslatorTest, AStartOnTheLastRowTranslatesNothingAndIsNoError) {
    Put(2, 39, Begin);
    FlowchartPageText t = Run();
    EXPECT_EQ(t.Error, FlowWalkError::None);
    EXPECT_FALSE(t.ReachedEnd);
    // The closing brace is written even though the end symbol was never met, so ReachedEnd is what
    // tells this page from a complete one.
    EXPECT_EQ(t.Code, (Lines{"}"}));
    EXPECT_TRUE(t.Algorithm.empty());
}

using Cells = std::vector<std::pair<FlowCell, std::string>>;

// An empty loop body whose return path goes up column 2 to the cells given.
Cells LoopGoingUp(const Cells& top) {
    Cells cells = {{{0, 0}, Begin},
                   {{0, 1}, W0},
                   {{0, 2}, LoopTestText("A", "((A==1))")},
                   {{1, 2}, FW},
                   {{2, 2}, F2}};
    cells.insert(cells.end(), top.begin(), top.end());
    return cells;
}

TEST_F(TranslatorTest, WalkErrors) {
    struct Case {
        const char* name;
        Cells cells;
        FlowWalkError error;
        // False when the result points at no cell to show, as when the walk has left the page at
        // column 20 or row 40, or has run out of iterations. The cell is then not compared.
        bool marked;
        FlowCell cell;
    };
    const std::string If = IfText("A", "((A==1))");
    const std::vector<Case> cases = {
        {"no start", {{{0, 1}, Action("A=1")}}, FlowWalkError::MissingBegin, false, {}},
        {"empty below the start", {{{2, 4}, Begin}}, FlowWalkError::Walk, true, {2, 5}},
        {"conditional without its right branch",
         {{{0, 0}, Begin}, {{0, 1}, If}, {{1, 1}, V}},
         FlowWalkError::Conditional,
         true,
         {1, 1}},
        {"conditional on the last column",
         {{{19, 0}, Begin}, {{19, 1}, If}},
         FlowWalkError::Conditional,
         false,
         {20, 1}},
        {"walking off the bottom",
         {{{0, 38}, Begin}, {{0, 39}, V}},
         FlowWalkError::Walk,
         false,
         {0, 40}},
        {"going up onto an action",
         LoopGoingUp({{{2, 1}, Action("A=1")}}),
         FlowWalkError::Walk,
         true,
         {2, 1}},
        {"arriving beside a junction on another symbol",
         LoopGoingUp({{{2, 1}, Bas}, {{1, 1}, V}}),
         FlowWalkError::Walk,
         true,
         {1, 1}},
        {"a join with no conditional open",
         {{{0, 0}, Begin}, {{0, 1}, J}},
         FlowWalkError::Walk,
         true,
         {0, 1}},
        {"a loop end with no loop open",
         {{{0, 0}, Begin}, {{0, 1}, FW}},
         FlowWalkError::Walk,
         true,
         {0, 1}},
        {"joins from the right pulling the indent below zero",
         {{{2, 0}, Begin}, {{1, 1}, J}, {{2, 1}, V}, {{1, 2}, V}, {{1, 3}, V}, {{0, 3}, J}},
         FlowWalkError::Walk,
         true,
         {1, 3}},
        {"a symbol the walk cannot leave",
         {{{0, 0}, Begin}, {{0, 1}, TextSymbolText({"x"})}},
         FlowWalkError::IterationLimit,
         false,
         {0, 1}},
    };
    for (const Case& k : cases) {
        // The cases share one document, so symbols left from the previous case would change the
        // path.
        ResetProjectDocument(doc);
        for (const auto& [cell, text] : k.cells)
            Put(cell.Col, cell.Row, text);
        FlowchartPageText t = Run(true);
        EXPECT_EQ(t.Error, k.error) << k.name;
        EXPECT_EQ(t.Marked, k.marked) << k.name;
        if (k.marked) {
            EXPECT_EQ(t.Cell, k.cell) << k.name;
        }
        EXPECT_TRUE(t.Code.empty() && t.Trace.empty() && t.Algorithm.empty()) << k.name;
    }
}

TEST_F(TranslatorTest, NestingDeeperThanTheStacksIsAWalkError) {
    // No branch is joined, so the conditionals pile up: twenty are accepted and the one on row 21
    // is refused. The case of twenty conditionals in the next test holds the other side of this
    // limit.
    Put(0, 0, Begin);
    for (int r = 1; r <= 21; ++r) {
        Put(0, r, IfText("A", "((A==1))"));
        Put(1, r, Bas);
    }
    FlowchartPageText t = Run();
    EXPECT_EQ(t.Error, FlowWalkError::Walk);
    EXPECT_EQ(t.Cell, (FlowCell{0, 21}));
}

// A structure still open when the walk comes to the end symbol would leave
// its braces unclosed: the walk fails on the symbol that opened it.
TEST_F(TranslatorTest, AStructureStillOpenAtTheEndIsAWalkErrorOnItsSymbol) {
    struct Case {
        const char* name;
        Cells cells;
        FlowCell cell;
    };
    const std::string If = IfText("A", "((A==1))");
    // Twenty conditionals just fit, so the walk does come to the end symbol on row 21. The error
    // then falls on the innermost one still open, at (0, 20).
    Cells nested = {{{0, 0}, Begin}, {{0, 21}, End}};
    for (int r = 1; r <= 20; ++r) {
        nested.push_back({{0, r}, If});
        nested.push_back({{1, r}, Bas});
    }
    // The cell expected is the one that opened the structure: the conditional itself, the test at
    // (0, 2) for a while and not its junction, and the first symbol, (0, 1), for a for group.
    const std::vector<Case> cases = {
        {"a then-branch running into the end",
         {{{0, 0}, Begin},
          {{0, 1}, If},
          {{1, 1}, Bas},
          {{0, 2}, Action("X=1")},
          {{0, 3}, End},
          {{1, 2}, Action("Y=1")},
          {{1, 3}, F2}},
         {0, 1}},
        {"a right branch running into the end",
         {{{0, 0}, Begin},
          {{0, 1}, If},
          {{1, 1}, Bas},
          {{0, 2}, Action("X=1")},
          {{0, 3}, J},
          {{1, 2}, Action("Y=1")},
          {{1, 3}, End}},
         {0, 1}},
        {"a loop body running into the end",
         {{{0, 0}, Begin},
          {{0, 1}, W0},
          {{0, 2}, LoopTestText("A", "((A==1))")},
          {{1, 2}, Action("B=1")},
          {{1, 3}, End}},
         {0, 2}},
        {"a for body running into the end",
         {{{0, 0}, Begin},
          {{0, 1}, "For1"},
          {{0, 2}, "For2"},
          {{0, 3}, *BuildForRecord(0, 10, "i")},
          {{1, 3}, "For4"},
          {{1, 4}, "For5"},
          {{1, 5}, Action("A=1")},
          {{1, 6}, End}},
         {0, 1}},
        {"twenty conditionals never joined", nested, {0, 20}},
    };
    for (const Case& k : cases) {
        ResetProjectDocument(doc);
        for (const auto& [cell, text] : k.cells)
            Put(cell.Col, cell.Row, text);
        FlowchartPageText t = Run(true);
        EXPECT_EQ(t.Error, FlowWalkError::Walk) << k.name;
        EXPECT_FALSE(t.ReachedEnd) << k.name;
        EXPECT_TRUE(t.Marked) << k.name;
        EXPECT_EQ(t.Cell, k.cell) << k.name;
        EXPECT_TRUE(t.Code.empty() && t.Trace.empty() && t.Algorithm.empty()) << k.name;
    }
}

TEST_F(TranslatorTest, TallPagesAndInterruptPages) {
    // Ten columns of eighty rows: row 45 of column 0 is the document line
    // that a page of twenty columns shows at column 1, row 5.
    factor = 2;
    Put(0, 44, Begin);
    Put(0, 45, Action("A=1"));
    Put(0, 46, End);
    FlowchartPageText tall = Run(true);
    // The number follows the cell as the page shows it: 45 * 256 = 11520 here, and 5 * 256 + 1 =
    // 1281 below for the same document line at column 1, row 5.
    EXPECT_EQ(tall.Trace, (Lines{"    A=1;", "    step(11520);", "}"}));
    factor = 1;
    EXPECT_EQ(Run(true).Trace, (Lines{"    A=1;", "    step(1281);", "}"}));
    // A conditional in the last of ten columns has no right branch.
    factor = 2;
    Put(9, 0, Begin);
    Put(9, 1, IfText("A", "((A==1))"));
    // The earlier start in column 0 would be found before the one in column 9, so it is erased to
    // let the walk reach the conditional.
    Put(0, 44, "");
    EXPECT_EQ(Run().Error, FlowWalkError::Conditional);
    // An interrupt page reads its own cells only.
    ResetProjectDocument(doc);
    factor = 1;
    page = 4;
    Put(0, 0, Begin);
    Put(0, 1, Action("RX=1"));
    Put(0, 2, End);
    EXPECT_EQ(Run().Code, (Lines{"    RX=1;", "}"}));
    page = 0;
    // The page drawn as number 4 must not lend its start symbol to the main page, which the reset
    // left empty.
    EXPECT_EQ(Run().Error, FlowWalkError::MissingBegin);
}

TEST_F(TranslatorTest, ThePseudoCodeSpeaksTheLanguageOfTheTable) {
    // Replaces the French words set by the fixture. The symbols stored in the cells stay the same,
    // so the language changes the pseudo-code and not the walk.
    words.Apply(Language::English);
    LoopUnderStart();
    Put(1, 2, F2);
    Put(1, 1, Bas);
    Put(0, 3, End);
    EXPECT_EQ(Run().Algorithm, (Lines{"      WHILE ((A==1))" + Sp(20), "         DO",
                                      "            NOTHING", "      END WHILE"}));
}

} // namespace
} // namespace quorvel
