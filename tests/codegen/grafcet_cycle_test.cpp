#include "codegen/grafcet_cycle.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "document/columns.h"
#include "test_project.h"

namespace quorvel {
namespace {

// The receptivity field as the table holds it, read without its padding.
std::string Receptivity(const std::string& field) {
    return WithoutBlanks(field);
}

TEST(GrafcetCycleTest, TheWorkTableOfASingleSequence) {
    TestProject p;
    p.InitialStep(0, 0, 1).Transition(0, 1, "a", "((a))").Step(0, 2, 2);
    p.Transition(0, 3, "b", "((b))").Jump(0, 4, 1);
    CycleWorkTable t = BuildCycleWorkTable(p.doc);
    EXPECT_EQ(t[0][0], "1  ");
    EXPECT_EQ(Receptivity(t[0][1]), "((a))");
    EXPECT_EQ(t[0][2], "2  ");
    EXPECT_EQ(Receptivity(t[0][3]), "((b))");
    EXPECT_EQ(t[0][4], "1  ");
    EXPECT_TRUE(t[1][0].empty());
}

// Pass 1 closes every single gap; a gap of two rows is left to pass 2,
// which moves an odd row up to the even one before it.
TEST(GrafcetCycleTest, SingleGapsCloseAndOddRowsAlign) {
    TestProject p;
    p.Step(0, 0, 1).Transition(0, 2, "a", "((a))").Step(0, 4, 2); // two single gaps
    p.Step(1, 0, 3).Transition(1, 3, "b", "((b))");               // a gap of two rows
    CycleWorkTable t = BuildCycleWorkTable(p.doc);
    EXPECT_EQ(t[0][0], "1  ");
    EXPECT_EQ(Receptivity(t[0][1]), "((a))");
    EXPECT_EQ(t[0][2], "2  ");
    EXPECT_EQ(t[1][0], "3  ");
    EXPECT_TRUE(t[1][1].empty());
    EXPECT_EQ(Receptivity(t[1][2]), "((b))");
}

// A transition next to an AND bar never enters the table.
TEST(GrafcetCycleTest, TransitionsAtAnAndBarStayOutOfTheTable) {
    TestProject p;
    p.InitialStep(0, 0, 1).Transition(0, 1, "a", "((a))").Cell(0, 2, "Et droite*");
    CycleWorkTable t = BuildCycleWorkTable(p.doc);
    EXPECT_EQ(t[0][0], "1  ");
    EXPECT_TRUE(t[0][1].empty());
}

// A C form that fills its 60 characters keeps its last one.
TEST(GrafcetCycleTest, AFullReceptivityKeepsItsLastCharacter) {
    std::string code = "((" + std::string(56, 'x') + "))";
    TestProject p;
    p.InitialStep(0, 0, 1).Transition(0, 1, "x", code).Jump(0, 2, 1);
    LineBuffer out;
    TranslateGrafcetCycle(p.Read(), AvrCycleForms(), out);
    EXPECT_EQ(out.Get(out.Count() - 4), "if ((X1  ) && " + code + ")");
}

// Only a statement that starts at its column is run when its step becomes
// active; one that starts with a blank is no statement.
TEST(GrafcetCycleTest, AnActivationStatementStartsAtItsColumn) {
    TestProject p;
    p.InitialStep(0, 0, 1, {}, " C5=0").Transition(0, 1, "a", "((a))");
    p.Step(0, 2, 2, {}, "C6=0").Transition(0, 3, "b", "((b))").Jump(0, 4, 1);
    LineBuffer out;
    TranslateGrafcetCycle(p.Read(), AvrCycleForms(), out);
    std::vector<std::string> activations;
    for (const std::string& line : out.Lines())
        if (line.rfind("if ((PX", 0) == 0 || line.find("C5=0") != std::string::npos ||
            line.find("C6=0") != std::string::npos)
            activations.push_back(line);
    EXPECT_EQ(activations,
              (std::vector<std::string>{"if ((PX2 ==0) && (X2 ==1))", "   C6=0           ;"}));
}

// The middle branches of an AND bar: "Et Bas*" activates its step with the
// others, "Et Haut*" adds its step to the convergence test.
TEST(GrafcetCycleTest, AnAndBarOfThreeBranches) {
    TestProject p;
    p.InitialStep(0, 0, 1).Transition(0, 1, "go", "((go))").Cell(0, 2, "Et droite*");
    p.Cell(1, 2, "Et Bas*").Cell(2, 2, "Et Bas gauche*");
    p.Step(0, 3, 2).Step(1, 3, 3).Step(2, 3, 4);
    p.Cell(0, 4, "Et droite*").Cell(1, 4, "Et Haut*").Cell(2, 4, "Et Haut gauche*");
    p.Transition(0, 5, "fin", "((fin))").Step(0, 6, 5);
    LineBuffer out;
    TranslateGrafcetCycle(p.Read(), AvrCycleForms(), out);
    const std::vector<std::string>& lines = out.Lines();
    auto evolution =
        std::find(lines.begin(), lines.end(), "//Gestion de l'\xe9volution du grafcet");
    ASSERT_NE(evolution, lines.end());
    EXPECT_EQ(
        std::vector<std::string>(evolution + 1, evolution + 5),
        (std::vector<std::string>{"if ((X1  ) && ((go)))", "   {X1  =0; X2  =1; X3  =1; X4  =1;}",
                                  "if ((X2  ) && (X3  ) && (X4  ) && ((fin)))",
                                  "   {X2  =0; X3  =0; X4  =0; X5  =1;}"}));
}

TEST(GrafcetCycleTest, ThePicFormsDifferInTheLevelTestAndTheLoopComment) {
    TestProject p("PIC16F877", true);
    p.Output(9, "LED");
    p.InitialStep(0, 0, 1, {"LED"}).Transition(0, 1, "a", "((a))");
    p.Step(0, 2, 3, {"LED"}).Transition(0, 3, "b", "((b))").Jump(0, 4, 1);
    LineBuffer out;
    TranslateGrafcetCycle(p.Read(StandardTexts(Language::English)), PicCycleForms(), out);
    EXPECT_EQ(out.Get(2), "//Mise \xe0 un des sorties en fonction des \xe9tapes");
    EXPECT_EQ(out.Get(4), "if ((X1 )||(X3 ))");
    EXPECT_EQ(out.Get(5), "   LED   =1;");
}

} // namespace
} // namespace quorvel
