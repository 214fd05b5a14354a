/*
 * Runs a MonitorSession against a simulated board and checks the values it reads, the bytes it
 * writes to the port and the time it takes. The usual path is Configure, Connect, then repeated
 * Tick calls with pauses in which the simulated board runs on, until a tick reports a complete
 * frame. Session and board share only the port, and time passes only through waits on the board,
 * so the pauses decide whether a request finds the board ready. Other tests cover silent boards,
 * frames spread over several ticks, and Release in the middle of an exchange.
 */
#include "toolchain/monitor_session.h"

#include <gtest/gtest.h>

#include "board_fixture.h"

namespace quorvel {
namespace {

// Slots are numbered from 1, like the indexes used in Monitored. A count of 0 gives an empty list.
std::vector<int> Slots(int count) {
    std::vector<int> slots;
    for (int s = 1; s <= count; ++s)
        slots.push_back(s);
    return slots;
}

// Ticks until a whole frame has been read (a few ticks at most).
TickOutcome TickToFrame(MonitorSession& session, BoardFixture& f, int maxTicks = 10) {
    TickOutcome outcome;
    for (int i = 0; i < maxTicks; ++i) {
        outcome = session.Tick();
        // Returns without a pause, so the caller sees the board just as the last tick left it. If
        // the ticks run out, the last outcome is returned unfinished, which is why callers check
        // FrameComplete.
        if (outcome.FrameComplete || outcome.GaveUp) return outcome;
        f.BetweenTicks();
    }
    return outcome;
}

// Connexion holds an AVR in reset until the first request lets it run.
void StartAvr(MonitorSession& session, BoardFixture& f) {
    session.Connect(true);
    // This tick only places the request. The pause after it is far longer than the default 5 ms
    // link period, so the next tick finds the board ready. A failed ASSERT leaves this helper
    // only, and the calling test goes on.
    ASSERT_FALSE(session.Tick().Answered);
    f.BetweenTicks();
}

TEST(MonitorSession, ReadsTheFrameOfEachFamilyAndKind) {
    struct Case {
        LinkFamily family;
        LinkProgram program;
        int slots;
    } cases[] = {
        {LinkFamily::Avr, LinkProgram::Grafcet, 7},
        {LinkFamily::Avr, LinkProgram::Flowchart, 0},
        {LinkFamily::Pic, LinkProgram::Grafcet, 3},
        {LinkFamily::Pic, LinkProgram::Flowchart, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.family) * 2 + static_cast<int>(c.program));
        BoardFixture f(c.family, c.program, Slots(c.slots));
        // Steps 15, 16 and 17 lie around the edge between two 16-bit step words, where a shifted
        // bit would show.
        f.values.StepWords = StepWordsOf({1, 15, 16, 17});
        f.values.BlockPosition = 3 * 256 + 4;
        f.values.Ports = {0x2A, 0x81, 0x5A, 0xC3,
                          static_cast<std::uint8_t>(c.family == LinkFamily::Pic ? 5 : 0)};
        for (int s = 1; s <= c.slots; ++s)
            f.values.Monitored[s] = static_cast<std::uint16_t>(1000 * s + 1);
        MonitorSession session(f.board);
        session.Configure(c.family, c.program, Slots(c.slots));
        session.Connect(c.family == LinkFamily::Avr);
        f.BetweenTicks();
        TickOutcome outcome = TickToFrame(session, f);
        ASSERT_TRUE(outcome.FrameComplete);
        // The fixture holds both step words and a block position, but a frame carries only the one
        // that fits its program. The other must stay zero in the session.
        FrameValues expected = f.values;
        if (c.program == LinkProgram::Grafcet)
            expected.BlockPosition = 0;
        else
            expected.StepWords = {};
        EXPECT_EQ(session.Values(), expected);
        EXPECT_FALSE(f.board.InHandler());
        EXPECT_EQ(session.Timeouts(), 0);
    }
}

TEST(MonitorSession, CommandBytesOfEachFamily) {
    BoardFixture avr(LinkFamily::Avr, LinkProgram::Grafcet, {});
    MonitorSession a(avr.board);
    a.Configure(LinkFamily::Avr, LinkProgram::Grafcet, {});
    a.Connect(true);
    EXPECT_EQ(avr.board.Writes, (std::vector<std::uint8_t>{0x00, 0x80, 0x03, 0x0B}));
    // Cleared so that the next check sees the bytes of ResetBoard alone. They are the same pair
    // that Connect(true) wrote first.
    avr.board.Writes.clear();
    a.ResetBoard();
    EXPECT_EQ(avr.board.Writes, (std::vector<std::uint8_t>{0x00, 0x80}));

    BoardFixture pic(LinkFamily::Pic, LinkProgram::Flowchart, {});
    MonitorSession p(pic.board);
    p.Configure(LinkFamily::Pic, LinkProgram::Flowchart, {});
    p.Connect(false);
    p.Stop();
    p.Run();
    // These are the bytes of Connect, Stop and Run together, so the order of the three calls is
    // part of the expectation.
    EXPECT_EQ(pic.board.Writes, (std::vector<std::uint8_t>{0x03, 0x0B, 0x03, 0x0B}));
}

TEST(MonitorSession, FrameBytesInOrder) {
    BoardFixture f(LinkFamily::Avr, LinkProgram::Flowchart, {});
    MonitorSession session(f.board);
    session.Configure(LinkFamily::Avr, LinkProgram::Flowchart, {});
    StartAvr(session, f);
    f.board.Writes.clear();
    ASSERT_TRUE(session.Tick().FrameComplete);
    const auto& w = f.board.Writes;
    // One request byte, two bytes for each of the 48 bits, and one closing byte make 98. The 48
    // bits are the 16-bit block position and four 8-bit ports.
    ASSERT_EQ(w.size(), 1 + 48 * 2 + 1u);
    EXPECT_EQ(w.front(), 0xA0);
    // Each pair raises and lowers the clock, bit 4, while the request, bit 5, stays set. The bound
    // leaves out the last byte, which drops the request.
    for (std::size_t i = 1; i + 1 < w.size(); i += 2) {
        EXPECT_EQ(w[i], 0xB0);
        EXPECT_EQ(w[i + 1], 0xA0);
    }
    EXPECT_EQ(w.back(), 0x80);
}

TEST(MonitorSession, SilentBoardGivesUpAtTheTwentySixthRequest) {
    BoardFixture f(LinkFamily::Pic, LinkProgram::Grafcet, {});
    f.board.Silent = true;
    MonitorSession session(f.board);
    session.Configure(LinkFamily::Pic, LinkProgram::Grafcet, {});
    session.Connect(false);
    for (int tick = 1; tick <= 25; ++tick) {
        TickOutcome outcome = session.Tick();
        EXPECT_FALSE(outcome.Answered || outcome.GaveUp) << tick;
        EXPECT_EQ(session.Timeouts(), tick);
        f.BetweenTicks();
    }
    EXPECT_TRUE(session.Tick().GaveUp);
    // Giving up also clears the count, so later misses are counted from zero again.
    EXPECT_EQ(session.Timeouts(), 0);
    // The request is withdrawn: the board finds the idle byte.
    EXPECT_EQ(f.board.Writes.back(), 0x0B);
    EXPECT_FALSE(session.RequestPending());
}

// The 26th request gives up before its ready test: the answer that keeps
// the connection comes at the 25th.
TEST(MonitorSession, AnAnswerAfterTwentyFourMissesKeepsTheConnection) {
    BoardFixture f(LinkFamily::Avr, LinkProgram::Grafcet, {});
    f.board.Silent = true;
    MonitorSession session(f.board);
    session.Configure(LinkFamily::Avr, LinkProgram::Grafcet, {});
    session.Connect(true);
    for (int tick = 1; tick <= 24; ++tick) {
        session.Tick();
        f.BetweenTicks();
    }
    f.board.Silent = false;
    // With the board no longer silent, this pause lets it reach a link interrupt while the request
    // of the 24th tick is still on the port.
    f.BetweenTicks();
    TickOutcome outcome = session.Tick();
    EXPECT_TRUE(outcome.Answered);
    EXPECT_FALSE(outcome.GaveUp);
    EXPECT_EQ(session.Timeouts(), 0);
}

TEST(MonitorSession, UnansweredRequestStaysOnThePortUntilTheBoardIsReady) {
    // The board's link interrupt comes only every 250 ms.
    BoardFixture f(LinkFamily::Avr, LinkProgram::Flowchart, {}, 250000);
    f.values.BlockPosition = 0x0102;
    MonitorSession session(f.board);
    session.Configure(LinkFamily::Avr, LinkProgram::Flowchart, {});
    session.Connect(true);
    EXPECT_FALSE(session.Tick().Answered);
    EXPECT_TRUE(session.RequestPending());
    EXPECT_EQ(f.board.Writes.back(), 0xA0);
    f.BetweenTicks();
    EXPECT_FALSE(session.Tick().Answered);
    f.BetweenTicks();
    // The two pauses make up only 200 ms of the 250 ms period, so the next tick may still miss.
    // TickToFrame goes on until the frame is in.
    TickOutcome outcome = TickToFrame(session, f);
    EXPECT_TRUE(outcome.FrameComplete);
    // The request was put on the port by several ticks, but the board must see it as one request
    // and send one frame.
    EXPECT_EQ(f.board.FramesStarted(), 1);
    EXPECT_EQ(session.Values().BlockPosition, 0x0102);
}

TEST(MonitorSession, LongFrameIsReadOverSeveralTicksAndShownWhole) {
    BoardFixture f(LinkFamily::Avr, LinkProgram::Grafcet, Slots(80));
    for (int s = 1; s <= 80; ++s)
        f.values.Monitored[s] = static_cast<std::uint16_t>(s * 3);
    f.values.StepWords = StepWordsOf({5});
    MonitorSession session(f.board);
    LinkTimings timings = DefaultLinkTimings(LinkFamily::Avr, LinkProgram::Grafcet);
    // Set here so that the tick count checked below does not depend on the default budget.
    timings.TickBudget = 50000;
    session.Configure(LinkFamily::Avr, LinkProgram::Grafcet, Slots(80), timings);
    StartAvr(session, f);
    std::uint64_t before = f.board.NowUs();
    TickOutcome first = session.Tick();
    EXPECT_TRUE(first.Answered && first.InProgress);
    // One tick stays within its budget plus the request.
    EXPECT_LE(f.board.NowUs() - before, timings.TickBudget + timings.RequestWait + 1000);
    EXPECT_EQ(session.Values(), FrameValues{}); // nothing shown of a part frame
    int ticks = 1;
    TickOutcome outcome = first;
    // The limit of 20 ends the loop if the frame never completes; the value checks after it then
    // fail.
    while (!outcome.FrameComplete && ticks < 20) {
        f.BetweenTicks();
        outcome = session.Tick();
        ++ticks;
    }
    // The 1408 bits need about 281.6 ms, and at 50 ms a tick that is more than five ticks.
    EXPECT_GE(ticks, 6); // 88 words of 16 bits at 200 us a bit
    EXPECT_EQ(session.Values(), f.values);
    EXPECT_FALSE(f.board.InHandler());
}

TEST(MonitorSession, NoRequestWhileTheReadyLineIsStale) {
    // A frame shorter than the board's link period: when the board leaves
    // its handler its line still shows the last bit sent, a 0, which the
    // AVR also uses as ready.
    BoardFixture f(LinkFamily::Avr, LinkProgram::Flowchart, {}, 400000);
    f.values.Ports = {0x00, 0x00, 0x00, 0x00, 0};
    f.values.BlockPosition = 7;
    MonitorSession session(f.board);
    session.Configure(LinkFamily::Avr, LinkProgram::Flowchart, {});
    session.Connect(true);
    ASSERT_FALSE(session.Tick().Answered); // the board starts running now
    // A whole link period passes with the request on the port, so the next tick can read the frame
    // in one go.
    f.board.Wait(400000);
    ASSERT_TRUE(session.Tick().FrameComplete);
    ASSERT_EQ(f.board.ReadStatus() & StatusDataLine, 0);
    // A value different from the first frame's 7 shows at the end that a second frame was really
    // read.
    f.values.BlockPosition = 9;
    std::size_t writes = f.board.Writes.size();
    f.BetweenTicks();
    TickOutcome outcome = session.Tick();
    EXPECT_FALSE(outcome.Answered);
    EXPECT_EQ(f.board.Writes.size(), writes); // nothing clocked into a board outside its handler
    EXPECT_EQ(f.board.FramesStarted(), 1);
    EXPECT_EQ(TickToFrame(session, f).FrameComplete, true);
    EXPECT_EQ(session.Values().BlockPosition, 9);
}

TEST(MonitorSession, ReleaseReadsOutAPendingRequest) {
    // The request is pending when the user disconnects; the board takes it
    // 30 ms later and would wait for the clock forever.
    BoardFixture f(LinkFamily::Pic, LinkProgram::Flowchart, {1}, 80000);
    MonitorSession session(f.board);
    session.Configure(LinkFamily::Pic, LinkProgram::Flowchart, {1});
    session.Connect(false);
    // Brings the clock to 50 ms within the 80 ms period, which leaves the 30 ms named above. At 10
    // ms, for example, it waits 40 ms. Connecting must therefore take less than 50 ms.
    f.board.Wait(50000 - f.board.NowUs() % 80000);
    ASSERT_FALSE(session.Tick().Answered);
    ASSERT_TRUE(session.RequestPending());
    session.Release();
    // Started and finished must both be 1: Release waits for the board to take the request and
    // then clocks out the whole frame, so the board is not left waiting in its handler.
    EXPECT_EQ(f.board.FramesStarted(), 1);
    EXPECT_EQ(f.board.FramesFinished(), 1);
    EXPECT_FALSE(f.board.InHandler());
    EXPECT_EQ(f.board.Writes.back(), 0x0B);
}

TEST(MonitorSession, ReleaseFinishesAFramePartlyRead) {
    BoardFixture f(LinkFamily::Avr, LinkProgram::Grafcet, Slots(80));
    MonitorSession session(f.board);
    session.Configure(LinkFamily::Avr, LinkProgram::Grafcet, Slots(80));
    StartAvr(session, f);
    // With 80 slots the frame does not fit in one tick even with the default timings, so Release
    // starts from a frame that is partly read.
    ASSERT_TRUE(session.Tick().InProgress);
    session.Release();
    EXPECT_FALSE(f.board.InHandler());
    EXPECT_FALSE(session.Reading());
    EXPECT_EQ(session.Values(), FrameValues{}); // the rest of the frame is dropped
}

TEST(MonitorSession, ReleaseOfASilentBoardIsBounded) {
    BoardFixture f(LinkFamily::Avr, LinkProgram::Flowchart, {});
    f.board.Silent = true;
    MonitorSession session(f.board);
    LinkTimings timings = DefaultLinkTimings(LinkFamily::Avr, LinkProgram::Flowchart);
    session.Configure(LinkFamily::Avr, LinkProgram::Flowchart, {}, timings);
    session.Connect(true);
    // Leaves a request pending, so that Release has an answer to wait for and its time limit comes
    // into play.
    session.Tick();
    std::uint64_t before = f.board.NowUs();
    session.Release();
    EXPECT_LE(f.board.NowUs() - before, timings.DrainLimit + timings.RequestWait + 1000);
    // The idle byte depends on the family: 0x80 for the AVR here, 0x0B for the PIC in the tests
    // above.
    EXPECT_EQ(f.board.Writes.back(), 0x80);
    EXPECT_FALSE(session.RequestPending());
}

TEST(MonitorSession, WaitsLongerThanTheBoardsLatencyReadTrueBits) {
    BoardFixture f(LinkFamily::Pic, LinkProgram::Grafcet, {1});
    f.board.LatencyUs = 120; // under the clock-high wait
    f.values.Ports = {0x3F, 0xFF, 0x00, 0x00, 0};
    // Ones and zeros are mixed, so a bit read too early would show its neighbour's value and
    // change the word.
    f.values.Monitored[1] = 0xA5A5;
    // Steps 1 and 96 are the first and last that six 16-bit words can hold.
    f.values.StepWords = StepWordsOf({1, 96});
    MonitorSession session(f.board);
    session.Configure(LinkFamily::Pic, LinkProgram::Grafcet, {1});
    session.Connect(false);
    f.BetweenTicks();
    ASSERT_TRUE(TickToFrame(session, f).FrameComplete);
    // The block position was left at zero, so the values can be compared whole, without the
    // adjustment the first test makes.
    EXPECT_EQ(session.Values(), f.values);
}

} // namespace
} // namespace quorvel
