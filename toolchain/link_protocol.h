#pragma once
// The PC side of the debug link's wire protocol: the bytes written to the
// data register for each family, the level of the board's data line that
// means ready, one, or idle, and the named waits that pace the exchange.
#include <cstdint>

#include "codegen/debug_frame.h"

namespace quorvel {

struct LinkBytes {
    std::uint8_t Request = 0;
    std::uint8_t ClockHigh = 0;
    std::uint8_t ClockLow = 0;
    std::uint8_t Closing = 0;
    bool ReadyLevel = false; // the data line's level when the board is ready
    bool OneLevel = false;   // the data line's level for a 1 bit
    bool IdleLevel = false;  // the data line's level outside the handler
};
LinkBytes LinkBytesOf(LinkFamily family);

// Data-register bytes of the commands.
inline constexpr std::uint8_t AvrResetHold = 0x00;
inline constexpr std::uint8_t AvrRun = 0x80;
inline constexpr std::uint8_t PicStopped = 0x03;
inline constexpr std::uint8_t PicRunning = 0x0B;

// The waits, in microseconds. Each is at least as long as a board needs to
// see a change of the PC's lines and answer it; their order and the moments
// of the samples are the protocol, their lengths are not.
struct LinkTimings {
    std::uint32_t SettleWait = 2000;   // after each byte of Reset and Connexion
    std::uint32_t RequestWait = 2000;  // between the request and the ready test
    std::uint32_t ClockHighWait = 150; // clock high, then the sample
    std::uint32_t ClockLowWait = 50;   // clock low, before the next bit
    std::uint32_t ClosingWait = 100;   // after the closing byte
    // How long one monitor tick may spend reading bits: a longer frame is
    // read over several ticks, so the window never freezes beyond a tick.
    std::uint32_t TickBudget = 50000;
    // How long disconnecting waits for a board that has a request pending.
    std::uint32_t DrainLimit = 300000;
};
LinkTimings DefaultLinkTimings(LinkFamily family, LinkProgram program);

// Unanswered requests in a row that end the monitoring.
inline constexpr int MonitorGiveUpAfter = 25;

} // namespace quorvel
