// The generated AVR files build with a real compiler: each golden file, and
// one project using every part of the frame on each of the eight chips.
#include <algorithm>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "codegen/avr_generator.h"
#include "golden.h"
#include "test_project.h"
#include "tests/support/avr_build.h"
#include "tests/support/avr_dialect.h"

namespace quorvel {
namespace {

using testtools::BuildCodeVisionProgram;

std::string ReadGolden(const std::string& name) {
    std::ifstream file(GoldenPath(name), std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

TEST(AvrCompileTest, EveryGoldenProgramBuildsForItsChip) {
    const std::pair<const char*, const char*> goldens[] = {
        {"avr_single_sequence.c", "AT90S8535"}, {"avr_defines.c", "AT90S8535"},
        {"avr_actions.c", "AT90S8535"},         {"avr_fast_counters.c", "ATmega16"},
        {"avr_analogue.c", "ATmega16"},         {"avr_and_branches.c", "AT90S8535"},
        {"avr_choice.c", "AT90S8535"},          {"avr_user_routines.c", "AT90S8535"},
        {"avr_lcd_i2c_header.c", "AT90S8535"}};
    for (const auto& [name, chip] : goldens) {
        std::string text = ReadGolden(name);
        ASSERT_FALSE(text.empty()) << name;
        auto build = BuildCodeVisionProgram(text, chip);
        EXPECT_TRUE(build.Ok) << name << "\n" << build.Diagnostics;
    }
}

// Outputs and inputs on ports B and D (the AT90S2313 has no other), both
// fast counters, a converter channel where the chip has one, level and
// pulse actions, an activation routine, AND branches and a user function.
TestProject FullFrame(const std::string& chip) {
    TestProject p(chip);
    p.Output(9, "LED").Output(10, "MOT").Output(11, "V").Input(29, "BP").Input(30, "FC");
    p.Input(27, "CR1").Input(28, "CR2");
    if (chip != "AT90S2313" && chip != "AT90S8515" && chip != "ATmega8515") p.Input(1, "CAN0");
    p.config.PullUps = {true, true, true, true};
    p.config.RoutineNames[3] = "clignote";
    p.config.RoutineBodies[3] = {"void clignote(void)", "{", "LED=!LED;", "}"};
    p.InitialStep(0, 0, 1, {"I_CR1", "C1++"}).Transition(0, 1, "BP.CR1>3", "(((BP)&&(CR1>3)))");
    p.Cell(0, 2, "Et droite*").Cell(1, 2, "Et Bas gauche*");
    p.Step(0, 3, 2, {"LED", "CR1=0"}, "clignote()").Step(1, 3, 3, {"MOT", "C2--"});
    p.Cell(0, 4, "Et droite*").Cell(1, 4, "Et Haut gauche*");
    p.Transition(0, 5, "FC+TX2>100", "((FC)||(TX2>100))").Step(0, 6, 4, {"V", "I_CR2"});
    p.Transition(0, 7, "_FC", "((_FC))").Jump(0, 8, 1);
    return p;
}

TEST(AvrCompileTest, TheFullFrameBuildsForEachOfTheEightChips) {
    for (const std::string& chip : testtools::AvrChipNames()) {
        TestProject p = FullFrame(chip);
        MonitoredTables tables;
        GeneratedTexts out = GenerateAvrSource(p.Read(), tables);
        ASSERT_FALSE(out.Stopped()) << chip << ": " << out.Errors[0].Message;
        auto build = BuildCodeVisionProgram(out.CodeText.ToText(), chip);
        EXPECT_TRUE(build.Ok) << chip << "\n" << build.Diagnostics;
    }
}

// A number field that a file edited by hand holds with a blank before or
// inside the number is read without its blanks, everywhere the program
// names the step: the file builds, and the step timers and step positions
// the link reads carry the same names.
TEST(AvrCompileTest, AStepNumberHeldWithBlanksIsReadWithoutThem) {
    TestProject p = FullFrame("ATmega16");
    p.Overwrite(0, 3, 20, " 2 "); // step 2, under the divergence, with TX2 in a test
    p.Overwrite(1, 3, 20, "1 3"); // step 3 read as 13
    p.Overwrite(0, 6, 20, "  4"); // step 4, under the convergence
    p.Overwrite(0, 8, 21, " 1 "); // the jump to step 1
    p.Transition(0, 5, "FC+TX 2>100", "((FC)||(TX 2 >100))");
    MonitoredTables tables;
    GeneratedTexts out = GenerateAvrSource(p.Read(), tables);
    ASSERT_FALSE(out.Stopped()) << out.Errors[0].Message;
    const std::string text = out.CodeText.ToText();
    auto build = BuildCodeVisionProgram(text, "ATmega16");
    EXPECT_TRUE(build.Ok) << build.Diagnostics;
    EXPECT_NE(text.find("bit X1 ,X2 ,X4 ,X13;"), std::string::npos);
    EXPECT_NE(text.find("if (X13) TX13 ++;"), std::string::npos);
    const std::vector<std::string> names = tables.Names();
    EXPECT_NE(std::find(names.begin(), names.end(), "TX13 "), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "TX4  "), names.end());
    using Position = std::pair<int, int>;
    EXPECT_EQ(Position(tables.StepColumn[13], tables.StepRow[13]), Position(1, 3));
    EXPECT_EQ(Position(tables.StepColumn[4], tables.StepRow[4]), Position(0, 6));
}

// The step bits are declared by the first two characters of each step's
// number and the evolution names them by all three, and a jump sets the bit
// its target names: a step "123" of a loaded file (X12 declared, X123 set),
// or a jump to a step that is not on the page (deleted after the jump was
// drawn), would give a program that no compiler builds. Each is refused,
// marked on its cell, and nothing is written; two digits build as drawn.
TEST(AvrCompileTest, StepNumbersNoStepBitIsDeclaredForAreRefused) {
    struct Case {
        const char* name;
        void (*edit)(TestProject&);
        Diagnostic refused;
    };
    const Case cases[] = {
        {"a step of three digits under the divergence",
         [](TestProject& p) { p.Overwrite(1, 3, 20, "123"); },
         {"Erreur Compilation: num\xe9ro d'\xe9tape de plus de deux chiffres", 0, 1, 3}},
        {"a jump to step 123",
         [](TestProject& p) { p.Jump(0, 8, 123); },
         {"Erreur Compilation: saut vers une \xe9tape absente de la page", 0, 0, 8}},
        {"a jump to step 50, which the page lacks",
         [](TestProject& p) { p.Jump(0, 8, 50); },
         {"Erreur Compilation: saut vers une \xe9tape absente de la page", 0, 0, 8}},
        {"a jump to step 01, which names another bit than step 1",
         [](TestProject& p) { p.Overwrite(0, 8, 21, "01"); },
         {"Erreur Compilation: saut vers une \xe9tape absente de la page", 0, 0, 8}},
    };
    for (const Case& c : cases) {
        TestProject p = FullFrame("ATmega16");
        c.edit(p);
        MonitoredTables tables;
        GeneratedTexts out = GenerateAvrSource(p.Read(), tables);
        EXPECT_EQ(out.Errors, std::vector<Diagnostic>{c.refused}) << c.name;
        EXPECT_TRUE(out.CodeText.Lines().empty()) << c.name;
        EXPECT_TRUE(out.TraceCodeText.Lines().empty()) << c.name;
    }

    TestProject p = FullFrame("ATmega16");
    p.Overwrite(1, 3, 20, "96 ");
    MonitoredTables tables;
    GeneratedTexts out = GenerateAvrSource(p.Read(), tables);
    ASSERT_FALSE(out.Stopped()) << out.Errors[0].Message;
    auto build = BuildCodeVisionProgram(out.CodeText.ToText(), "ATmega16");
    EXPECT_TRUE(build.Ok) << build.Diagnostics;
}

} // namespace
} // namespace quorvel
