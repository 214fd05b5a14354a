#pragma once
// A simulated board that sends the frames of a program from the values a
// test gives it, with the layout the PC reads.
#include "codegen/debug_frame.h"
#include "platform/fake/simulated_board.h"

namespace quorvel {

struct BoardFixture {
    BoardFixture(LinkFamily family, LinkProgram program, std::vector<int> slots,
                 std::uint32_t periodUs = 5000)
        : family(family), layout(FrameLayoutOf(family, program, slots)),
          board(family == LinkFamily::Avr ? SimulatedBoard::Family::Avr
                                          : SimulatedBoard::Family::Pic,
                periodUs) {
        board.NextFrame = [this] {
            std::vector<SimulatedBoard::Word> words;
            auto encoded = EncodeFrame(this->family, layout, values);
            for (std::size_t i = 0; i < encoded.size(); ++i)
                words.push_back({layout[i].bits, encoded[i]});
            return words;
        };
    }
    // The time between two monitor ticks.
    void BetweenTicks(std::uint32_t us = 100000) { board.Wait(us); }

    LinkFamily family;
    FrameLayout layout;
    FrameValues values;
    SimulatedBoard board;
};

} // namespace quorvel
