#pragma once
// The converter combinations of the PIC16F87x chips: checking or clearing one
// analogue channel checks or clears the channels it depends on or that
// depend on it, in the order given.
#include <array>
#include <span>

#include "config/chip_table.h"

namespace quorvel {

struct ChannelRule {
    std::span<const int> WhenChecked;
    std::span<const int> WhenCleared;
};

// The channels (0 to 7) to set after channel `channel` was checked or
// cleared on a chip of that kind; empty spans for independent channels.
ChannelRule AnalogueRule(AnalogueGroups groups, int channel);

// The smallest set of channels that the converter can make and that holds
// the given ones: what checking them one by one leaves checked.
std::array<bool, 8> ConverterChannels(AnalogueGroups groups, std::array<bool, 8> channels);

} // namespace quorvel
