// The debug menu and the monitor tick against a simulated board.
#include <gtest/gtest.h>
#include <malloc.h>

#include <cerrno>

#include "app_fixture.h"
#include "codegen/debug_frame.h"
#include "platform/fake/simulated_board.h"

namespace quorvel {
namespace {

// A program with a project open and a simulated board on its parallel port. Tests change values or
// slots and let the clock run; the board then sends frames made from them, and the checks read
// what the windows show.
struct DebugFixture : AppFixture {
    DebugFixture(const std::string& family, const std::string& header, LinkProgram program,
                 std::string mode = "Normal")
        : AppFixture(family, mode),
          board(family == "AVR" ? SimulatedBoard::Family::Avr : SimulatedBoard::Family::Pic, 1000),
          linkFamily(family == "AVR" ? LinkFamily::Avr : LinkFamily::Pic), program(program) {
        fake.services.parallelPort = &board;
        Start();
        OpenProject(header, {});
        TForm1& f1 = windows->Form1;
        // The project letter and the blank behind it are cut off, so "G ATmega16" leaves the chip
        // name "ATmega16".
        windows->Form2.ComboBox1.SetText(header.substr(2));
        // What a debug build of the project leaves.
        f1.CodeText.Append("// program");
        windows->Form22.RadioButton1.SetChecked(true);
        f1.MonitoredNameTable[1] = "C1";
        f1.MonitoredNameTable[2] = "TX1 ";
        // Step 1 stands in cell (2, 3) and step 2 in cell (2, 5) of the Grafcet, the places where
        // StepFrame looks for their frames.
        f1.StepColumn[1] = 2, f1.StepRow[1] = 3;
        f1.StepColumn[2] = 2, f1.StepRow[2] = 5;
        // The frame is built at the moment the board asks for it, so a change to values shows up
        // in the next frame without further calls. The lambda holds this, so the fixture must stay
        // where it was constructed.
        board.NextFrame = [this] {
            // A plain program would name the constructor's parameter, which is not captured;
            // this->program reaches the member, which is still there when the board calls.
            FrameLayout layout = FrameLayoutOf(linkFamily, this->program, slots);
            auto words = EncodeFrame(linkFamily, layout, values);
            std::vector<SimulatedBoard::Word> frame;
            // The board needs the width of each word along with its value, and the layout supplies
            // the number of bits at the same index.
            for (std::size_t i = 0; i < words.size(); ++i)
                frame.push_back({layout[i].bits, words[i]});
            return frame;
        };
    }
    TForm1& F1() { return windows->Form1; }
    void Tick(std::uint64_t ms = 100) { fake.host.Advance(ms); }
    // The connection is judged by the menu: connecting is no longer offered, while disconnecting
    // and the I/O window are.
    bool Connected() {
        return !F1().Connection1.Enabled && F1().DconnectionavecleC1.Enabled &&
               F1().VisualisationES1.Enabled;
    }
    // A flowchart built without the debug link (the run modes are offered),
    // in step mode: the main timer shows the Step button.
    void ChooseStepMode() {
        windows->Form22.RadioButton1.SetChecked(false);
        windows->Form22.RadioButton2.SetChecked(true);
        windows->Form2.RadioButton2.SetChecked(true);
        F1().ModePasPas1Click();
        Tick(200);
        // A failed ASSERT leaves just this helper and not the test that called it, so the test
        // would go on.
        ASSERT_TRUE(F1().BitBtn7.Visible);
    }
    // The fullest table: 80 named slots, slot s holding s.
    void NameAllSlots() {
        // The two slots that the fixture names at first are removed, or they would be listed twice
        // and lengthen the frame.
        slots.clear();
        for (int s = 1; s <= 80; ++s) {
            F1().MonitoredNameTable[s] = "v" + std::to_string(s);
            slots.push_back(s);
            values.Monitored[s] = static_cast<std::uint16_t>(s);
        }
    }
    TColor StepFrame(int col, int row) {
        int G = F1().GrafcetCellSize;
        // One pixel in from the corner of the cell is where the step's frame is drawn. It reads
        // clRed while the step is active and 0xF0CAA6 once the frame has been erased.
        return F1().Image1.Canvas.Pixel(col * G + 1, row * G + 1);
    }

    SimulatedBoard board;
    LinkFamily linkFamily;
    LinkProgram program;
    FrameValues values;
    std::vector<int> slots{1, 2}; // the named slots of the program
};

TEST(DebugConnection, AvrGrafcetFollowsTheBoardUntilDisconnected) {
    DebugFixture f("AVR", "G ATmega16", LinkProgram::Grafcet);
    TForm1& f1 = f.F1();
    f.values.StepWords = StepWordsOf({1});
    f.values.Ports = {0x01, 0x40, 0x00, 0x80, 0};
    f.values.Monitored[2] = 1234;
    f1.Connection1Click();
    EXPECT_TRUE(f1.Miseaupoint1.Enabled && f1.Timer2.Enabled);
    EXPECT_FALSE(f1.Run1.Enabled);
    EXPECT_TRUE(f1.Stop1.Enabled);
    // The menu and the timer are already running at this point, but a connection counts from the
    // first answer and not from the click.
    EXPECT_FALSE(f.Connected()); // until the board answers
    f.Tick(70);
    EXPECT_TRUE(f.Connected());
    TForm23& io = f.windows->Form23;
    // The ports are shown in hexadecimal with two digits: the first value, 0x01, appears as
    // PORTA=01 and the fourth, 0x80, as PORTD=80.
    EXPECT_EQ(io.Label1.Caption, "PORTA=01");
    EXPECT_EQ(io.Label4.Caption, "PORTD=80");
    EXPECT_EQ(f1.MonitoredValues[2], 1234);
    EXPECT_EQ(f.StepFrame(2, 3), clRed);
    // Step 1 gives way to step 2: its frame goes in the same tick.
    f.values.StepWords = StepWordsOf({2});
    f.Tick();
    f.Tick();
    EXPECT_EQ(f.StepFrame(2, 3), 0xF0CAA6u);
    EXPECT_EQ(f.StepFrame(2, 5), clRed);
    EXPECT_EQ(f1.Timer2.Interval, 100);

    f1.DconnectionavecleC1Click();
    EXPECT_FALSE(f1.Timer2.Enabled);
    EXPECT_TRUE(f1.Connection1.Enabled);
    EXPECT_FALSE(f1.DconnectionavecleC1.Enabled || f1.VisualisationES1.Enabled);
    EXPECT_FALSE(f1.Run1.Enabled || f1.Stop1.Enabled);
    // Disconnecting must not leave the board in the middle of an exchange, where its program would
    // wait for the rest.
    EXPECT_FALSE(f.board.InHandler());
    // With no connection up, the main timer erases the step frames.
    f.Tick(200);
    EXPECT_EQ(f.StepFrame(2, 5), 0xF0CAA6u);
}

TEST(DebugConnection, SilentBoardEndsWithTheConnectionProblemMessage) {
    DebugFixture f("PIC", "G PIC16F877", LinkProgram::Grafcet);
    f.board.Silent = true;
    TForm1& f1 = f.F1();
    f1.AUTRECARTE1.Checked = false;
    f1.BREVANLPT1.Checked = true; // ticks every 100 ms
    f1.Connection1Click();
    // The first tick comes within 70 ms and the loop adds 24 more, so 25 ticks pass without an
    // answer and without a message. The 26th, at 2570 ms, is the one that gives up.
    f.Tick(70);
    for (int tick = 2; tick <= 25; ++tick)
        f.Tick(100);
    EXPECT_TRUE(f1.Timer2.Enabled);
    EXPECT_TRUE(f.fake.dialogs.Messages.empty());
    f.Tick(100);
    EXPECT_FALSE(f1.Timer2.Enabled);
    ASSERT_EQ(f.fake.dialogs.Messages.size(), 1u);
    EXPECT_EQ(f.fake.dialogs.Messages[0].Text, "Probl\xe9me connexion");
    EXPECT_EQ(f.fake.dialogs.Messages[0].Icon, MsgIcon::Information);
    EXPECT_TRUE(f1.Connection1.Enabled);
    EXPECT_FALSE(f1.DconnectionavecleC1.Enabled || f1.VisualisationES1.Enabled);
    EXPECT_EQ(f.board.Writes.back(), 0x0B); // the request withdrawn
}

// The give-up closes the I/O window, except on an AVR Grafcet connection.
TEST(DebugConnection, GiveUpClosesTheIoWindowButOnAnAvrGrafcet) {
    struct Case {
        const char* family;
        const char* header;
        LinkProgram program;
        bool stays;
    } cases[] = {
        {"AVR", "G ATmega16", LinkProgram::Grafcet, true},
        {"AVR", "O ATmega16", LinkProgram::Flowchart, false},
        {"PIC", "G PIC16F877", LinkProgram::Grafcet, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.header);
        DebugFixture f(c.family, c.header, c.program);
        f.board.Silent = true;
        TForm1& f1 = f.F1();
        f1.AUTRECARTE1.Checked = false;
        f1.BREVANLPT1.Checked = true;
        f1.Connection1Click();
        // The answer does not click anything, so the window stays open until something else closes
        // it.
        f.fake.host.AnswerModal("TForm23", [](Form&) { return 0; }); // left open
        std::uint64_t before = f.fake.clock.now;
        f1.VisualisationES1Click();
        // The simulated clock tells who closed the window: a give-up ends it after a few seconds,
        // while a window that stays open lasts 10000 ms or longer.
        bool closedByGiveUp = f.fake.clock.now - before < 10000;
        EXPECT_EQ(closedByGiveUp, !c.stays);
        EXPECT_EQ(f.fake.dialogs.Messages.size(), 1u);
    }
}

TEST(DebugConnection, StepModeGivesOneExchangePerClick) {
    DebugFixture f("AVR", "O ATmega32", LinkProgram::Flowchart);
    TForm1& f1 = f.F1();
    f.ChooseStepMode();
    f1.BitBtn7Click(); // not connected: nothing
    EXPECT_FALSE(f1.Timer2.Enabled);
    // The position is row * 256 + column, so 256 means row 1, column 0. This is why the frame is
    // looked for at height H + 1 and at the left edge.
    f.values.BlockPosition = 1 * 256 + 0;
    f1.Connection1Click();
    // 400 ms leave room for several ticks of the monitor, yet a single frame may be started before
    // the timer stops itself.
    f.Tick(400);
    EXPECT_FALSE(f1.Timer2.Enabled);
    EXPECT_EQ(f.board.FramesStarted(), 1);
    EXPECT_EQ(f1.ExecutingBlockPos, 256);
    const int W = f1.FlowCellWidth, H = f1.FlowCellHeight;
    EXPECT_EQ(f1.Image22.Canvas.Pixel(1, H + 1), clRed);
    f.values.BlockPosition = 2 * 256 + 0;
    f1.BitBtn7Click();
    f.Tick(400);
    EXPECT_EQ(f.board.FramesStarted(), 2);
    // The old frame must be gone when the new one appears. For position 512 that is row 2 of the
    // same column, tested at the right edge of the cell.
    EXPECT_EQ(f1.Image22.Canvas.Pixel(1, H + 1), 0xF0CAA6u);
    EXPECT_EQ(f1.Image22.Canvas.Pixel(W - 2, 2 * H + 1), clRed);
    f1.Modecontinu1Click();
    EXPECT_TRUE(f1.Timer2.Enabled);
}

// A step whose frame takes more than one tick goes on ticking until the
// frame is whole, then stops.
TEST(DebugConnection, StepModeReadsALongFrameToItsEnd) {
    DebugFixture f("AVR", "O ATmega32", LinkProgram::Flowchart);
    TForm1& f1 = f.F1();
    // The names are entered before the connection is made, so that the program and the simulated
    // board agree on the 80 slots from the first frame.
    f.NameAllSlots();
    f.values.BlockPosition = 3;
    f.ChooseStepMode();
    f1.Connection1Click();
    f.Tick(2000);
    EXPECT_FALSE(f1.Timer2.Enabled);
    EXPECT_EQ(f.board.FramesFinished(), 1);
    EXPECT_EQ(f1.ExecutingBlockPos, 3);
    // Slot 80 holds 80, so reading it back shows that the frame was followed up to its last
    // variable and not cut at the first tick.
    EXPECT_EQ(f1.MonitoredValues[80], 80);
    EXPECT_FALSE(f.board.InHandler());
}

TEST(DebugConnection, APortThatCannotBeUsedIsNamedWithTheReasonAndNothingStarts) {
    struct Case {
        ParallelPortFault fault;
        int number;
        const char *words, *reason;
    } cases[] = {
        {ParallelPortFault::Absent, ENOENT, "est absent", "(aucun fichier ou dossier de ce nom)"},
        {ParallelPortFault::NotPermitted, EACCES, "groupe lp",
         "(permission refus\xe9"
         "e)"},
        {ParallelPortFault::Busy, EBUSY, "autre programme", "(p\xe9riph\xe9rique ou ressource"},
    };
    for (const Case& c : cases) {
        DebugFixture f("AVR", "G ATmega16", LinkProgram::Grafcet);
        // The simulated port refuses to open with this fault, the path and the system's error
        // number. The message has to turn them into advice, a reason and the name of the device.
        f.board.OpenError = {c.fault, "/dev/parport0", c.number};
        f.F1().Connection1Click();
        ASSERT_EQ(f.fake.dialogs.Messages.size(), 1u);
        EXPECT_NE(f.fake.dialogs.Messages[0].Text.find(c.words), std::string::npos)
            << f.fake.dialogs.Messages[0].Text;
        EXPECT_NE(f.fake.dialogs.Messages[0].Text.find(c.reason), std::string::npos)
            << f.fake.dialogs.Messages[0].Text;
        EXPECT_NE(f.fake.dialogs.Messages[0].Text.find("/dev/parport0"), std::string::npos);
        EXPECT_FALSE(f.F1().Timer2.Enabled);
    }
    DebugFixture none("AVR", "G ATmega16", LinkProgram::Grafcet);
    // With no port service at all there is no device to name, and Reset1 has to answer with a
    // message as well.
    none.fake.services.parallelPort = nullptr;
    none.F1().Reset1Click();
    EXPECT_EQ(none.fake.dialogs.Messages.size(), 1u);
}

TEST(DebugConnection, WirelessSamplesShowTheBlockAndPorts) {
    DebugFixture f("PIC", "O PIC16F877", LinkProgram::Flowchart);
    TForm1& f1 = f.F1();
    f.fake.services.parallelPort = nullptr; // the wireless board needs no port
    f1.BREVANWIFI1.Checked = true;
    f1.BREVANLPT1.Checked = false;
    FakeRegistry& reg = f.fake.registry;
    // The companion program exchanges its samples through values under this registry key, so the
    // test plays its part by writing them.
    reg.Keys.insert({RegistryRoot::LocalMachine, BrevanWifiKey});
    auto set = [&](const char* name, const char* value) {
        reg.Values[{RegistryRoot::LocalMachine, BrevanWifiKey, name}] = value;
    };
    f1.Connection1Click();
    EXPECT_TRUE(f.fake.dialogs.Messages.empty());
    ASSERT_FALSE(f.fake.shell.Started.empty());
    // The chip is handed over with an A at its end, although the project names it PIC16F877.
    EXPECT_EQ(f.fake.shell.Started.back().Arguments,
              (std::vector<std::string>{"-d", "PIC16F877A", "-f", "pic.hex", "-debug"}));
    set("map", "513");
    set("valeur1", "65793");
    set("valeur2", "0");
    // 513 is 2 * 256 + 1, so the running block is in row 2, column 1.
    f.Tick(70);
    EXPECT_EQ(f1.ExecutingBlockPos, 513);
    EXPECT_EQ(f1.BoardPortValues, (BoardPorts{1, 1, 0, 0, 4}));
    EXPECT_EQ(f1.Timer2.Interval, 200);
    EXPECT_EQ(f.windows->Form23.Label7.Caption, "PORTE=04");
    // Broken samples keep the display and are told once.
    for (int i = 0; i < 3; ++i) {
        set("val_update", "true");
        set("map", "abc");
        f.Tick(200);
    }
    EXPECT_EQ(f1.ExecutingBlockPos, 513);
    EXPECT_EQ(f.fake.dialogs.Messages.size(), 1u);
    // A sample that cannot be read does not end the exchange: the request for the next one is
    // raised again.
    EXPECT_EQ(reg.ReadString(RegistryRoot::LocalMachine, BrevanWifiKey, "read_val"), "true");
    f1.DconnectionavecleC1Click();
    EXPECT_EQ(reg.ReadString(RegistryRoot::LocalMachine, BrevanWifiKey, "end_msp"), "true");
}

// Without a parallel port, a sample that the companion leaves is the
// board's answer: the menu connects, the block frame follows the samples
// and Déconnexion ends the companion's session.
TEST(DebugConnection, WirelessBoardWithoutAPortConnectsOnTheCompanionsSample) {
    DebugFixture f("PIC", "O PIC16F877", LinkProgram::Flowchart);
    TForm1& f1 = f.F1();
    f.fake.services.parallelPort = nullptr;
    f1.BREVANWIFI1.Checked = true;
    f1.BREVANLPT1.Checked = false;
    FakeRegistry& reg = f.fake.registry;
    reg.Keys.insert({RegistryRoot::LocalMachine, BrevanWifiKey});
    auto sample = [&](const char* map) {
        reg.Values[{RegistryRoot::LocalMachine, BrevanWifiKey, "val_update"}] = "true";
        reg.Values[{RegistryRoot::LocalMachine, BrevanWifiKey, "map"}] = map;
        reg.Values[{RegistryRoot::LocalMachine, BrevanWifiKey, "valeur1"}] = "1";
        reg.Values[{RegistryRoot::LocalMachine, BrevanWifiKey, "valeur2"}] = "0";
    };
    const int W = f1.FlowCellWidth, H = f1.FlowCellHeight;
    auto frameAt = [&](int col, int row) {
        return f1.Image22.Canvas.Pixel(col * W + 1, row * H + 1);
    };
    // This sample is older than the connection. It must not be taken for an answer, which the
    // check after the first tick confirms.
    sample("0");
    f1.Connection1Click();
    f.Tick(70); // the request that Connexion raised: no answer yet
    EXPECT_FALSE(f.Connected());
    sample("513"); // column 1, row 2
    f.Tick(200);
    EXPECT_TRUE(f.Connected());
    EXPECT_EQ(frameAt(1, 2), clRed);
    f.Tick(200); // the main timer keeps the frame while connected
    EXPECT_EQ(frameAt(1, 2), clRed);
    // 259 is 1 * 256 + 3: the low part gives the column and the high part the row.
    sample("259"); // column 3, row 1
    f.Tick(200);
    EXPECT_EQ(frameAt(1, 2), 0xF0CAA6u);
    EXPECT_EQ(frameAt(3, 1), clRed);
    f1.DconnectionavecleC1Click();
    EXPECT_EQ(reg.ReadString(RegistryRoot::LocalMachine, BrevanWifiKey, "end_msp"), "true");
    EXPECT_FALSE(f.Connected() || f1.Timer2.Enabled);
    EXPECT_TRUE(f.fake.dialogs.Messages.empty());
}

// "Mode continu" takes effect at once, even when the monitor ticks before
// the main timer has hidden the Step button.
TEST(DebugConnection, ContinuousModeAfterStepModeKeepsTheMonitorRunning) {
    DebugFixture f("AVR", "O ATmega32", LinkProgram::Flowchart);
    TForm1& f1 = f.F1();
    f.ChooseStepMode();
    f1.Connection1Click();
    f.Tick(400);
    ASSERT_FALSE(f1.Timer2.Enabled);
    f1.Modecontinu1Click();
    // Makes sure that the situation under test really exists: step mode has been left, but its
    // button is still on the screen.
    ASSERT_TRUE(f1.BitBtn7.Visible); // until the main timer's next tick
    // The monitor's tick is called directly. Advancing the clock could let the main timer hide the
    // button first, and the test would pass without trying the order in question.
    f1.Timer2Timer();
    EXPECT_TRUE(f1.Timer2.Enabled);
    const int frames = f.board.FramesStarted();
    f.Tick(1000);
    // At a tick of 100 ms one second has room for about ten exchanges; more than five new ones
    // show that the monitor runs by itself.
    EXPECT_GT(f.board.FramesStarted(), frames + 5);
}

// The live display rewrites each variable row in place at every tick: a
// long session keeps the I/O window's record of texts, and the memory of
// the process, as they were after its first ticks.
TEST(DebugConnection, ALongSessionWithEightyVariablesKeepsItsMemory) {
    DebugFixture f("AVR", "O ATmega32", LinkProgram::Flowchart);
    TForm1& f1 = f.F1();
    f.NameAllSlots();
    f.values.BlockPosition = 1 * 256 + 2;
    // The board's own record of writes would grow with the session and be counted as memory of the
    // program.
    f.board.RecordWrites = false;
    f1.Connection1Click();
    auto heapInUse = [] {
        struct mallinfo2 m = mallinfo2();
        // Large blocks are mapped outside the heap and counted in hblkhd, so both figures are
        // added to miss neither.
        return static_cast<long>(m.uordblks + m.hblkhd);
    };
    const TCanvas& io = f.windows->Form23.Surface.Canvas;
    // These first ticks let the connection come up and buffers reach their working size, so the
    // figures taken next are a steady starting point.
    for (int tick = 0; tick < 100; ++tick)
        f.Tick();
    ASSERT_TRUE(f.Connected());
    const std::size_t runs = io.Texts().size(), pageRuns = f1.Image22.Canvas.Texts().size();
    const long heap = heapInUse();
    for (int tick = 0; tick < 10000; ++tick)
        f.Tick();
    // Without finished frames the display would not be rewritten, and the checks below would hold
    // for the wrong reason.
    EXPECT_GT(f.board.FramesFinished(), 1000);
    EXPECT_EQ(io.Texts().size(), runs);
    // 160 entries allow two texts for each of the 80 variables.
    EXPECT_LE(runs, 2u * 80u);
    EXPECT_EQ(f1.Image22.Canvas.Texts().size(), pageRuns);
    // 262144 bytes over 10000 ticks are about 26 bytes a tick, so even one small block kept at
    // every tick goes over the limit.
    EXPECT_LT(heapInUse() - heap, 256 * 1024);
}

} // namespace
} // namespace quorvel
