/*
 * Draws small grafcet pages cell by cell in a TestProject and compares the diagnostics that the
 * structure check returns with an expected message and cell. Drawing calls take the column first
 * and then the row, and a fault may mark the neighbour that is missing instead of the cell that
 * needs it. The check has two stages which the tests keep apart: the numbered rules, then the
 * completeness checks of what the translation walks. The table-driven tests draw each case on a
 * fresh page, so no case sees another's cells.
 */
#include "codegen/grafcet_structure_check.h"

#include <gtest/gtest.h>

#include "test_project.h"

namespace quorvel {
namespace {

// French is the default because Fault builds French texts; a test of another language passes it
// here and spells out its own messages.
std::vector<Diagnostic> Check(TestProject& p, Language language = Language::French) {
    return CheckGrafcetStructure(p.doc, StandardTexts(language));
}

// Builds a whole diagnostic, since the comparisons cover message and position together. The suffix
// is either a rule number or a colon followed by words, and the second member is zero in every
// expected fault.
Diagnostic Fault(const std::string& suffix, int c, int r) {
    return {"Erreur Compilation" + suffix, 0, c, r};
}

TEST(GrafcetStructureCheckTest, AnEmptyPageAndADrawnSequencePass) {
    TestProject empty;
    EXPECT_TRUE(Check(empty).empty());
    TestProject p;
    // The initial step stands under an empty cell without breaking a rule, whereas an ordinary
    // step in that place breaks rule 2. The closing jump gives the last transition a cell below
    // it.
    p.InitialStep(0, 2, 1).Transition(0, 3, "a", "((a))").Step(0, 4, 2);
    p.Transition(0, 5, "b", "((b))").Jump(0, 6, 1);
    EXPECT_TRUE(Check(p).empty());
}

TEST(GrafcetStructureCheckTest, EachRuleMarksItsCellWithItsNumber) {
    // A lambda without captures converts to this plain function pointer, so each row can carry its
    // own drawing code.
    struct Case {
        const char* name;
        void (*draw)(TestProject&);
        std::vector<Diagnostic> expected;
    };
    // The literals are split after an escape such as \xb0 because a hex escape takes in every hex
    // digit that follows: "\xb02" would be read as one escape, not as a degree sign and a 2. The
    // same holds for \xe9 before an e or a c.
    const Case cases[] = {
        {"ordinary step under an empty cell (rule 2)",
         [](TestProject& p) { p.Step(3, 5, 2).Transition(3, 6, "a", "((a))"); },
         {Fault(" n\xb0"
                "2",
                3, 4)}},
        {"transition under an empty cell (rule 3)",
         [](TestProject& p) { p.Transition(2, 5, "a", "((a))").Step(2, 6, 2); },
         {Fault(" n\xb0"
                "3",
                2, 4)}},
        {"step above nothing (rule 4)",
         [](TestProject& p) { p.InitialStep(1, 3, 1); },
         {Fault(" n\xb0"
                "4",
                1, 4)}},
        {"line right with nothing right and below (rules 6 and 12)",
         [](TestProject& p) { p.Cell(4, 7, "Droite*"); },
         {Fault(" n\xb0"
                "6",
                5, 7),
          Fault(" n\xb0"
                "12",
                4, 8)}},
        {"step, line right and jump (rule 17 tested thirteenth)",
         [](TestProject& p) {
             // The cell at (1, 3) fills the place to the right of the line, which would otherwise
             // break rule 6 as well.
             p.InitialStep(0, 2, 1).Cell(0, 3, "Droite*").Jump(0, 4, 1).Cell(1, 3, "Bas*");
         },
         {Fault(" n\xb0"
                "17",
                0, 3)}},
        {"initial step too close below a cell (rule 18)",
         [](TestProject& p) {
             // One empty row, 11, lies between the cell at row 10 and the initial step at row 12,
             // and that still counts as too close.
             p.Cell(6, 10, "Action*").InitialStep(6, 12, 1).Transition(6, 13, "a", "((a))");
         },
         {{"Erreur Compilation n\xb0"
           "18: Etape initiale trop proche d'un autre grafcet",
           0, 6, 12}}},
    };
    for (const Case& c : cases) {
        TestProject p;
        c.draw(p);
        std::vector<Diagnostic> faults = Check(p);
        ASSERT_FALSE(faults.empty()) << c.name;
        // The first fault is the rule under test; the cases that expect two
        // show that one cell reports every rule it breaks, in order.
        faults.resize(std::min(faults.size(), c.expected.size()));
        // The resize takes the smaller of the two sizes, so it can only cut the list. If one fault
        // comes back where two are expected, the list stays short and this comparison fails.
        EXPECT_EQ(faults, c.expected) << c.name;
    }
}

// Both sequences begin with an ordinary step under an empty cell, which would mark (5, 0) and (0,
// 2). A scan by rows meets the first one first, while a scan by columns would report column 0. The
// size of one shows that the second sequence is not reported as well.
TEST(GrafcetStructureCheckTest, TheScanGoesRowByRowAndStopsAfterTheFirstFaultyCell) {
    TestProject p;
    p.Step(5, 1, 2).Transition(5, 2, "a", "((a))").Jump(5, 3, 2); // row 0 above it is faulty
    p.Step(0, 3, 3).Transition(0, 4, "a", "((a))").Jump(0, 5, 3); // row 2 of column 0
    std::vector<Diagnostic> faults = Check(p);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults[0].Column, 5);
    EXPECT_EQ(faults[0].Row, 0);
}

// A neighbour outside the page is an empty cell, never the next column's
// cell by line arithmetic; a fault on it marks the cell under test.
TEST(GrafcetStructureCheckTest, NeighboursOutsideThePageAreEmpty) {
    TestProject top; // nothing stands above a step in row 0
    top.Step(3, 0, 2).Transition(3, 1, "a", "((a))").Jump(3, 2, 2);
    EXPECT_TRUE(Check(top).empty());

    TestProject bottom; // nor below a step in row 39: the step itself is marked
    bottom.InitialStep(2, 39, 9);
    std::vector<Diagnostic> faults = Check(bottom);
    ASSERT_FALSE(faults.empty());
    // In the rule table a step at (1, 3) with nothing under it marks (1, 4). Here that cell would
    // be (2, 40), which the page does not have, so the mark falls back on (2, 39).
    EXPECT_EQ(faults[0], Fault(" n\xb0"
                               "4",
                               2, 39));

    TestProject right;
    // Column 19 is the last one, so the mark that a line at (4, 7) puts on (5, 7) stays on the
    // line itself here. The step at (19, 6) fills the place below, the lack of which is rule 12.
    right.Cell(19, 5, "Droite*").Step(19, 6, 2).Transition(19, 7, "a", "((a))");
    faults = Check(right);
    ASSERT_FALSE(faults.empty());
    EXPECT_EQ(faults[0], Fault(" n\xb0"
                               "6",
                               19, 5));
}

TEST(GrafcetStructureCheckTest, WhatTheTranslationWalksMustBeComplete) {
    struct Case {
        const char* name;
        void (*draw)(TestProject&);
        Diagnostic expected;
    };
    // Apart from the fault it is about, a drawing added here must satisfy the numbered rules, or
    // the expected fault is never reported.
    const Case cases[] = {
        {"step without a number",
         [](TestProject& p) {
             p.Cell(0, 0, "Etape*").Transition(0, 1, "a", "((a))").Jump(0, 2, 1);
         },
         Fault(": \xe9tape sans num\xe9ro", 0, 0)},
        {"step whose number field holds a letter, which no step bit can be named by",
         [](TestProject& p) {
             p.InitialStep(0, 0, 1).Transition(0, 1, "a", "((a))").Jump(0, 2, 1);
             std::string step(p.doc.Get(50));
             step[20] = 'a'; // columns 20 and 21: "1a"
             p.Cell(0, 0, step);
         },
         Fault(": \xe9tape sans num\xe9ro", 0, 0)},
        {"step whose number field holds a letter in its third column, which the evolution "
         "names the step by",
         [](TestProject& p) {
             // Overwrite counts columns from 1 as well: 22 is the place just after the two digits
             // of 12.
             p.InitialStep(0, 0, 12).Transition(0, 1, "a", "((a))").Jump(0, 2, 12);
             p.Overwrite(0, 0, 22, "x"); // columns 20 to 22: "12x"
         },
         Fault(": \xe9tape sans num\xe9ro", 0, 0)},
        {"step whose number has three digits, which the step bit is declared by the first two "
         "of",
         [](TestProject& p) {
             p.InitialStep(0, 0, 12).Transition(0, 1, "a", "((a))").Jump(0, 2, 12);
             p.Overwrite(0, 0, 20, "123");
         },
         Fault(": num\xe9ro d'\xe9tape de plus de deux chiffres", 0, 0)},
        {"jump to a step the page lacks, whose bit no step declares",
         [](TestProject& p) {
             p.InitialStep(0, 0, 1).Transition(0, 1, "a", "((a))").Jump(0, 2, 7);
         },
         Fault(": saut vers une \xe9tape absente de la page", 0, 2)},
        {"divergence bar left open",
         [](TestProject& p) {
             // The bar opens at (0, 2) and goes on through "Et Bas*", but no "Et Bas gauche*" ends
             // it. The mark goes on the cell where the bar opens, not on the last one drawn.
             p.InitialStep(0, 0, 1).Transition(0, 1, "a", "((a))").Cell(0, 2, "Et droite*");
             p.Step(0, 3, 2).Transition(0, 4, "b", "((b))").Jump(0, 5, 1);
             p.Cell(1, 2, "Et Bas*").Step(1, 3, 3).Transition(1, 4, "c", "((c))").Jump(1, 5, 1);
         },
         Fault(": barre ET non ferm\xe9"
               "e",
               0, 2)},
        {"transition without a condition",
         [](TestProject& p) { p.InitialStep(0, 0, 1).Transition(0, 1, "", "").Jump(0, 2, 1); },
         Fault(": transition sans r\xe9"
               "ceptivit\xe9",
               0, 1)},
        {"transition whose only term was left incomplete",
         [](TestProject& p) { p.InitialStep(0, 0, 1).Transition(0, 1, "", "(())").Jump(0, 2, 1); },
         Fault(": transition sans r\xe9"
               "ceptivit\xe9",
               0, 1)},
        {"transition whose two terms were left incomplete",
         [](TestProject& p) {
             // With no term filled in, the condition counts as missing. It counts as incomplete
             // only when some part of it has been filled in, as in the test of empty terms below.
             p.InitialStep(0, 0, 1).Transition(0, 1, "+", "(()||())").Jump(0, 2, 1);
         },
         Fault(": transition sans r\xe9"
               "ceptivit\xe9",
               0, 1)},
        {"convergence branch without a step above",
         [](TestProject& p) {
             // Column 1 has its end of the bar at row 1 but no step at (1, 0), so the branch has
             // nothing to add to the convergence test.
             p.Step(0, 0, 1).Cell(0, 1, "Et droite*").Cell(1, 1, "Et Haut gauche*");
             p.Transition(0, 2, "a", "((a))").Jump(0, 3, 1);
         },
         Fault(": branche ET sans \xe9tape", 1, 1)},
        {"convergence with nothing two rows below",
         [](TestProject& p) {
             // The bar lies in row 1, its transition belongs in row 2 and the step or jump it
             // leads to in row 3, hence the mark at (0, 3).
             p.Step(0, 0, 1).Cell(0, 1, "Et droite*").Step(1, 0, 2).Cell(1, 1, "Et Haut gauche*");
         },
         Fault(": ni \xe9tape ni saut sous la convergence ET", 0, 3)},
    };
    for (const Case& c : cases) {
        TestProject p;
        c.draw(p);
        std::vector<Diagnostic> faults = Check(p);
        // Searches the list instead of comparing it whole, so a drawing may cause further faults
        // beside the one named.
        EXPECT_NE(std::find(faults.begin(), faults.end(), c.expected), faults.end()) << c.name;
    }
}

// The numbered rules run over the whole page before the checks of the
// translation's walks, which come only when no numbered rule fired: a fault
// gets its number and one box.
TEST(GrafcetStructureCheckTest, TheNumberedRulesComeFirstWithOneBoxPerFault) {
    struct Case {
        const char* name;
        void (*draw)(TestProject&);
        std::vector<Diagnostic> expected;
    };
    const Case cases[] = {
        {"a bar ending in a line that leads nowhere (rule 16)",
         [](TestProject& p) {
             // The horizontal piece at (1, 2) needs a cell to its right, and the mark goes on that
             // empty place, (2, 2).
             p.InitialStep(0, 0, 1).Transition(0, 1, "a", "((a))").Cell(0, 2, "Et droite*");
             p.Step(0, 3, 2).Cell(1, 2, "Et horizontal*");
         },
         {Fault(" n\xb0"
                "14",
                2, 2)}},
        {"a divergence bar with nothing right of it (rule 17)",
         [](TestProject& p) {
             p.InitialStep(0, 0, 1).Transition(0, 1, "a", "((a))").Cell(0, 2, "Et droite*");
             p.Step(0, 3, 2).Transition(0, 4, "b", "((b))").Jump(0, 5, 1);
         },
         {Fault(" n\xb0"
                "15",
                1, 2)}},
        {"a convergence bar between two steps (rule 18)",
         [](TestProject& p) {
             p.Step(0, 0, 1).Cell(0, 1, "Et droite*").Step(0, 2, 2);
             p.Step(1, 0, 3).Cell(1, 1, "Et Haut gauche*");
         },
         {Fault(" n\xb0"
                "16",
                0, 1)}},
        {"a numbered fault further down the page than a walk fault",
         [](TestProject& p) {
             // The transition without a condition is in row 1, far above the line in row 30. Only
             // the numbered fault is expected, which shows that the whole page is scanned for
             // numbered rules before a walk fault may be reported.
             p.InitialStep(0, 0, 1).Transition(0, 1, "", "").Jump(0, 2, 1);
             p.Cell(4, 30, "Droite*").Step(4, 31, 5).Transition(4, 32, "a", "((a))");
         },
         {Fault(" n\xb0"
                "6",
                5, 30)}},
    };
    for (const Case& c : cases) {
        TestProject p;
        c.draw(p);
        EXPECT_EQ(Check(p), c.expected) << c.name;
    }
}

// A term left empty in the condition editor would leave "()" or an "&&"
// without its operand in the C test.
TEST(GrafcetStructureCheckTest, AConditionWithAnEmptyTermIsRefused) {
    // The flag tells whether the code is refused. The accepted ones mark the limits: the empty
    // parentheses of the call lire() are not an empty term, and a constant or a comparison is a
    // full one.
    const std::pair<const char*, bool> cases[] = {
        {"(((a)&&()))", true},          {"((&&(b)))", true},       {"(((a))||())", true},
        {"(()||((b)))", true},          {"(((a)&&&&(b)))", true},  {"(((a)&&)||((b)))", true},
        {"(((a)&&(b))||((c)))", false}, {"(((lire()>3)))", false}, {"((1))", false},
        {"(((X3==0)))", false}};
    for (const auto& [code, refused] : cases) {
        TestProject p;
        p.InitialStep(0, 0, 1).Transition(0, 1, "t", code).Jump(0, 2, 1);
        const std::vector<Diagnostic> expected{Fault(": r\xe9"
                                                     "ceptivit\xe9 incompl\xe8te",
                                                     0, 1)};
        EXPECT_EQ(Check(p), refused ? expected : std::vector<Diagnostic>{}) << code;
    }
}

TEST(GrafcetStructureCheckTest, MessagesFollowTheLanguage) {
    TestProject p;
    p.Cell(4, 7, "Droite*");
    EXPECT_EQ(Check(p, Language::English)[0].Message, "Compilation error n\xb0"
                                                      "6");
    TestProject three; // the step under the divergence bar is the cell at fault
    three.InitialStep(0, 0, 1).Transition(0, 1, "a", "((a))").Cell(0, 2, "Et droite*");
    three.Cell(1, 2, "Et Bas gauche*").Step(0, 3, 2).Step(1, 3, 3).Overwrite(1, 3, 20, "103");
    // Both branches are completed, so that the three-digit number is the only fault and the list
    // can be compared whole.
    for (int c : {0, 1})
        three.Transition(c, 4, "b", "((b))").Jump(c, 5, 1);
    const std::vector<Diagnostic> english{
        {"Compilation error: step number of more than two digits", 0, 1, 3}};
    EXPECT_EQ(Check(three, Language::English), english);
    EXPECT_EQ(Check(three, Language::Spanish)[0].Message,
              "Error de compilacion: n\xfamero de etapa de m\xe1s de dos cifras");
}

} // namespace
} // namespace quorvel
