#pragma once
// The monitor timer of the end-to-end link tests, played by hand.
#include <gtest/gtest.h>

#include "platform/parallel_port.h"
#include "toolchain/monitor_session.h"

namespace quorvel {

// Ticks 100 ms apart until a whole frame came in.
inline bool NextFrame(MonitorSession& session, ParallelPort& port) {
    for (int tick = 0; tick < 20; ++tick) {
        TickOutcome outcome = session.Tick();
        if (outcome.GaveUp) return false;
        bool complete = outcome.FrameComplete;
        port.Wait(100000);
        if (complete) return true;
    }
    return false;
}

// The flowchart LED=1, n=n+1, LED=0 (LED on bit 0 of port B, n in slot 1)
// read one traced block per frame: the block, the LED and n after each.
inline void ExpectOneTracedBlockPerFrame(MonitorSession& session, ParallelPort& port) {
    struct Frame {
        std::uint16_t block;
        int led;
        std::uint16_t n;
    } frames[] = {{256, 1, 0}, {512, 1, 1}, {768, 0, 1}};
    for (const Frame& expected : frames) {
        ASSERT_TRUE(NextFrame(session, port)) << expected.block;
        const FrameValues& v = session.Values();
        EXPECT_EQ(v.BlockPosition, expected.block);
        EXPECT_EQ(v.Ports.B & 0x01, expected.led) << expected.block;
        EXPECT_EQ(v.Monitored[1], expected.n) << expected.block;
    }
}

} // namespace quorvel
