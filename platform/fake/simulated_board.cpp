/*
 * Simulates the microcontroller end of a link over a parallel port, on a clock of its own that
 * moves only inside AdvanceTo. Bytes written by the PC reach See, at once or after a delay, and
 * timer ticks reach Interrupt, which may start a frame. Both then call Step, a state machine that
 * runs until it needs another line change. ReadStatus reports the level that these steps left on
 * the data line.
 */
#include "platform/fake/simulated_board.h"

namespace quorvel {

// A period of 0 becomes 1, since AdvanceTo adds the period to get past each tick and would
// otherwise loop forever.
SimulatedBoard::SimulatedBoard(Family family, std::uint32_t linkPeriodUs)
    : family_(family), period_(linkPeriodUs ? linkPeriodUs : 1), nextInterrupt_(period_),
      line_(IdleLevel()) {}

bool SimulatedBoard::Open(ParallelPortError& error) {
    if (OpenError.Fault == ParallelPortFault::None) return true;
    error = OpenError;
    return false;
}

void SimulatedBoard::WriteData(std::uint8_t value) {
    if (RecordWrites) Writes.push_back(value);
    if (LatencyUs == 0) {
        AdvanceTo(now_);
        See(value);
    } else {
        unseen_.push_back({now_ + LatencyUs, value});
    }
}

std::uint8_t SimulatedBoard::ReadStatus() {
    AdvanceTo(now_);
    return line_ ? StatusDataLine : 0;
}

void SimulatedBoard::Wait(std::uint32_t microseconds) {
    AdvanceTo(now_ + microseconds);
}

bool SimulatedBoard::Running() const {
    return family_ == Family::Avr ? (seen_ & 0x80) != 0 : (seen_ & 0x08) != 0;
}

// On the PIC one wire serves as both clock and request, so this is the exact inverse of ClockHigh;
// the AVR has a separate bit for each.
bool SimulatedBoard::Requested() const {
    return family_ == Family::Avr ? (seen_ & 0x20) != 0 : (seen_ & 0x02) == 0;
}

bool SimulatedBoard::ClockHigh() const {
    return family_ == Family::Avr ? (seen_ & 0x10) != 0 : (seen_ & 0x02) != 0;
}

// The end of a frame: the AVR waits for the request to drop, the PIC for
// one more rising clock.
bool SimulatedBoard::Released() const {
    return family_ == Family::Avr ? !Requested() : ClockHigh();
}

// Handles every event due up to t in time order, setting now_ to each event's time so that See and
// Interrupt work from it. Both times are read again on each round because See can move
// nextInterrupt_. With a period of 100 and a latency of 30, a start byte written at 0 is seen at
// 30, and the first tick comes at 130.
void SimulatedBoard::AdvanceTo(std::uint64_t t) {
    for (;;) {
        std::uint64_t nextSeen = unseen_.empty() ? UINT64_MAX : unseen_.front().at;
        std::uint64_t next = std::min(nextSeen, nextInterrupt_);
        if (next > t) break;
        now_ = next;
        // On a tie the byte goes first, so the tick already finds the new line levels.
        if (next == nextSeen) {
            std::uint8_t value = unseen_.front().value;
            unseen_.erase(unseen_.begin());
            See(value);
        } else {
            nextInterrupt_ += period_;
            if (Running()) Interrupt();
        }
    }
    now_ = t;
}

void SimulatedBoard::See(std::uint8_t value) {
    bool wasRunning = Running();
    seen_ = value;
    // Stopping drops a frame midway without counting it as finished.
    if (!Running()) {
        // Held in reset or stopped: the program starts again when released.
        if (wasRunning) ++resets_;
        state_ = State::Out;
        pendingInterrupt_ = false;
        line_ = true; // the port's pull-up on a released pin
        return;
    }
    if (!wasRunning) {
        line_ = IdleLevel();
        nextInterrupt_ = now_ + period_;
    }
    Step();
}

void SimulatedBoard::Interrupt() {
    if (Silent) return;
    // Ticks during a frame collapse into one flag, so however many pass, one interrupt follows.
    if (state_ != State::Out) {
        pendingInterrupt_ = true; // taken as soon as the handler returns
        return;
    }
    if (!Requested()) {
        line_ = IdleLevel();
        return;
    }
    line_ = !IdleLevel(); // ready
    frame_ = NextFrame ? NextFrame() : std::vector<Word>{};
    word_ = 0;
    bit_ = 0;
    ++framesStarted_;
    // An empty frame shows ready, sends no bits and goes straight to waiting for release.
    state_ = frame_.empty() ? State::WaitRelease : State::WaitHigh;
    Step();
}

// Moves the handler on as far as the lines the board sees allow.
void SimulatedBoard::Step() {
    for (;;) {
        switch (state_) {
        case State::Out:
            return;
        case State::WaitHigh: {
            if (!ClockHigh()) return;
            // Bits leave lowest first: value 5 in 3 bits goes out as 1, 0, 1.
            bool one = (frame_[word_].value >> bit_ & 1u) != 0;
            line_ = family_ == Family::Avr ? one : !one;
            state_ = State::WaitLow;
            break;
        }
        case State::WaitLow:
            if (ClockHigh()) return;
            if (++bit_ == frame_[word_].bits) {
                bit_ = 0;
                ++word_;
            }
            state_ = word_ == frame_.size() ? State::WaitRelease : State::WaitHigh;
            break;
        case State::WaitRelease:
            if (!Released()) return;
            state_ = State::Out;
            ++framesFinished_;
            // The state is already Out, so this interrupt is not queued again. The request has
            // dropped by now in both families, so it just returns the line to idle.
            if (pendingInterrupt_) {
                pendingInterrupt_ = false;
                Interrupt();
            }
            return;
        }
    }
}

} // namespace quorvel
