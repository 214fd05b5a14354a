// A generated Grafcet runs on a simulated ATmega16 and evolves as drawn.
#include <memory>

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
    // The test reads the counter C1 in memory, where an optimising build
    // need never store it (no interrupt routine shares it): built as a
    // compiler that keeps every variable in memory.
    testtools::AvrBuildOptions inMemory;
    inMemory.Optimisation = "-O0";
    auto build = testtools::BuildCodeVisionProgram(out.CodeText.ToText(), "ATmega16", inMemory);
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

namespace quorvel {
namespace {

// The project generated, built and loaded on a simulated ATmega16 at
// 4 MHz; nothing when one of these fails (the failure is reported).
std::unique_ptr<AvrSimulation> RunOnAtmega16(TestProject& p) {
    MonitoredTables tables;
    GeneratedTexts out = GenerateAvrSource(p.Read(), tables);
    if (out.Stopped()) {
        ADD_FAILURE() << out.Errors[0].Message;
        return nullptr;
    }
    auto build = testtools::BuildCodeVisionProgram(out.CodeText.ToText(), "ATmega16");
    if (!build.Ok) {
        ADD_FAILURE() << build.Diagnostics;
        return nullptr;
    }
    auto sim = std::make_unique<AvrSimulation>(build.ElfPath, "atmega16", 4000000);
    if (!sim->Ok()) {
        ADD_FAILURE() << sim->Error();
        return nullptr;
    }
    return sim;
}

// Step 1 goes on to step 2 with A (PD4) or to step 3 with B (PD5); both
// branches meet again in step 4 (C from step 2, D from step 3), which goes
// back to step 1 with E. Each step lights its own output on port B.
TEST(AvrSimulationTest, AChoiceFollowsTheInputThatIsTrueAndTheBranchesMeetAgain) {
    TestProject p("ATmega16");
    p.Output(9, "L1").Output(10, "L2").Output(11, "L3").Output(12, "L4");
    p.Input(29, "A").Input(30, "B").Input(31, "C").Input(32, "D").Input(20, "E");
    p.InitialStep(0, 0, 1, {"L1"}).Cell(0, 1, "Droite*").Transition(0, 2, "A", "((A))");
    p.Step(0, 3, 2, {"L2"}).Transition(0, 4, "C", "((C))").Cell(0, 5, "Droite*");
    p.Step(0, 6, 4, {"L4"}).Transition(0, 7, "E", "((E))").Jump(0, 8, 1);
    p.Cell(1, 1, "Bas gauche*").Transition(1, 2, "B", "((B))").Step(1, 3, 3, {"L3"});
    p.Transition(1, 4, "D", "((D))").Cell(1, 5, "Haut gauche*");
    std::unique_ptr<AvrSimulation> run = RunOnAtmega16(p);
    ASSERT_TRUE(run);
    AvrSimulation& sim = *run;
    for (int bit = 4; bit <= 7; ++bit)
        sim.SetInput('D', bit, false);
    sim.SetInput('C', 3, false);
    auto lit = [&] {
        std::string steps;
        for (int bit = 0; bit < 4; ++bit)
            if (sim.Output('B', bit)) steps += std::to_string(bit + 1);
        return steps;
    };
    auto press = [&](char port, int bit) {
        sim.SetInput(port, bit, true);
        EXPECT_TRUE(sim.RunMicroseconds(1000));
        sim.SetInput(port, bit, false);
        EXPECT_TRUE(sim.RunMicroseconds(1000));
    };
    ASSERT_TRUE(sim.RunMicroseconds(2000));
    EXPECT_EQ(lit(), "1");

    press('D', 6); // C: no effect while step 2 is not active
    EXPECT_EQ(lit(), "1");
    press('D', 5); // B takes the right-hand branch
    EXPECT_EQ(lit(), "3");
    press('D', 4); // A belongs to the other branch
    EXPECT_EQ(lit(), "3");
    press('D', 7); // D closes the right-hand branch into step 4
    EXPECT_EQ(lit(), "4");
    press('C', 3); // E: back to step 1
    EXPECT_EQ(lit(), "1");

    press('D', 4); // A takes the left-hand branch
    EXPECT_EQ(lit(), "2");
    press('D', 7); // D belongs to the other branch
    EXPECT_EQ(lit(), "2");
    press('D', 6);
    EXPECT_EQ(lit(), "4");
}

// Each press of BP (PD4) activates step 2, which counts its activations in
// C1 (pulse action) and calls the user procedure sonner(), which counts in
// C6 (activation statement). Releasing BP goes back to step 1 while C1 is
// below 3; at the third activation it goes on to step 3, which lights FIN
// (PB1), clears C1 and leaves after 30 overflows of Timer0 (300 ms).
TEST(AvrSimulationTest, ACounterOfActivationsAndAStepTimerLeadTheSequence) {
    TestProject p("ATmega16");
    p.config.RoutineNames[3] = "sonner";
    p.config.RoutineBodies[3] = {"void sonner(void)", "{", "C6++;", "}"};
    p.Output(9, "L1").Output(10, "FIN").Input(29, "BP");
    p.InitialStep(0, 0, 1, {"L1"}).Transition(0, 1, "BP", "((BP))");
    p.Step(0, 2, 2, {"C1++"}, "sonner()").Cell(0, 3, "Droite*");
    p.Transition(0, 4, "_BP.C1<3", "(((_BP)&&(C1<3)))").Jump(0, 5, 1);
    p.Cell(1, 3, "Bas gauche*").Transition(1, 4, "_BP.C1>=3", "(((_BP)&&(C1>=3)))");
    p.Step(1, 5, 3, {"FIN", "C1=0"}).Transition(1, 6, "TX3>30", "((TX3>30))").Jump(1, 7, 1);
    std::unique_ptr<AvrSimulation> run = RunOnAtmega16(p);
    ASSERT_TRUE(run);
    AvrSimulation& sim = *run;
    sim.SetInput('D', 4, false);
    // simavr's first Timer0 overflow comes about 65 ms after the start (the
    // reload written before the timer runs is lost there); start after it.
    ASSERT_TRUE(sim.RunMicroseconds(80000));
    for (unsigned press = 1; press <= 2; ++press) {
        sim.SetInput('D', 4, true);
        ASSERT_TRUE(sim.RunMicroseconds(1000));
        EXPECT_FALSE(sim.Output('B', 0)) << "step 2 is active";
        sim.SetInput('D', 4, false);
        ASSERT_TRUE(sim.RunMicroseconds(1000));
        EXPECT_TRUE(sim.Output('B', 0)) << "back to step 1 after press " << press;
        EXPECT_EQ(sim.Variable("C1", 2), press);
        EXPECT_EQ(sim.Variable("C6", 2), press) << "sonner() runs once per activation";
    }
    sim.SetInput('D', 4, true);
    ASSERT_TRUE(sim.RunMicroseconds(1000));
    sim.SetInput('D', 4, false);
    ASSERT_TRUE(sim.RunMicroseconds(1000));
    EXPECT_TRUE(sim.Output('B', 1)) << "the third activation leads to step 3";
    EXPECT_FALSE(sim.Output('B', 0));
    EXPECT_EQ(sim.Variable("C1", 2), 0u) << "step 3 clears the counter";
    EXPECT_EQ(sim.Variable("C6", 2), 3u);

    const std::uint64_t entered = sim.Cycles();
    ASSERT_TRUE(sim.RunUntil([&] { return sim.Output('B', 0); }, 4000000 / 1000 * 600));
    const std::uint64_t stayed = sim.Cycles() - entered;
    EXPECT_GE(stayed, 4000000u / 1000 * 280) << "not before 30 overflows of 10 ms";
    EXPECT_LE(stayed, 4000000u / 1000 * 330);
    ASSERT_TRUE(sim.RunMicroseconds(1000));
    EXPECT_FALSE(sim.Output('B', 1));
}

// A fast counter on PD2: step 1 counts the rising edges of CR1 up (I_CR1,
// a level action) until CR1 exceeds 2; step 2 lights LED and clears CR1.
TEST(AvrSimulationTest, AFastCounterCountsTheEdgesOfItsInputWhileItsStepIsActive) {
    TestProject p("ATmega16");
    p.Output(9, "LED").Input(27, "CR1").Input(29, "BP");
    p.InitialStep(0, 0, 1, {"I_CR1"}).Transition(0, 1, "CR1>2", "((CR1>2))");
    p.Step(0, 2, 2, {"LED", "CR1=0"}).Transition(0, 3, "BP", "((BP))").Jump(0, 4, 1);
    std::unique_ptr<AvrSimulation> run = RunOnAtmega16(p);
    ASSERT_TRUE(run);
    AvrSimulation& sim = *run;
    sim.SetInput('D', 2, false);
    sim.SetInput('D', 4, false);
    ASSERT_TRUE(sim.RunMicroseconds(2000));
    for (unsigned edge = 1; edge <= 3; ++edge) {
        EXPECT_FALSE(sim.Output('B', 0)) << "before edge " << edge;
        sim.SetInput('D', 2, true);
        ASSERT_TRUE(sim.RunMicroseconds(500));
        sim.SetInput('D', 2, false);
        ASSERT_TRUE(sim.RunMicroseconds(500));
        if (edge < 3) {
            EXPECT_EQ(sim.Variable("CR1", 2), edge);
        }
    }
    ASSERT_TRUE(sim.RunMicroseconds(1000));
    EXPECT_TRUE(sim.Output('B', 0)) << "three edges lead to step 2";
    EXPECT_EQ(sim.Variable("CR1", 2), 0u);
    sim.SetInput('D', 2, true); // I_CR1 is off in step 2: no count
    ASSERT_TRUE(sim.RunMicroseconds(1000));
    EXPECT_EQ(sim.Variable("CR1", 2), 0u);
}

// No input at all: step 1 lights L1 (PB0) and step 2 L2 (PB1), each for
// four overflows of its timer, and round again. The step timers count in
// the Timer0 routine while the main loop reads them: it moves on only when
// it sees the routine's counts and the routine sees its step bits.
TEST(AvrSimulationTest, AStepTimerAloneLeadsTheGrafcetOutOfItsStep) {
    TestProject p("ATmega16");
    p.Output(9, "L1").Output(10, "L2");
    p.InitialStep(0, 0, 1, {"L1"}).Transition(0, 1, "TX1>3", "((TX1>3))");
    p.Step(0, 2, 2, {"L2"}).Transition(0, 3, "TX2>3", "((TX2>3))").Jump(0, 4, 1);
    std::unique_ptr<AvrSimulation> run = RunOnAtmega16(p);
    ASSERT_TRUE(run);
    AvrSimulation& sim = *run;
    ASSERT_TRUE(sim.RunMicroseconds(2000));
    EXPECT_TRUE(sim.Output('B', 0));
    // simavr's first overflow comes about 65 ms after the start, then one every 10 ms.
    ASSERT_TRUE(sim.RunUntil([&] { return sim.Output('B', 1); }, 4000000 / 1000 * 200))
        << "step 1 is left on its timer";
    EXPECT_FALSE(sim.Output('B', 0));
    const std::uint64_t entered = sim.Cycles();
    ASSERT_TRUE(sim.RunUntil([&] { return sim.Output('B', 0); }, 4000000 / 1000 * 100))
        << "step 2 is left on its timer";
    EXPECT_GE(sim.Cycles() - entered, 4000000u / 1000 * 30) << "not before its overflows";
    ASSERT_TRUE(sim.RunMicroseconds(100)); // the rest of the outputs' cycle
    EXPECT_FALSE(sim.Output('B', 1));
}

// Both fast counters count up in step 1 (I_CR1, I_CR2 on PD2 and PD3); the
// step is left once each has seen two rising edges, and step 2 lights LED.
// The counters change in the external interrupt routines, which read the
// direction bits that the main loop sets.
TEST(AvrSimulationTest, BothFastCountersLeadTheGrafcetOutOfItsStep) {
    TestProject p("ATmega16");
    p.Output(9, "LED").Input(27, "CR1").Input(28, "CR2").Input(29, "BP");
    p.InitialStep(0, 0, 1, {"I_CR1", "I_CR2"});
    p.Transition(0, 1, "CR1>1.CR2>1", "(((CR1>1)&&(CR2>1)))");
    p.Step(0, 2, 2, {"LED"}).Transition(0, 3, "BP", "((BP))").Jump(0, 4, 1);
    std::unique_ptr<AvrSimulation> run = RunOnAtmega16(p);
    ASSERT_TRUE(run);
    AvrSimulation& sim = *run;
    for (int bit : {2, 3, 4})
        sim.SetInput('D', bit, false);
    ASSERT_TRUE(sim.RunMicroseconds(2000));
    auto edge = [&](int bit) {
        sim.SetInput('D', bit, true);
        ASSERT_TRUE(sim.RunMicroseconds(500));
        sim.SetInput('D', bit, false);
        ASSERT_TRUE(sim.RunMicroseconds(500));
    };
    edge(2);
    edge(2);
    edge(3);
    EXPECT_FALSE(sim.Output('B', 0)) << "CR2 has seen one edge only";
    edge(3);
    EXPECT_TRUE(sim.Output('B', 0)) << "two edges on each counter lead to step 2";
}

// Step 1 waits until the analogue input CAN0 (PA0) reads above half the
// reference, then step 2 lights LED. The Timer0 routine converts the
// channel at each overflow into the variable the main loop tests.
TEST(AvrSimulationTest, AnAnalogueValueReadInTheTimerRoutineLeadsTheGrafcet) {
    TestProject p("ATmega16");
    p.Input(1, "CAN0").Output(9, "LED").Input(29, "BP");
    p.InitialStep(0, 0, 1).Transition(0, 1, "CAN0>512", "((CAN0>512))");
    p.Step(0, 2, 2, {"LED"}).Transition(0, 3, "BP", "((BP))").Jump(0, 4, 1);
    std::unique_ptr<AvrSimulation> run = RunOnAtmega16(p);
    ASSERT_TRUE(run);
    AvrSimulation& sim = *run;
    sim.SetInput('D', 4, false);
    sim.SetAnalogue(0, 1000);
    ASSERT_TRUE(sim.RunMicroseconds(100000)); // past the first overflows
    EXPECT_FALSE(sim.Output('B', 0)) << "1 V is below half the reference";
    sim.SetAnalogue(0, 4000);
    ASSERT_TRUE(sim.RunUntil([&] { return sim.Output('B', 0); }, 4000000 / 1000 * 50))
        << "4 V leads to step 2 at the next conversion";
}

} // namespace
} // namespace quorvel
