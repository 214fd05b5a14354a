/*
 * Builds small projects with TestProject, reads each back as a GeneratorInput and checks the
 * values the code generators work from. The Grafcet case covers chip, clock, counts and name
 * lists; the flowchart case covers peripheral settings. Pins and configuration must be set before
 * Read, which takes the snapshot under test.
 */
#include "codegen/generator_input.h"

#include <gtest/gtest.h>

#include "test_project.h"

namespace quorvel {
namespace {

using Items = std::vector<std::string>;

TEST(GeneratorInputTest, ADocumentGivesTheVocabularyAndConfigurationOfItsLoader) {
    TestProject p("ATmega16");
    // CR1 and CAN2 are declared as inputs but surface as FastCounter1Avr and Analogue[2], so
    // InputCount stays at 1 for BP alone.
    p.Output(9, "LED").Output(10, "MOT").Input(17, "BP").Input(27, "CR1").Input(3, "CAN2");
    p.config.PullUps = {false, true, false, false};
    p.config.ClockIndex = 11;
    p.InitialStep(0, 0, 1).Step(0, 2, 10).Step(0, 4, 2);
    GeneratorInput in = p.Read();
    EXPECT_EQ(in.ProjectKind, 1);
    EXPECT_EQ(in.HeaderChip(), "ATmega16");
    EXPECT_EQ(in.Project.Chip, "ATmega16");
    EXPECT_EQ(in.Project.ClockIndex, 11);
    EXPECT_EQ(in.Peripherals.CpuClockHz, 8000000);
    EXPECT_TRUE(in.Project.FastCounter1Avr);
    EXPECT_FALSE(in.Project.FastCounter2Avr);
    EXPECT_TRUE(in.Project.Analogue[2]);
    EXPECT_TRUE(in.Project.PullUps[1]);
    EXPECT_EQ(in.OutputCount, 2);
    EXPECT_EQ(in.InputCount, 1);
    EXPECT_EQ(in.StepCount, 3);
    // ASSERT stops the test here on a short list, before the indexing below could run past its
    // end.
    ASSERT_GE(in.Lists.Actions.size(), 3u);
    EXPECT_EQ(in.Lists.Actions[0], "LED");
    EXPECT_EQ(in.Lists.Actions[1], "MOT");
    // Names are space-padded to five characters, so steps 1 and 10 give "TX1  " and "TX10 ".
    EXPECT_EQ(in.Lists.Timers, (Items{"TX1  ", "TX10 ", "TX2  "}));
    EXPECT_EQ(in.Text(MsgCompilationError), "Erreur Compilation");
}

// A flowchart keeps its peripherals in the document; a Grafcet's stay in the
// dialog, so that its tests set them on the input.
TEST(GeneratorInputTest, FlowchartPeripheralListsShowTheTextsTheGeneratorsCompare) {
    TestProject p("AT90S8535", false);
    p.config.Options[4] = true; // I2C on PORTC, SDA bit 1, SCL bit 2
    // Bit indexes are one above the bit they select: 2 reads back as "Bit 1" and 3 as "Bit 2".
    p.config.OptionIndexes[4] = {3, 2, 3};
    p.config.Options[5] = true; // PWM1
    GeneratorInput in = p.Read();
    EXPECT_TRUE(in.Peripherals.I2c);
    EXPECT_EQ(in.Peripherals.I2cPort.Text, "PORTC");
    EXPECT_EQ(in.Peripherals.I2cSda.Text, "Bit 1");
    EXPECT_EQ(in.Peripherals.I2cScl.Text, "Bit 2");
    EXPECT_TRUE(in.Peripherals.Pwm1);
    EXPECT_FALSE(in.Peripherals.Pwm2);
    EXPECT_EQ(in.ProjectKind, 2);
}

} // namespace
} // namespace quorvel
