/*
 * Time stands still until SleepMs, or a direct write to now, moves it.
 */
#pragma once
#include "platform/clock.h"

namespace quorvel {

class FakeClock : public Clock {
  public:
    std::uint64_t NowMs() override { return now; }
    void SleepMs(std::uint32_t ms) override { now += ms; }
    std::uint64_t now = 0;
};

} // namespace quorvel
