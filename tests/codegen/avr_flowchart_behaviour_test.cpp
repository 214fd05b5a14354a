// Flowcharts as a student draws them with the editor's tools, built for the
// ATmega16 and run in simavr: the program does what the drawing says.
#include <gtest/gtest.h>

#include <memory>

#include "tests/codegen/flowchart_program_fixture.h"
#include "tests/support/avr_build.h"
#include "tests/support/avr_simulation.h"

namespace quorvel {
namespace {

using testtools::AvrSimulation;

const std::string H = "Orga horizontal", V = "Orga vertical", Bas = "Bas", F2 = "Fin if2",
                  J = "Fin if1", FW = "Fin while", W0 = "While0";

// The conditions as the condition dialog builds them: an input compared
// with a level, a variable with a value, the logic value 1.
const std::string kPressed = IfText("BP==1", "(((BP==1)))");
const std::string kForEver = LoopTestText("=1", "((1))");

// The button BP on PD2, the lamp LED on PB0 and the motor MOT on PB1.
FlowchartProject ButtonLampMotor() {
    FlowchartProject p("ATmega16");
    p.Output(9, "LED").Output(10, "MOT").Input(27, "BP");
    return p;
}

struct Running {
    testtools::AvrBuildResult build;
    std::unique_ptr<AvrSimulation> sim;
    std::string file;
};

Running Started(FlowchartProject& p, const testtools::AvrBuildOptions& options = {}) {
    Running run;
    FlowchartFileResult generated = FlowchartFile(p);
    EXPECT_FALSE(generated.Stopped());
    run.file = generated.TraceCodeText.ToText();
    run.build = testtools::BuildCodeVisionProgram(run.file, "ATmega16", options);
    EXPECT_TRUE(run.build.Ok) << run.build.Diagnostics << run.file;
    if (run.build.Ok) run.sim = std::make_unique<AvrSimulation>(run.build.ElfPath, "atmega16");
    return run;
}

// for ever: if BP then LED on, MOT off, else LED off, MOT on.
TEST(AvrFlowchartBehaviour, AnIfElseOnAnInputDrivesTwoOutputs) {
    FlowchartProject p = ButtonLampMotor();
    p.Put(0, 0, kBeginCell).Put(0, 3, "Fin_org");
    p.Put(0, 1, W0).Put(1, 1, H).Put(2, 1, H).Put(3, 1, Bas);
    p.Put(0, 2, kForEver).Put(1, 2, kPressed).Put(2, 2, Bas).Put(3, 2, V);
    p.Put(1, 3, ActionCell("LED=1", "MOT=0")).Put(2, 3, ActionCell("LED=0", "MOT=1")).Put(3, 3, V);
    p.Put(1, 4, J).Put(2, 4, F2).Put(3, 4, V);
    p.Put(1, 5, FW).Put(2, 5, H).Put(3, 5, F2);
    Running run = Started(p);
    ASSERT_TRUE(run.sim && run.sim->Ok()) << (run.sim ? run.sim->Error() : "");
    AvrSimulation& sim = *run.sim;
    for (bool pressed : {false, true, false, true}) {
        sim.SetInput('D', 2, pressed);
        ASSERT_TRUE(sim.RunMicroseconds(300));
        EXPECT_EQ(sim.Output('B', 0), pressed) << "LED, BP " << pressed;
        EXPECT_EQ(sim.Output('B', 1), !pressed) << "MOT, BP " << pressed;
    }
}

// while BP is not pressed: n = n + 1; then LED on.
TEST(AvrFlowchartBehaviour, AWhileLoopWaitsOnAnInput) {
    FlowchartProject p = ButtonLampMotor();
    p.Variables(3, {"n"});
    p.Put(0, 0, kBeginCell).Put(0, 3, ActionCell("LED=1")).Put(0, 4, "Fin_org");
    p.Put(0, 1, W0).Put(1, 1, H).Put(2, 1, Bas);
    p.Put(0, 2, LoopTestText("BP==0", "(((BP==0)))"))
        .Put(1, 2, CalculationText({"n = n + 1", "", "", ""}))
        .Put(2, 2, V);
    p.Put(1, 3, FW).Put(2, 3, F2);
    // The test reads n in memory, where an optimising build need never store
    // it (no interrupt routine shares it): built as a compiler that keeps
    // every variable in memory.
    testtools::AvrBuildOptions inMemory;
    inMemory.Optimisation = "-O0";
    Running run = Started(p, inMemory);
    ASSERT_TRUE(run.sim && run.sim->Ok()) << (run.sim ? run.sim->Error() : "");
    AvrSimulation& sim = *run.sim;
    sim.SetInput('D', 2, false);
    ASSERT_TRUE(sim.RunMicroseconds(1000));
    EXPECT_FALSE(sim.Output('B', 0));
    const std::uint32_t counted = sim.Variable("n", 2).value_or(0);
    ASSERT_TRUE(sim.RunMicroseconds(1000));
    EXPECT_GT(sim.Variable("n", 2).value_or(0), counted) << "the body runs while it waits";
    EXPECT_FALSE(sim.Output('B', 0));
    sim.SetInput('D', 2, true);
    ASSERT_TRUE(sim.RunMicroseconds(200));
    EXPECT_TRUE(sim.Output('B', 0));
    const std::uint32_t done = sim.Variable("n", 2).value_or(0);
    ASSERT_TRUE(sim.RunMicroseconds(500));
    EXPECT_EQ(sim.Variable("n", 2), done) << "the loop is left for good";
}

// A calculation cell of four statements, typed with blanks, in signed and
// unsigned variables; its result is shown on the lamp through a test.
TEST(AvrFlowchartBehaviour, ACalculationIsShownThroughAnOutput) {
    FlowchartProject p = ButtonLampMotor();
    p.Variables(0, {"a", "d"}).Variables(1, {"b", "c"});
    p.Put(0, 0, kBeginCell).Put(0, 5, "Fin_org");
    p.Put(0, 1, CalculationText({"a = 7", "b = a * 6", "c = b / 4 + b % 5", "d = a - 10"}));
    p.Put(0, 2, IfText("c==12", "(((c==12)))")).Put(1, 2, Bas);
    p.Put(0, 3, ActionCell("LED=1")).Put(1, 3, ActionCell("MOT=1"));
    p.Put(0, 4, J).Put(1, 4, F2);
    Running run = Started(p);
    ASSERT_TRUE(run.sim && run.sim->Ok()) << (run.sim ? run.sim->Error() : "");
    AvrSimulation& sim = *run.sim;
    ASSERT_TRUE(sim.RunMicroseconds(500));
    EXPECT_EQ(sim.Variable("b"), 42u);
    EXPECT_EQ(sim.Variable("c"), 12u);
    EXPECT_EQ(sim.Variable("d"), 0xFDu); // -3
    EXPECT_TRUE(sim.Output('B', 0));
    EXPECT_FALSE(sim.Output('B', 1));
}

// A user procedure chosen by its name in the procedure dialog, then a delay:
// the procedure runs at once and the motor starts after the delay.
TEST(AvrFlowchartBehaviour, AProcedureIsCalledThenTheDelayRuns) {
    FlowchartProject p = ButtonLampMotor();
    p.config.RoutineNames[3] = "ALLUME";
    p.config.RoutineBodies[3] = {"void ALLUME(void)", "{", "LED=1;", "}"};
    p.Sequence({ProcedureText("ALLUME"), ProcedureText("delay_ms(2)"), ActionCell("MOT=1")});
    Running run = Started(p);
    ASSERT_TRUE(run.sim && run.sim->Ok()) << (run.sim ? run.sim->Error() : "");
    AvrSimulation& sim = *run.sim;
    ASSERT_TRUE(sim.RunMicroseconds(1000));
    EXPECT_TRUE(sim.Output('B', 0));
    EXPECT_FALSE(sim.Output('B', 1));
    ASSERT_TRUE(sim.RunMicroseconds(2000));
    EXPECT_TRUE(sim.Output('B', 1));
}

} // namespace
} // namespace quorvel
