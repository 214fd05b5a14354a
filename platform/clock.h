/*
 * Abstract source of millisecond time and waiting, supplied by derived classes.
 */
#pragma once
#include <cstdint>

namespace quorvel {

class Clock {
  public:
    virtual ~Clock() = default;
    virtual std::uint64_t NowMs() = 0;
    virtual void SleepMs(std::uint32_t ms) = 0;
};

} // namespace quorvel
