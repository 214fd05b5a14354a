#include <gtest/gtest.h>

#include "tests/codegen/flowchart_program_fixture.h"
#include "tests/support/avr_build.h"
#include "tests/support/avr_simulation.h"

namespace quorvel {
namespace {

using testtools::AvrSimulation;
using testtools::BuildCodeVisionProgram;

// Counts n up in a for loop, then copies the button BP on PD0 to the LED on
// PB0 for ever.
TEST(AvrFlowchartRun, AForLoopThenAnInputReadInALoopDrivingAnOutput) {
    FlowchartProject p("ATmega16");
    p.Output(9, "LED").Input(25, "BP").Variables(1, {"n", "i"});
    p.Put(0, 0, kBeginCell)
        .Put(0, 1, "For1")
        .Put(0, 2, "For2")
        .Put(0, 3, *BuildForRecord(1, 5, "i"))
        .Put(1, 3, "For4")
        .Put(1, 4, "For5")
        .Put(1, 5, CalculationText({"n=n+1", "", "", ""}))
        .Put(1, 6, "Fin while")
        .Put(2, 6, "Fin if2")
        .Put(2, 2, "Bas")
        .Put(1, 2, "Orga horizontal");
    for (int r = 3; r <= 5; ++r)
        p.Put(2, r, "Orga vertical");
    for (int r = 4; r <= 6; ++r)
        p.Put(0, r, "Orga vertical");
    p.Put(0, 7, "While0")
        .Put(0, 8, LoopTestText("1", "((1==1))"))
        .Put(1, 8, IfText("BP", "((BP==1))"))
        .Put(2, 8, "Bas")
        .Put(1, 9, ActionCell("LED=1"))
        .Put(2, 9, ActionCell("LED=0"))
        .Put(1, 10, "Fin if1")
        .Put(2, 10, "Fin if2")
        .Put(1, 11, "Fin while")
        .Put(2, 11, "Orga horizontal")
        .Put(3, 11, "Fin if2")
        .Put(3, 7, "Bas")
        .Put(2, 7, "Orga horizontal")
        .Put(1, 7, "Orga horizontal")
        .Put(0, 9, "Fin_org");
    for (int r = 8; r <= 10; ++r)
        p.Put(3, r, "Orga vertical");
    const std::string file = FlowchartFile(p).TraceCodeText.ToText();
    auto build = BuildCodeVisionProgram(file, "ATmega16");
    ASSERT_TRUE(build.Ok) << build.Diagnostics << file;
    AvrSimulation sim(build.ElfPath, "atmega16", 4000000);
    ASSERT_TRUE(sim.Ok()) << sim.Error();
    sim.SetInput('D', 0, false);
    ASSERT_TRUE(sim.RunMicroseconds(2000));
    EXPECT_EQ(sim.Variable("n"), 5u);
    EXPECT_FALSE(sim.Output('B', 0));
    sim.SetInput('D', 0, true);
    ASSERT_TRUE(sim.RunMicroseconds(500));
    EXPECT_TRUE(sim.Output('B', 0));
    sim.SetInput('D', 0, false);
    ASSERT_TRUE(sim.RunMicroseconds(500));
    EXPECT_FALSE(sim.Output('B', 0));
    EXPECT_EQ(sim.Variable("n"), 5u);
}

} // namespace
} // namespace quorvel
