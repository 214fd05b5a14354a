/*
 * Looks up which analogue channels go together in each converter group, and widens a choice of
 * channels until it meets those rules. ConverterChannels asks AnalogueRule for each checked
 * channel and repeats until a pass adds nothing.
 */
#include "config/analogue_groups.h"

#include <array>

namespace quorvel {
namespace {

// Channels 0 to 7 of the 40-pin chips.
constexpr std::array<int, 0> kNone{};
constexpr std::array<int, 1> kC1{1}, kC2{2}, kC4{4}, kC5{5}, kC6{6}, kC7{7};
constexpr std::array<int, 2> k03{0, 3}, k23{2, 3}, k01{0, 1}, k24{2, 4}, k43{4, 3}, k57{5, 7};
constexpr std::array<int, 2> k32{3, 2};
constexpr std::array<int, 3> k241{2, 4, 1}, k352{3, 5, 2};
constexpr std::array<int, 4> k0134{0, 1, 3, 4};
constexpr std::array<int, 7> k1234560{1, 2, 3, 4, 5, 6, 0};

// The row number is the channel number, so the rows must keep their order.
const std::array<ChannelRule, 8> kFortyPin = {{
    {kNone, kC1},
    {k03, k23},
    {k0134, kC4},
    {k01, k241},
    {k352, kC5},
    {k43, k24},
    {k57, kC7},
    {k1234560, kC6},
}};

// Without port E only channels 0 to 4 exist (RA0 to RA3 and RA5): channel 4
// depends directly on channel 2 where the 40-pin rules go through channel 5.
const std::array<ChannelRule, 8> kNoPortE = {{
    {kNone, kC1},
    {k03, k23},
    {k0134, kC4},
    {k01, k241},
    {k32, kC2},
    {kNone, kNone},
    {kNone, kNone},
    {kNone, kNone},
}};

} // namespace

ChannelRule AnalogueRule(AnalogueGroups groups, int channel) {
    if (channel < 0 || channel > 7) return {};
    auto index = static_cast<std::size_t>(channel);
    switch (groups) {
    case AnalogueGroups::Independent:
        return {};
    case AnalogueGroups::Pic87x:
        // Channel 7 brings in nothing here, though the row of channel 6 still names it.
        return channel == 7 ? ChannelRule{} : kFortyPin[index];
    case AnalogueGroups::Pic87xFull:
        return kFortyPin[index];
    case AnalogueGroups::Pic87xNoPortE:
        return kNoPortE[index];
    }
    return {};
}

std::array<bool, 8> ConverterChannels(AnalogueGroups groups, std::array<bool, 8> channels) {
    // One pass is not enough when a rule adds a channel already passed: from channel 4 alone, the
    // 40-pin rules add 5, then 5 adds 2, whose own rule is read in the next pass. Channels are
    // only ever added, so the loop ends.
    for (bool grew = true; grew;) {
        grew = false;
        for (int channel = 0; channel < 8; ++channel) {
            if (!channels[static_cast<std::size_t>(channel)]) continue;
            for (int other : AnalogueRule(groups, channel).WhenChecked) {
                bool& needed = channels[static_cast<std::size_t>(other)];
                // Must be read before the channel is set, or no growth would be seen.
                grew = grew || !needed;
                needed = true;
            }
        }
    }
    return channels;
}

} // namespace quorvel
