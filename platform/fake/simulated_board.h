#pragma once
// A board running a program built with the debug link, seen from the PC's
// parallel port: its link timer fires every `LinkPeriodUs`; when the PC
// requests it goes ready, shifts the words of a frame out bit by bit as
// the PC clocks them, and leaves its handler as the program built for it
// does (AVR: request on bit 5, clock on bit 4, run on bit 7, a 1 sent high;
// PIC: clock low = request on bit 1, run on bit 3, a 1 sent low). Time
// passes only through the port's waits, so a test is deterministic.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/parallel_port.h"

namespace quorvel {

class SimulatedBoard : public ParallelPort {
  public:
    enum class Family { Avr, Pic };
    struct Word {
        int bits = 16;
        std::uint32_t value = 0;
    };
    SimulatedBoard(Family family, std::uint32_t linkPeriodUs);

    // The frame the board sends, asked for each time its handler starts one.
    std::function<std::vector<Word>()> NextFrame;
    // How long the board takes to see a change of the PC's lines.
    std::uint32_t LatencyUs = 0;
    // A board that never enters its handler (unplugged, or built without
    // the link): the data line stays at its idle level.
    bool Silent = false;
    // The port cannot be used, for the tests of the messages.
    ParallelPortError OpenError;

    bool Open(ParallelPortError& error) override;
    void WriteData(std::uint8_t value) override;
    std::uint8_t ReadStatus() override;
    void Wait(std::uint32_t microseconds) override;

    // What the tests look at.
    std::uint64_t NowUs() const { return now_; }
    bool InHandler() const { return state_ != State::Out; }
    bool Running() const;
    int FramesStarted() const { return framesStarted_; }
    int FramesFinished() const { return framesFinished_; }
    int Resets() const { return resets_; }
    std::vector<std::uint8_t> Writes; // every byte the PC wrote, while RecordWrites
    // Off for a board that runs for long (the program's test board).
    bool RecordWrites = true;

  private:
    enum class State { Out, WaitHigh, WaitLow, WaitRelease };
    struct Seen {
        std::uint64_t at;
        std::uint8_t value;
    };
    void AdvanceTo(std::uint64_t t);
    void See(std::uint8_t value);
    void Interrupt();
    void Step();
    bool Requested() const;
    bool ClockHigh() const;
    bool Released() const;
    bool IdleLevel() const { return family_ == Family::Avr; }

    Family family_;
    std::uint32_t period_;
    std::uint64_t now_ = 0;
    std::uint64_t nextInterrupt_;
    bool pendingInterrupt_ = false;
    std::vector<Seen> unseen_;
    std::uint8_t seen_ = 0; // the PC's byte as the board sees it
    bool line_;
    State state_ = State::Out;
    std::vector<Word> frame_;
    std::size_t word_ = 0;
    int bit_ = 0;
    int framesStarted_ = 0, framesFinished_ = 0, resets_ = 0;
};

} // namespace quorvel
