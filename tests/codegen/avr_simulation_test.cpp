// A generated Grafcet runs on a simulated ATmega16 and evolves as drawn.
#include <gtest/gtest.h>

#include "codegen/avr_generator.h"
#include "test_project.h"
#include "tests/support/avr_build.h"
#include "tests/support/avr_simulation.h"

namespace quorvel {
namespace {

using testtools::AvrSimulation;

// Step 1 lights LED (PB0) until BP (PD4); step 2 runs MOT (PB1) until FC
// (PD5), and counts its activations in C1; step 3 waits 50 ms of its timer
// (five Timer0 overflows), then goes back to step 1.
TestProject Machine() {
    TestProject p("ATmega16");
    p.Output(9, "LED").Output(10, "MOT").Input(29, "BP").Input(30, "FC");
    p.InitialStep(0, 0, 1, {"LED"}).Transition(0, 1, "BP", "((BP))");
    p.Step(0, 2, 2, {"MOT", "C1++"}).Transition(0, 3, "FC", "((FC))");
    p.Step(0, 4, 3).Transition(0, 5, "TX3>5", "((TX3>5))").Jump(0, 6, 1);
    return p;
}

TEST(AvrSimulationTest, TheGrafcetEvolvesWithItsInputsAndSetsItsOutputs) {
    MonitoredTables tables;
    GeneratedTexts out = GenerateAvrSource(Machine().Read(), tables);
    ASSERT_FALSE(out.Stopped());
    auto build = testtools::BuildCodeVisionProgram(out.CodeText.ToText(), "ATmega16");
    ASSERT_TRUE(build.Ok) << build.Diagnostics;
    AvrSimulation sim(build.ElfPath, "atmega16", 4000000);
    ASSERT_TRUE(sim.Ok()) << sim.Error();
    sim.SetInput('D', 4, false);
    sim.SetInput('D', 5, false);

    ASSERT_TRUE(sim.RunMicroseconds(2000));
    EXPECT_TRUE(sim.Output('B', 0)) << "step 1 is active";
    EXPECT_FALSE(sim.Output('B', 1));

    sim.SetInput('D', 4, true);
    ASSERT_TRUE(sim.RunMicroseconds(2000));
    EXPECT_FALSE(sim.Output('B', 0));
    EXPECT_TRUE(sim.Output('B', 1)) << "BP leads to step 2";
    EXPECT_EQ(sim.Variable("C1", 2), 1u) << "the pulse action ran once";

    sim.SetInput('D', 4, false);
    sim.SetInput('D', 5, true);
    ASSERT_TRUE(sim.RunMicroseconds(2000));
    EXPECT_FALSE(sim.Output('B', 1)) << "FC leads to step 3";
    EXPECT_FALSE(sim.Output('B', 0));
    sim.SetInput('D', 5, false);

    // In simavr the first Timer0 overflow comes late (about 60 ms after the
    // start), the next ones every 10 ms: wait for the step, within bounds.
    ASSERT_TRUE(sim.RunUntil([&] { return sim.Output('B', 0); }, 4000000 / 1000 * 200));
    EXPECT_GE(sim.Cycles(), 4000000u / 1000 * 60) << "not before the timer ran out";
    ASSERT_TRUE(sim.RunMicroseconds(20000));
    EXPECT_EQ(sim.Variable("TX3", 2), 0u) << "an inactive step's timer is cleared";
    EXPECT_GT(sim.Variable("TX1", 2), 0u) << "the active step's timer counts";
    EXPECT_EQ(sim.Variable("C1", 2), 1u);
}

} // namespace
} // namespace quorvel

namespace quorvel {
namespace {

// Step 1 starts steps 2 and 3 together on GO (PD4); the convergence waits
// for both steps and for FIN (PD5), the receptivity under its bar.
TEST(AvrSimulationTest, AnAndConvergenceWaitsForItsTransition) {
    TestProject p("ATmega16");
    p.Output(9, "L1").Output(10, "A").Output(11, "B").Input(29, "GO").Input(30, "FIN");
    p.InitialStep(0, 0, 1, {"L1"}).Transition(0, 1, "GO", "((GO))").Cell(0, 2, "Et droite*");
    p.Cell(1, 2, "Et Bas gauche*").Step(0, 3, 2, {"A"}).Step(1, 3, 3, {"B"});
    p.Cell(0, 4, "Et droite*").Cell(1, 4, "Et Haut gauche*");
    p.Transition(0, 5, "FIN", "((FIN))").Jump(0, 6, 1);
    MonitoredTables tables;
    GeneratedTexts out = GenerateAvrSource(p.Read(), tables);
    ASSERT_FALSE(out.Stopped()) << out.Errors[0].Message;
    auto build = testtools::BuildCodeVisionProgram(out.CodeText.ToText(), "ATmega16");
    ASSERT_TRUE(build.Ok) << build.Diagnostics;
    AvrSimulation sim(build.ElfPath, "atmega16", 4000000);
    ASSERT_TRUE(sim.Ok()) << sim.Error();
    sim.SetInput('D', 4, false);
    sim.SetInput('D', 5, false);
    ASSERT_TRUE(sim.RunMicroseconds(2000));
    EXPECT_TRUE(sim.Output('B', 0));

    sim.SetInput('D', 4, true);
    ASSERT_TRUE(sim.RunMicroseconds(2000));
    sim.SetInput('D', 4, false);
    ASSERT_TRUE(sim.RunMicroseconds(2000));
    EXPECT_FALSE(sim.Output('B', 0));
    EXPECT_TRUE(sim.Output('B', 1)) << "both branches are active";
    EXPECT_TRUE(sim.Output('B', 2));

    sim.SetInput('D', 5, true);
    ASSERT_TRUE(sim.RunMicroseconds(2000));
    EXPECT_TRUE(sim.Output('B', 0)) << "FIN closes the convergence";
    EXPECT_FALSE(sim.Output('B', 1));
    EXPECT_FALSE(sim.Output('B', 2));
}

} // namespace
} // namespace quorvel
