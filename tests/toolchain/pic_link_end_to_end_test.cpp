// Generated PIC16F877 programs built with the debug link, run on the host
// turn by turn, their link pins wired to the PC side's parallel port: the
// monitor session's bit clock drives the board's lpt loop, and the session
// reads the steps (or the traced block), ports and variables as they change.
#include <gtest/gtest.h>

#include "codegen/pic_generator.h"
#include "tests/codegen/pic_projects.h"
#include "tests/support/pic_host.h"
#include "tests/toolchain/link_ticks.h"
#include "toolchain/monitor_session.h"

namespace quorvel {
namespace {

using testtools::PicHostRun;

// The PC's port wired to the board: data bit 1 drives RB6 (CLOCK), bit 3
// lets the board run; status bit 6 reads RB7 (DATA). Time passes only in
// Wait, where the board runs one hook (a wait-loop turn or a main-loop
// pass) per few microseconds and its timers overflow as on a 4 MHz chip.
class HostPicBoard : public ParallelPort {
  public:
    explicit HostPicBoard(PicHostRun& run) : run_(run) {
        run_.StopAtEveryHook = true;
        run_.SetInput('B', 6, true); // the PC's line idles high
    }
    bool Open(ParallelPortError&) override { return true; }
    void WriteData(std::uint8_t value) override {
        running_ = (value & 0x08) != 0;
        run_.SetInput('B', 6, (value & 0x02) != 0);
    }
    std::uint8_t ReadStatus() override { return run_.Pin('B', 7) ? StatusDataLine : 0; }
    void Wait(std::uint32_t microseconds) override {
        for (std::uint64_t end = now_ + microseconds; now_ < end; now_ += kHookMicroseconds) {
            // A program whose main() returned sleeps: its lines stay as they are.
            if (!running_ || run_.GetState() == PicHostRun::State::Finished) continue;
            if (now_ >= nextTimer0_) {
                timer0Due_ = true;
                nextTimer0_ += kTimer0Period;
            }
            if (now_ >= nextTimer1_) {
                timer1Due_ = true;
                nextTimer1_ += kTimer1Period;
            }
            // A source that fires while the routine runs waits for its end.
            if (timer1Due_ && run_.Timer1Overflow())
                timer1Due_ = false;
            else if (timer0Due_ && run_.TimerTick())
                timer0Due_ = false;
            else
                run_.RunPasses(0);
            ASSERT_TRUE(run_.Ok() || run_.GetState() == PicHostRun::State::Finished)
                << run_.Error();
        }
    }

  private:
    static constexpr std::uint64_t kHookMicroseconds = 5;
    static constexpr std::uint64_t kTimer0Period = 39 * 256;   // TMR0 from 0xD9, 1:256
    static constexpr std::uint64_t kTimer1Period = 0x2708 * 8; // TMR1 from 0xD8F8, 1:8
    PicHostRun& run_;
    bool running_ = true;
    std::uint64_t now_ = 0;
    std::uint64_t nextTimer0_ = kTimer0Period;
    std::uint64_t nextTimer1_ = kTimer1Period;
    bool timer0Due_ = false;
    bool timer1Due_ = false;
};

// The project's program with the debug link, built for the host.
struct DebugProgram {
    explicit DebugProgram(TestProject& project) {
        GeneratorInput in = project.Read();
        in.DebugBuild = true;
        result = GeneratePicProgram(in);
        EXPECT_EQ(result.Outcome, PicOutcome::Written) << result.Refusal;
        text = TextOf(result.SavedText(in.ProjectKind)).ToText();
        build = testtools::BuildCc5xProgram(text, project.config.Chip);
    }
    PicGeneration result;
    std::string text;
    testtools::PicBuildResult build;
};

// Two frames: the first may have begun before the inputs changed.
void TwoFrames(MonitorSession& session, ParallelPort& port) {
    ASSERT_TRUE(NextFrame(session, port));
    ASSERT_TRUE(NextFrame(session, port));
}

TEST(PicLinkEndToEnd, GrafcetStepsPortsAndVariablesFollowTheInputs) {
    // Step 1 lights LED until BP; step 2 runs MOTEUR and counts C1 until FC.
    TestProject p("PIC16F877");
    p.Output(9, "LED").Output(10, "MOTEUR").Input(17, "BP").Input(18, "FC");
    p.InitialStep(1, 1, 1, {"LED"}).Transition(1, 2, "BP", "((BP))");
    p.Step(1, 3, 2, {"MOTEUR", "C1++"}).Transition(1, 4, "FC", "((FC))").Jump(1, 5, 1);
    DebugProgram program(p);
    ASSERT_TRUE(program.build.Ok) << program.build.Diagnostics << program.text;
    PicHostRun run(program.build);
    HostPicBoard port(run);
    port.Wait(20000);

    MonitorSession session(port);
    std::vector<int> slots = NamedSlotsOf(
        std::span<const std::string>(program.result.Tables.MonitoredNameTable).subspan(1));
    ASSERT_EQ(slots.size(), 8u); // C1 to C6, TX1, TX2
    session.Configure(LinkFamily::Pic, LinkProgram::Grafcet, slots);
    session.Connect(false);

    TwoFrames(session, port);
    const FrameValues& v = session.Values();
    EXPECT_TRUE(StepActive(v.StepWords, 1));
    EXPECT_FALSE(StepActive(v.StepWords, 2));
    EXPECT_EQ(v.Ports.B & 0x03, 0x01); // LED on
    EXPECT_EQ(v.Ports.A, 0);
    EXPECT_EQ(v.Ports.E, 0);
    EXPECT_GT(v.Monitored[7], 0); // TX1 counts while step 1 is active
    EXPECT_EQ(v.Monitored[8], 0);

    // Port A and the three lines of port E travel in the 17-bit word.
    struct PortCase {
        int a, e;
    } cases[] = {{0x21, 0x04}, {0x02, 0x03}, {0x00, 0x05}};
    for (const PortCase& c : cases) {
        for (int bit = 0; bit < 6; ++bit)
            run.SetInput('A', bit, (c.a >> bit) & 1);
        for (int bit = 0; bit < 3; ++bit)
            run.SetInput('E', bit, (c.e >> bit) & 1);
        TwoFrames(session, port);
        EXPECT_EQ(session.Values().Ports.A, c.a) << c.a;
        EXPECT_EQ(session.Values().Ports.E, c.e) << c.e;
        EXPECT_EQ(session.Values().Ports.B & 0x03, 0x01);
    }

    run.SetInput('C', 0, true); // BP
    TwoFrames(session, port);
    EXPECT_FALSE(StepActive(session.Values().StepWords, 1));
    EXPECT_TRUE(StepActive(session.Values().StepWords, 2));
    EXPECT_EQ(session.Values().Ports.B & 0x03, 0x02); // MOTEUR on
    EXPECT_EQ(session.Values().Ports.C & 0x03, 0x01); // BP read back
    EXPECT_EQ(session.Values().Monitored[1], 1);      // C1
    EXPECT_GT(session.Values().Monitored[8], 0);      // TX2
    EXPECT_EQ(session.Values().Ports.E, 0x05);

    run.SetInput('C', 0, false);
    run.SetInput('C', 1, true); // FC
    TwoFrames(session, port);
    EXPECT_TRUE(StepActive(session.Values().StepWords, 1));
    EXPECT_FALSE(StepActive(session.Values().StepWords, 2));
    EXPECT_EQ(session.Values().Ports.C & 0x03, 0x02);
    EXPECT_EQ(session.Values().Monitored[8], 0);

    // Stop holds the board, its step timer stands still; Run lets it go on
    // and the frames come again.
    session.Stop();
    const auto held = run.Variable("TX1", 2);
    port.Wait(200000);
    EXPECT_EQ(run.Variable("TX1", 2), held);
    session.Run();
    TwoFrames(session, port);
    EXPECT_TRUE(StepActive(session.Values().StepWords, 1));
    EXPECT_GT(run.Variable("TX1", 2), held);

    session.Release();
    EXPECT_EQ(session.Timeouts(), 0);
    EXPECT_TRUE(run.Ok()) << run.Error();
}

// A PIC flowchart built with the debug link: its main page stops at each
// traced block until the PC has read a frame.
TEST(PicLinkEndToEnd, FlowchartAdvancesOneTracedBlockPerFrame) {
    PicFlowProject p("PIC16F877");
    p.Output(9, "LED");
    p.config.Variables[1] = {"n"};
    p.Sequence(0, {ActionText({"LED=1", "", "", ""}), CalculationText({"n=n+1", "", "", ""}),
                   ActionText({"LED=0", "", "", ""})});
    DebugProgram program(p);
    ASSERT_TRUE(program.build.Ok) << program.build.Diagnostics << program.text;
    PicHostRun run(program.build);
    HostPicBoard port(run);
    // Without requests the program waits at its first traced block.
    port.Wait(300000);
    EXPECT_TRUE(run.Pin('B', 0));
    EXPECT_EQ(run.Variable("n"), 0u);

    MonitorSession session(port);
    std::vector<int> slots = NamedSlotsOf(
        std::span<const std::string>(program.result.Tables.MonitoredNameTable).subspan(1));
    ASSERT_EQ(slots, (std::vector<int>{1}));
    session.Configure(LinkFamily::Pic, LinkProgram::Flowchart, slots);
    session.Connect(false);
    ExpectOneTracedBlockPerFrame(session, port);
    session.Release();
    EXPECT_EQ(run.GetState(), PicHostRun::State::Finished) << run.Error();
}

} // namespace
} // namespace quorvel
