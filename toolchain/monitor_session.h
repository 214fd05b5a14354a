#pragma once
// The PC side of one debugging connection over the parallel port: the
// command bytes (reset, connect, run, stop), and the exchange of each
// monitor tick: request, ready test, the frame read bit by bit, the closing
// byte. A frame longer than one tick's budget is read over several ticks;
// the values are replaced only by a whole frame.
#include <cstdint>
#include <vector>

#include "codegen/debug_frame.h"
#include "platform/parallel_port.h"
#include "toolchain/link_protocol.h"

namespace quorvel {

struct TickOutcome {
    bool Answered = false;      // the board was ready for this tick's request
    bool FrameComplete = false; // a whole frame was read and taken
    bool InProgress = false;    // part of a frame is read; the next tick goes on
    bool GaveUp = false;        // the 26th request in a row without answer
};

class MonitorSession {
  public:
    explicit MonitorSession(ParallelPort& port) : port_(port) {}

    // What the frames of the running program carry, with the waits.
    void Configure(LinkFamily family, LinkProgram program, const std::vector<int>& namedSlots,
                   const LinkTimings& timings);
    void Configure(LinkFamily family, LinkProgram program, const std::vector<int>& namedSlots) {
        Configure(family, program, namedSlots, DefaultLinkTimings(family, program));
    }

    // Holds the AVR in reset, then lets it run.
    void ResetBoard();
    // The bytes of Connexion: the AVR reset first, then the run bytes.
    void Connect(bool avr);
    TickOutcome Tick();
    // Ends any exchange the board is in (a pending request is answered and
    // its frame read, or withdrawn), so that it never waits in its handler.
    void Release();
    // Run and stop the PIC board (run bit of the data register).
    void Run();
    void Stop();

    const FrameValues& Values() const { return values_; }
    int Timeouts() const { return timeouts_; }
    bool RequestPending() const { return requestPending_; }
    bool Reading() const { return reading_; }
    const FrameLayout& Layout() const { return layout_; }

  private:
    bool DataLine();
    void Settle(std::uint8_t value);
    // Reads at most `bits` more bits of the frame; true when it is whole.
    bool ReadBits(long bits);
    void Close();
    // Reads on within the budget and takes the frame once it is whole.
    void ContinueFrame(long budget, TickOutcome& outcome);
    void StartFrame();

    ParallelPort& port_;
    LinkFamily family_ = LinkFamily::Avr;
    LinkBytes bytes_ = LinkBytesOf(LinkFamily::Avr);
    LinkTimings timings_;
    FrameLayout layout_;
    FrameValues values_;
    int timeouts_ = 0;
    bool requestPending_ = false;
    bool reading_ = false;
    std::vector<std::uint32_t> words_;
    std::size_t word_ = 0;
    int bit_ = 0;
};

} // namespace quorvel
