/*
 * A clock in milliseconds on std::chrono::steady_clock, which does not jump when the system time
 * is set; its readings are good for differences, not for dates.
 */
#pragma once
#include <chrono>
#include <thread>

#include "platform/clock.h"

namespace quorvel {

class SteadyClock : public Clock {
  public:
    std::uint64_t NowMs() override {
        return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                              std::chrono::steady_clock::now().time_since_epoch())
                                              .count());
    }
    void SleepMs(std::uint32_t ms) override {
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    }
};

} // namespace quorvel
