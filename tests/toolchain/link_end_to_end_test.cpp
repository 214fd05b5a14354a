// A generated AVR Grafcet built with the debug link, compiled with avr-gcc
// and run in simavr, its link pins wired to the PC side's parallel port:
// the monitor session reads its steps, ports and variables as they change.
#include <gtest/gtest.h>

#include "codegen/avr_generator.h"
#include "tests/codegen/flowchart_program_fixture.h"
#include "tests/codegen/test_project.h"
#include "tests/support/avr_build.h"
#include "tests/support/avr_simulation.h"
#include "tests/toolchain/link_ticks.h"
#include "toolchain/monitor_session.h"

namespace quorvel {
namespace {

using testtools::AvrSimulation;

// The PC's port wired to the board: data bit 5 drives PB5 (request), bit 4
// PB7 (bit clock); status bit 6 reads PB6. The run bit has no wire here.
class SimulatedAvrPort : public ParallelPort {
  public:
    explicit SimulatedAvrPort(AvrSimulation& sim) : sim_(sim) {}
    bool Open(ParallelPortError&) override { return true; }
    void WriteData(std::uint8_t value) override {
        sim_.SetInput('B', 5, (value & 0x20) != 0);
        sim_.SetInput('B', 7, (value & 0x10) != 0);
    }
    std::uint8_t ReadStatus() override { return sim_.Output('B', 6) ? StatusDataLine : 0; }
    void Wait(std::uint32_t microseconds) override {
        ASSERT_TRUE(sim_.RunMicroseconds(microseconds)) << sim_.Error();
    }

  private:
    AvrSimulation& sim_;
};

struct Board {
    Board() {
        // Step 1 lights LED until BP; step 2 runs MOTEUR until FC, then back;
        // C1 counts the activations of step 2.
        TestProject p("ATmega16");
        p.Output(9, "LED").Output(10, "MOTEUR").Input(17, "BP").Input(18, "FC");
        p.InitialStep(1, 1, 1, {"LED"}).Transition(1, 2, "BP", "((BP))");
        p.Step(1, 3, 2, {"MOTEUR", "C1++"}).Transition(1, 4, "FC", "((FC))").Jump(1, 5, 1);
        GeneratorInput in = p.Read();
        in.DebugBuild = true;
        GeneratedTexts out = GenerateAvrSource(in, tables);
        EXPECT_FALSE(out.Stopped());
        source = out.CodeText.ToText();
        build = testtools::BuildCodeVisionProgram(source, "ATmega16");
    }
    MonitoredTables tables;
    std::string source;
    testtools::AvrBuildResult build;
};

TEST(LinkEndToEnd, AvrGrafcetStepsPortsAndVariablesFollowTheInputs) {
    Board board;
    ASSERT_TRUE(board.build.Ok) << board.build.Diagnostics;
    AvrSimulation sim(board.build.ElfPath, "atmega16", 4000000);
    ASSERT_TRUE(sim.Ok()) << sim.Error();
    sim.SetInput('C', 0, false);
    sim.SetInput('C', 1, false);
    SimulatedAvrPort port(sim);
    port.Wait(20000);

    MonitorSession session(port);
    std::vector<int> slots =
        NamedSlotsOf(std::span<const std::string>(board.tables.MonitoredNameTable).subspan(1));
    ASSERT_EQ(slots.size(), 8u); // C1 to C6, TX1, TX2
    session.Configure(LinkFamily::Avr, LinkProgram::Grafcet, slots);
    session.Connect(true);

    ASSERT_TRUE(NextFrame(session, port));
    ASSERT_TRUE(NextFrame(session, port)); // a frame that began after start-up
    const FrameValues& v = session.Values();
    EXPECT_TRUE(StepActive(v.StepWords, 1));
    EXPECT_FALSE(StepActive(v.StepWords, 2));
    EXPECT_EQ(v.Ports.B & 0x03, 0x01); // LED on
    EXPECT_GT(v.Monitored[7], 0);      // TX1 counts while step 1 is active
    EXPECT_EQ(v.Monitored[8], 0);
    EXPECT_EQ(v.Monitored[1], 0);

    sim.SetInput('C', 0, true); // BP
    ASSERT_TRUE(NextFrame(session, port));
    ASSERT_TRUE(NextFrame(session, port));
    EXPECT_FALSE(StepActive(session.Values().StepWords, 1));
    EXPECT_TRUE(StepActive(session.Values().StepWords, 2));
    EXPECT_EQ(session.Values().Ports.B & 0x03, 0x02); // MOTEUR on
    EXPECT_EQ(session.Values().Ports.C & 0x01, 0x01); // BP read back
    EXPECT_GT(session.Values().Monitored[8], 0);
    EXPECT_EQ(session.Values().Monitored[1], 1) << "C1 as the main loop counted it";

    sim.SetInput('C', 0, false);
    sim.SetInput('C', 1, true); // FC
    ASSERT_TRUE(NextFrame(session, port));
    ASSERT_TRUE(NextFrame(session, port));
    EXPECT_TRUE(StepActive(session.Values().StepWords, 1));
    EXPECT_FALSE(StepActive(session.Values().StepWords, 2));

    session.Release();
    EXPECT_EQ(session.Timeouts(), 0);
}

// A generated AVR flowchart built with the debug link: its main page stops
// at each traced block until the PC has read a frame.
TEST(LinkEndToEnd, AvrFlowchartAdvancesOneTracedBlockPerFrame) {
    FlowchartProject p("ATmega16");
    p.Output(9, "LED").Variables(1, {"n"});
    p.Sequence({ActionCell("LED=1"), CalculationText({"n=n+1", "", "", ""}), ActionCell("LED=0")});
    FlowchartFileResult file = FlowchartFile(p, true);
    ASSERT_FALSE(file.Stopped());
    const std::string text = file.TraceCodeText.ToText();
    auto build = testtools::BuildCodeVisionProgram(text, "ATmega16");
    ASSERT_TRUE(build.Ok) << build.Diagnostics << text;
    AvrSimulation sim(build.ElfPath, "atmega16", 4000000);
    ASSERT_TRUE(sim.Ok()) << sim.Error();
    SimulatedAvrPort port(sim);
    // Without requests the program waits at its first traced block.
    port.Wait(300000);
    EXPECT_TRUE(sim.Output('B', 0));
    EXPECT_EQ(sim.Variable("n"), 0u);

    MonitorSession session(port);
    std::vector<int> slots =
        NamedSlotsOf(std::span<const std::string>(file.Tables.MonitoredNameTable).subspan(1));
    ASSERT_EQ(slots, (std::vector<int>{1}));
    session.Configure(LinkFamily::Avr, LinkProgram::Flowchart, slots);
    session.Connect(true);
    ExpectOneTracedBlockPerFrame(session, port);
    session.Release();
}

} // namespace
} // namespace quorvel
