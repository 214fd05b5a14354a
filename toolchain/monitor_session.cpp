/*
 * Runs the link to the board by writing bytes to the port's data register and sampling one status
 * line. Configure must come before Tick, as it sets the layout by which frames are read. Each Tick
 * either reads on in an open frame or sends a request and, if the board is ready, starts a frame.
 * The flags for a pending request and an open frame carry this state between ticks, and Release
 * clears both before run or stop bytes go out.
 */
#include "toolchain/monitor_session.h"

#include <algorithm>

namespace quorvel {

void MonitorSession::Configure(LinkFamily family, LinkProgram program,
                               const std::vector<int>& namedSlots, const LinkTimings& timings) {
    family_ = family;
    bytes_ = LinkBytesOf(family);
    timings_ = timings;
    layout_ = FrameLayoutOf(family, program, namedSlots);
    // A half-read frame is abandoned, since its word and bit position belong to the old layout.
    reading_ = false;
}

bool MonitorSession::DataLine() {
    return (port_.ReadStatus() & StatusDataLine) != 0;
}

void MonitorSession::Settle(std::uint8_t value) {
    port_.WriteData(value);
    port_.Wait(timings_.SettleWait);
}

void MonitorSession::ResetBoard() {
    Settle(AvrResetHold);
    Settle(AvrRun);
    requestPending_ = reading_ = false;
}

void MonitorSession::Connect(bool avr) {
    if (avr) ResetBoard();
    Settle(PicStopped);
    Settle(PicRunning);
    requestPending_ = reading_ = false;
}

void MonitorSession::StartFrame() {
    requestPending_ = false;
    reading_ = true;
    words_.assign(layout_.size(), 0);
    word_ = 0;
    bit_ = 0;
}

bool MonitorSession::ReadBits(long bits) {
    // Bits arrive lowest first: samples 1, 0, 1 in a three-bit word give 5. The position is kept
    // in members, so the next call goes on at the following bit.
    for (; bits > 0 && word_ < layout_.size(); --bits) {
        port_.WriteData(bytes_.ClockHigh);
        port_.Wait(timings_.ClockHighWait);
        if (DataLine() == bytes_.OneLevel) words_[word_] |= 1u << bit_;
        port_.WriteData(bytes_.ClockLow);
        port_.Wait(timings_.ClockLowWait);
        if (++bit_ == layout_[word_].bits) {
            bit_ = 0;
            ++word_;
        }
    }
    return word_ == layout_.size();
}

void MonitorSession::Close() {
    port_.WriteData(bytes_.Closing);
    port_.Wait(timings_.ClosingWait);
    reading_ = requestPending_ = false;
}

TickOutcome MonitorSession::Tick() {
    TickOutcome outcome;
    const std::uint32_t perBit =
        std::max<std::uint32_t>(1, timings_.ClockHighWait + timings_.ClockLowWait);
    // With the default waits a bit takes 150 + 50 = 200 microseconds, so a budget of 50000 allows
    // 250 bits per tick.
    const long budget = std::max<long>(1, timings_.TickBudget / perBit);
    if (reading_) {
        ContinueFrame(budget, outcome);
        return outcome;
    }
    // After a frame the board's line keeps the last bit until its next
    // link interrupt: a request before the line is idle again would read a
    // stale level as ready.
    bool mayRequest = requestPending_ || DataLine() == bytes_.IdleLevel;
    if (mayRequest) {
        port_.WriteData(bytes_.Request);
        port_.Wait(timings_.RequestWait);
        requestPending_ = true;
    }
    // Ticks that send no request because the line is not idle count as well, so a stuck line also
    // ends in giving up.
    ++timeouts_;
    if (timeouts_ > MonitorGiveUpAfter) {
        timeouts_ = 0;
        Release();
        outcome.GaveUp = true;
        return outcome;
    }
    if (!mayRequest || DataLine() != bytes_.ReadyLevel) return outcome;
    outcome.Answered = true;
    timeouts_ = 0;
    StartFrame();
    ContinueFrame(budget, outcome);
    return outcome;
}

void MonitorSession::ContinueFrame(long budget, TickOutcome& outcome) {
    if (ReadBits(budget)) {
        values_ = DecodeFrame(family_, layout_, words_);
        Close();
        outcome.FrameComplete = true;
    } else {
        outcome.InProgress = true;
    }
}

void MonitorSession::Release() {
    if (!reading_ && requestPending_) {
        // The board may take the request at any of its link interrupts.
        const std::uint32_t step = std::max<std::uint32_t>(1, timings_.RequestWait);
        // With a request wait of 5000 and a limit of 300000 this tests the line up to 60 times.
        for (std::uint32_t waited = 0; waited < timings_.DrainLimit && !reading_; waited += step) {
            if (DataLine() == bytes_.ReadyLevel)
                StartFrame();
            else
                port_.Wait(step);
        }
    }
    // The full bit count is enough for a partly read frame too, as ReadBits stops at the end of
    // the layout.
    if (reading_) ReadBits(FrameBitCount(layout_)); // read to its end and dropped
    if (reading_ || requestPending_) Close();
}

void MonitorSession::Run() {
    Release();
    Settle(PicRunning);
}

void MonitorSession::Stop() {
    Release();
    Settle(PicStopped);
}

} // namespace quorvel
