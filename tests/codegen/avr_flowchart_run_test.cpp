#include <gtest/gtest.h>

#include <memory>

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
    // Pins are numbered eight to a port starting at port A: 9 is 8 + 1, so PB0, and 25 is 24 + 1,
    // so PD0.
    p.Output(9, "LED").Input(25, "BP").Variables(1, {"n", "i"});
    // Put takes column, row and text. The for test stands at (0,3) with its body in column 1, and
    // the bounds 1 and 5 are both included, so n ends at 5.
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
    // Column 2 is the way back from the end of the body to the head of the for loop.
    for (int r = 3; r <= 5; ++r)
        p.Put(2, r, "Orga vertical");
    // Column 0 carries on below the for test, past the rows of the body, to the While0 cell in row
    // 7.
    for (int r = 4; r <= 6; ++r)
        p.Put(0, r, "Orga vertical");
    // Endless loop around a choice: column 1 holds the branch for BP at 1, column 2 the other one.
    // They join in row 11 and return to While0 by column 3 and row 7.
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
    // The button gets a definite level before the program starts, since the first check expects
    // the LED off.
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
    // Still 5 after the button loop has gone round many times: the for loop ran once and is not
    // entered again.
    EXPECT_EQ(sim.Variable("n"), 5u);
}

// sim stays null when the build fails, so test it before use.
struct BuiltProgram {
    testtools::AvrBuildResult build;
    std::unique_ptr<AvrSimulation> sim;
};

// The project's file built for the ATmega16 and loaded into the simulator.
BuiltProgram Simulated(FlowchartProject& p) {
    BuiltProgram run;
    const std::string file = FlowchartFile(p).TraceCodeText.ToText();
    run.build = BuildCodeVisionProgram(file, "ATmega16");
    // EXPECT and not ASSERT, because a fatal assertion can only be used in a function that returns
    // void.
    EXPECT_TRUE(run.build.Ok) << run.build.Diagnostics << file;
    if (run.build.Ok) run.sim = std::make_unique<AvrSimulation>(run.build.ElfPath, "atmega16");
    return run;
}

// Key 5 joins row X3 (PA2) to column Y3 (PA6): the keypad routine finds it
// on the port's input levels.
TEST(AvrFlowchartRun, TheKeypadReadsTheKeyThatJoinsARowToAColumn) {
    FlowchartProject p("ATmega16");
    for (int bit = 0; bit < 4; ++bit) {
        p.Output(1 + bit, "X" + std::to_string(bit + 1));
        p.Input(5 + bit, "Y" + std::to_string(bit + 1));
    }
    p.Variables(1, {"touche"}).On(Option::Keypad, {1});
    p.Sequence({CalculationText({"touche=Keyb()", "", "", ""})});
    BuiltProgram run = Simulated(p);
    ASSERT_TRUE(run.sim && run.sim->Ok()) << (run.sim ? run.sim->Error() : "");
    AvrSimulation& sim = *run.sim;
    // Plays the pressed key by copying each change of the row output PA2 to the column input PA6.
    // It is installed before the run so that the first scan already sees the key.
    sim.OnOutputChange('A', 2, [&sim](bool level) { sim.SetInput('A', 6, level); });
    ASSERT_TRUE(sim.RunMicroseconds(3000));
    EXPECT_EQ(sim.Variable("touche"), 5u);
}

// With nothing received the reception routine gives 0.
TEST(AvrFlowchartRun, NothingReceivedReadsAsZero) {
    FlowchartProject p("ATmega16");
    p.Input(25, "RX").Output(26, "TX").Variables(1, {"octet"}).On(Option::Rs232, {4});
    // The 7 shows that the final 0 comes from the reception routine and not from a variable that
    // was never written.
    p.Sequence({CalculationText({"octet=7", "octet=RX_RS232()", "", ""})});
    p.Sequence({ActionCell("TX=0")}, 4);
    BuiltProgram run = Simulated(p);
    ASSERT_TRUE(run.sim && run.sim->Ok());
    ASSERT_TRUE(run.sim->RunMicroseconds(3000));
    EXPECT_EQ(run.sim->Variable("octet"), 0u);
}

// The Timer0 page counts its overflows in ticks (at 4 MHz with CK/64 and a
// reload of 6, one every 4 ms); the main page waits in an empty loop while
// `test` holds, then runs the cells `after` down to its end.
FlowchartProject CountingOnTimer0(const std::string& shown, const std::string& test,
                                  const std::vector<std::string>& after) {
    FlowchartProject p("ATmega16");
    p.Variables(3, {"ticks"}).On(Option::Timer0);
    p.config.Timer0Prescaler = 3;
    p.config.Timer0Reload = 6;
    p.Put(0, 0, kBeginCell)
        .Put(0, 1, "While0")
        .Put(0, 2, LoopTestText(shown, test))
        .Put(1, 2, "Fin if2")
        .Put(1, 1, "Bas");
    int r = 3;
    for (const std::string& cell : after)
        p.Put(0, r++, cell);
    p.Put(0, r, "Fin_org");
    p.Sequence({CalculationText({"ticks=ticks+1", "", "", ""})}, 1);
    return p;
}

TEST(AvrFlowchartRun, TheTimer0PageRunsOnEachOverflow) {
    FlowchartProject p = CountingOnTimer0("1", "((1==1))", {});
    BuiltProgram run = Simulated(p);
    ASSERT_TRUE(run.sim && run.sim->Ok());
    ASSERT_TRUE(run.sim->RunMicroseconds(41000));
    EXPECT_EQ(run.sim->Variable("ticks", 2), 10u);
}

// The main page waits while ticks<5, then lights the LED on PB0.
FlowchartProject WaitingForFiveTicks() {
    FlowchartProject p = CountingOnTimer0("ticks<5", "((ticks<5))", {ActionCell("LED=1")});
    p.Output(9, "LED");
    return p;
}

// The loop is left after the fifth overflow, not before.
void ExpectTheLoopLeftAfterFiveOverflows(FlowchartProject& p) {
    BuiltProgram run = Simulated(p);
    ASSERT_TRUE(run.sim && run.sim->Ok());
    ASSERT_TRUE(run.sim->RunMicroseconds(12000));
    EXPECT_FALSE(run.sim->Output('B', 0)) << "three overflows so far";
    ASSERT_TRUE(run.sim->RunMicroseconds(20000));
    EXPECT_TRUE(run.sim->Output('B', 0)) << "the loop is left after five";
}

// The loop sees the count change only when it reads, at every test, the
// variable that the routine writes.
TEST(AvrFlowchartRun, TheMainPageSeesAVariableThatAnInterruptPageChanges) {
    FlowchartProject p = WaitingForFiveTicks();
    ExpectTheLoopLeftAfterFiveOverflows(p);
}

// The same, with the count kept by a user procedure that the Timer0 page
// calls.
TEST(AvrFlowchartRun, TheMainPageSeesAVariableThatAProcedureCalledByAnInterruptPageChanges) {
    FlowchartProject p = WaitingForFiveTicks();
    p.config.RoutineNames[3] = "COMPTE";
    p.config.RoutineBodies[3] = {"void COMPTE(void)", "{", "ticks=ticks+1;", "}"};
    p.Sequence({ProcedureText("COMPTE")}, 1);
    ExpectTheLoopLeftAfterFiveOverflows(p);
}

} // namespace
} // namespace quorvel
