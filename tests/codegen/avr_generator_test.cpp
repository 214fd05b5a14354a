#include "codegen/avr_frame.h"
#include "codegen/avr_generator.h"

#include <gtest/gtest.h>

#include "golden.h"
#include "test_project.h"

namespace quorvel {
namespace {

GeneratedTexts Generate(const GeneratorInput& in, MonitoredTables* tables = nullptr) {
    MonitoredTables own;
    return GenerateAvrSource(in, tables ? *tables : own);
}

void ExpectGoldenProgram(const std::string& name, const GeneratorInput& in) {
    GeneratedTexts out = Generate(in);
    ASSERT_FALSE(out.Stopped()) << out.Errors[0].Message;
    ExpectGolden(name, out.CodeText);
}

// Step 1, then step 2, then back to step 1 by a jump.
TestProject SingleSequence(std::string chip = "AT90S8535") {
    TestProject p(std::move(chip));
    p.Output(9, "LED").Output(10, "MOTEUR").Input(17, "BP").Input(18, "FC");
    p.InitialStep(0, 0, 1, {"LED"}).Transition(0, 1, "BP", "((BP))");
    p.Step(0, 2, 2, {"MOTEUR", "C1++"}).Transition(0, 3, "FC", "((FC))").Jump(0, 4, 1);
    return p;
}

TEST(AvrGeneratorTest, StepBitsTimersCountersAndOneSequence) {
    ExpectGoldenProgram("avr_single_sequence.c", SingleSequence().Read());
}

// Names of one to six letters on four ports; an input named CR1 or CAN3
// gets no define, an output named CR1 does.
TEST(AvrGeneratorTest, DefinesPadTheirNamesToColumnTwenty) {
    TestProject p;
    p.Output(1, "A").Output(12, "LAMP").Output(24, "MOTEUR").Output(30, "CR1");
    p.Input(17, "B").Input(26, "BOUTON").Input(4, "CAN3").Input(28, "CR2");
    p.InitialStep(0, 0, 1, {"LAMP"}).Transition(0, 1, "B", "((B))").Jump(0, 2, 1);
    ExpectGoldenProgram("avr_defines.c", p.Read());
}

// Level actions from two steps (and twice from one), an activation
// statement calling a user procedure, and a pulse action of two steps.
TEST(AvrGeneratorTest, LevelPulseAndActivationActions) {
    TestProject p;
    p.config.RoutineNames[3] = "init_moteur";
    p.config.RoutineBodies[3] = {"void init_moteur(void)", "{", "C3=0;", "}"};
    p.Output(9, "LED").Input(17, "BP");
    p.InitialStep(0, 0, 1, {"LED", "C2++"}).Transition(0, 1, "BP", "((BP))");
    p.Step(0, 2, 2, {"", "", "", ""}, "init_moteur()").Transition(0, 3, "_BP", "((!BP))");
    p.Step(0, 4, 3, {"LED", "C2++", "LED"}).Transition(0, 5, "BP", "((BP))").Jump(0, 6, 1);
    ExpectGoldenProgram("avr_actions.c", p.Read());
}

TEST(AvrGeneratorTest, FastCountersOnBothInterruptPins) {
    TestProject p("ATmega16");
    p.Output(9, "LED").Input(27, "CR1").Input(28, "CR2");
    p.InitialStep(0, 0, 1, {"I_CR1", "I_CR2"}).Transition(0, 1, "CR1>10", "((CR1>10))");
    p.Step(0, 2, 2, {"LED", "CR1=0"}).Transition(0, 3, "CR2>5", "((CR2>5))").Jump(0, 4, 1);
    ExpectGoldenProgram("avr_fast_counters.c", p.Read());
}

TEST(AvrGeneratorTest, AnalogueInputsWithPullUpsOnPortA) {
    TestProject p("ATmega16");
    p.Input(1, "CAN0").Input(4, "CAN3").Input(5, "BP").Output(9, "LED");
    p.config.PullUps = {true, true, false, false};
    p.InitialStep(0, 0, 1).Transition(0, 1, "CAN0>512", "((CAN0>512))");
    p.Step(0, 2, 2, {"LED"}).Transition(0, 3, "CAN3<100", "((CAN3<100))").Jump(0, 4, 1);
    ExpectGoldenProgram("avr_analogue.c", p.Read());
}

// Step 1 activates steps 2 and 3 together; both end in one transition back
// to step 1, whose receptivity joins the convergence test.
TEST(AvrGeneratorTest, AndDivergenceAndConvergence) {
    TestProject p;
    p.Output(9, "A").Output(10, "B");
    p.InitialStep(0, 0, 1).Transition(0, 1, "go", "((go))").Cell(0, 2, "Et droite*");
    p.Cell(1, 2, "Et Bas gauche*").Step(0, 3, 2, {"A"}).Step(1, 3, 3, {"B"});
    p.Cell(0, 4, "Et droite*").Cell(1, 4, "Et Haut gauche*");
    p.Transition(0, 5, "fin", "((fin))").Jump(0, 6, 1);
    p.Input(17, "go").Input(18, "fin");
    ExpectGoldenProgram("avr_and_branches.c", p.Read());
}

// Step 1 goes on to step 2 with a, or to step 3 with b.
TEST(AvrGeneratorTest, AChoiceBetweenTwoSequences) {
    TestProject p;
    p.Input(17, "a").Input(18, "b").Input(19, "c").Input(20, "d");
    p.InitialStep(0, 0, 1).Cell(0, 1, "Droite*").Transition(0, 2, "a", "((a))");
    p.Step(0, 3, 2).Transition(0, 4, "c", "((c))").Jump(0, 5, 1);
    p.Cell(1, 1, "Bas gauche*").Transition(1, 2, "b", "((b))");
    p.Step(1, 3, 3).Transition(1, 4, "d", "((d))").Jump(1, 5, 1);
    ExpectGoldenProgram("avr_choice.c", p.Read());
}

// A function with its body, and a procedure whose body is empty: it still
// gives its first line and the separator.
TEST(AvrGeneratorTest, UserRoutinesAndLibraryHeader) {
    TestProject p = SingleSequence();
    p.config.Library = "math.h";
    p.config.RoutineNames[0] = "twice";
    p.config.RoutineBodies[0] = {
        "unsigned short twice(unsigned short v)", "{", "return 2*v;", "}", "", ""};
    p.config.RoutineNames[4] = "vide";
    ExpectGoldenProgram("avr_user_routines.c", p.Read());
}

// The LCD and I2C set-up of the header, with a bit box left on its prompt.
TEST(AvrGeneratorTest, LcdAndI2cHeader) {
    TestProject p = SingleSequence();
    GeneratorInput in = p.Read();
    PeripheralChoices& peripherals = in.Peripherals;
    peripherals.Lcd = true;
    peripherals.LcdPort = {3, "PORTC"};
    peripherals.I2c = true;
    peripherals.I2cPort = {4, "PORTD"};
    peripherals.I2cSda = {1, "Bit 0"};
    peripherals.I2cScl = {0, "Cliquez ici"};
    GeneratedTexts out = Generate(in);
    ExpectGolden("avr_lcd_i2c_header.c", out.CodeText);
    EXPECT_EQ(out.TraceCodeText.Get(7), "#include <lcd.h>");
    EXPECT_EQ(out.AlgorithmText.Lines(),
              (std::vector<std::string>{"Algorithme : ", "Choix du microcontrolleur : AT90S8535",
                                        "D\xe9"
                                        "claration des diff\xe9rentes biblioth\xe9ques",
                                        ""}));
}

// The lines that depend on the chip, for the eight chips: include, ports,
// converter registers, interrupt masks.
TEST(AvrGeneratorTest, FrameLinesOfTheEightChips) {
    LineBuffer all;
    for (const char* chip : {"AT90S2313", "AT90S8515", "AT90S8535", "ATmega16", "ATmega32",
                             "ATmega323", "ATmega8515", "ATmega8535"}) {
        TestProject p(chip);
        p.Output(9, "LED").Input(27, "CR1");
        p.config.PullUps = {true, true, true, true};
        const bool converter = std::string(chip) != "AT90S2313" &&
                               std::string(chip) != "AT90S8515" &&
                               std::string(chip) != "ATmega8515";
        if (converter) p.Input(2, "CAN1");
        p.InitialStep(0, 0, 1, {"LED"}).Transition(0, 1, "CR1>3", "((CR1>3))").Jump(0, 2, 1);
        GeneratedTexts out = Generate(p.Read());
        all.Append(std::string("// ---- ") + chip);
        for (const std::string& line : out.CodeText.Lines())
            all.Append(line);
    }
    ExpectGolden("avr_chip_frames.c", all);
}

TEST(AvrGeneratorTest, WithoutStepsThereAreNoEmptyDeclarations) {
    TestProject p;
    p.Output(9, "LED");
    GeneratedTexts out = Generate(p.Read());
    for (const std::string& line : out.CodeText.Lines()) {
        EXPECT_NE(line.rfind("bit ;", 0), 0u);
        EXPECT_NE(line.rfind("unsigned short ;", 0), 0u);
    }
    EXPECT_EQ(out.CodeText.Get(out.CodeText.Count() - 1), "}");
}

TEST(AvrGeneratorTest, AStructureFaultLeavesNoTextToSave) {
    TestProject p = SingleSequence();
    p.Cell(4, 7, "Droite*");
    GeneratedTexts out = Generate(p.Read());
    ASSERT_EQ(out.Errors.size(), 2u);
    EXPECT_TRUE(out.CodeText.Lines().empty());
    EXPECT_TRUE(out.TraceCodeText.Lines().empty());
}

TEST(AvrGeneratorTest, EveryGenerationFillsTheMonitoredTables) {
    TestProject p = SingleSequence("ATmega16");
    p.Input(1, "CAN0");
    MonitoredTables tables;
    tables.MonitoredNameTable[40] = "stale";
    Generate(p.Read(), &tables);
    EXPECT_EQ(tables.Names(), (std::vector<std::string>{"C1", "C2", "C3", "C4", "C5", "C6", "TX1  ",
                                                        "TX2  ", "CAN0"}));
    EXPECT_EQ(tables.StepRow[2], 2);
}

} // namespace
} // namespace quorvel

namespace quorvel {
namespace {

// Six counters and 90 step timers need more than the 80 slots: the names
// past slot 80 are not monitored, and the generation says so once.
TEST(AvrGeneratorTest, NamesPastTheLastSlotGiveOneWarning) {
    TestProject p;
    for (int n = 1; n <= 90; ++n) {
        const int c = (n - 1) / 19, r = 2 * ((n - 1) % 19);
        n % 19 == 1 ? p.InitialStep(c, r, n) : p.Step(c, r, n);
        p.Transition(c, r + 1, "a", "((a))");
        if (n % 19 == 0 || n == 90) p.Jump(c, r + 2, n - (n - 1) % 19);
    }
    p.Input(17, "a");
    MonitoredTables tables;
    GeneratedTexts out = Generate(p.Read(), &tables);
    ASSERT_FALSE(out.Stopped()) << out.Errors[0].Message;
    EXPECT_EQ(tables.Names().size(), 80u);
    ASSERT_EQ(out.Warnings.size(), 1u);
    EXPECT_NE(out.Warnings[0].find("80"), std::string::npos);
}

TEST(AvrGeneratorTest, CommentsFollowTheLanguage) {
    GeneratedTexts out = Generate(SingleSequence().Read(StandardTexts(Language::English)));
    const auto& lines = out.CodeText.Lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "//Outputs definition"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "//Management of the Grafcet movement"),
              lines.end());
}

} // namespace
} // namespace quorvel

namespace quorvel {
namespace {

// The 20 MHz clock has no reload: Timer0 then overflows every 256 counts,
// and neither its routine nor init() writes a TCNT0 line.
TEST(AvrGeneratorTest, AClockWithoutReloadWritesNoReloadLine) {
    TestProject p = SingleSequence();
    p.config.ClockIndex = 16;
    GeneratedTexts out = Generate(p.Read());
    for (const std::string& line : out.CodeText.Lines())
        EXPECT_EQ(line.find("TCNT0"), std::string::npos) << line;
    const auto& lines = out.CodeText.Lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), " TCCR0 = 0x05;"), lines.end());
}

// The debug link is refused where its timer is the one the PWM outputs hold.
TEST(AvrDebugLink, IsRefusedWhereThePwmOutputsHoldItsTimer) {
    struct Case {
        const char* Chip;
        bool Pwm1, Pwm2, Refused;
    };
    const Case cases[] = {
        {"AT90S2313", true, false, true},  {"AT90S8515", false, true, true},
        {"ATmega8515", true, false, true}, {"ATmega16", true, true, false},
        {"AT90S8535", true, false, false}, {"AT90S8515", false, false, false},
    };
    for (const Case& c : cases) {
        PeripheralChoices p;
        p.Pwm1 = c.Pwm1;
        p.Pwm2 = c.Pwm2;
        EXPECT_EQ(AvrDebugLinkRefused(c.Chip, p), c.Refused) << c.Chip;
    }
}

} // namespace
} // namespace quorvel
