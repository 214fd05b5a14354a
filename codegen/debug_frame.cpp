/*
 * Turns a snapshot of a board (steps or block position, ports, watched values) into the words of a
 * debug frame, and back. FrameLayoutOf fixes which words exist and in what order, and EncodeFrame
 * and DecodeFrame both walk that layout, so the two sides must build it from the same family,
 * program and slots. UnpackPorts reverses the two port packers and has to change with them.
 */
#include "codegen/debug_frame.h"

namespace quorvel {

std::optional<LinkFamily> LinkFamilyOfChip(std::string_view chip) {
    // substr() accepts a name shorter than two characters, even an empty one, which then matches
    // no family.
    std::string_view family = chip.substr(0, 2);
    if (family == "AT") return LinkFamily::Avr;
    if (family == "PI") return LinkFamily::Pic;
    return std::nullopt;
}

// Step 16 is bit 15 of word 1, and step 17 is bit 0 of word 2. The range is not checked here, so
// callers test for 1 to 96 first.
StepBit StepBitOf(int step) {
    return {(step - 1) / FrameWordBits + 1, (step - 1) % FrameWordBits};
}

FrameLayout FrameLayoutOf(LinkFamily family, LinkProgram program,
                          const std::vector<int>& namedSlots) {
    FrameLayout layout;
    if (program == LinkProgram::Flowchart)
        layout.push_back({FrameField::BlockPosition, 0, FrameWordBits});
    else
        for (int w = 1; w <= StepWordCount; ++w)
            layout.push_back({FrameField::StepWord, w, FrameWordBits});
    layout.push_back(
        {FrameField::PortWord1, 1, family == LinkFamily::Pic ? PicPortWord1Bits : FrameWordBits});
    layout.push_back({FrameField::PortWord2, 2, FrameWordBits});
    for (int slot : namedSlots)
        layout.push_back({FrameField::MonitoredValue, slot, FrameWordBits});
    return layout;
}

// A PIC Grafcet with two named slots takes 6*16 + 17 + 16 + 2*16 = 161 bits.
int FrameBitCount(const FrameLayout& layout) {
    int bits = 0;
    for (const FrameWord& word : layout)
        bits += word.bits;
    return bits;
}

std::vector<int> NamedSlotsOf(std::span<const std::string> names) {
    std::vector<int> slots;
    // Slot numbers keep their gaps: the names "A", "" and "B" give slots 1 and 3.
    for (std::size_t i = 0; i < names.size() && i < MonitoredSlotCount; ++i)
        if (!names[i].empty()) slots.push_back(static_cast<int>(i) + 1);
    return slots;
}

std::uint32_t PackPortWord1(LinkFamily family, std::uint8_t a, std::uint8_t b, std::uint8_t e) {
    if (family == LinkFamily::Avr) return a + 256u * b;
    // valeur=PTE*64+PTA+PORTB*256 in 16 bits, then RE2 as the 17th bit.
    std::uint32_t low = ((e & 0x03u) * 64u + a + 256u * b) & 0xFFFFu;
    // The sum was cut to 16 bits first, so a carry cannot disturb the RE2 bit. With a=0x05, b=0x01
    // and e=0x06 the low part is 2*64+5+256 = 0x185 and the result 0x10185.
    return low | ((e >> 2) & 1u) << 16;
}

std::uint16_t PackPortWord2(std::uint8_t c, std::uint8_t d) {
    return static_cast<std::uint16_t>(c + 256u * d);
}

BoardPorts UnpackPorts(LinkFamily family, std::uint32_t word1, std::uint32_t word2) {
    BoardPorts ports;
    // The cast to 8 bits drops the 17th bit, which belongs to port E.
    ports.B = static_cast<std::uint8_t>(word1 >> 8);
    ports.C = static_cast<std::uint8_t>(word2);
    ports.D = static_cast<std::uint8_t>(word2 >> 8);
    if (family == LinkFamily::Avr) {
        ports.A = static_cast<std::uint8_t>(word1);
    } else {
        ports.A = static_cast<std::uint8_t>(word1 & 0x3Fu);
        // Puts port E together from two places: 0x10185 gives 2 from bits 6 and 7 and 4 from bit
        // 16, so 6. On the AVR port E stays 0.
        ports.E = static_cast<std::uint8_t>(((word1 >> 6) & 0x03u) | ((word1 >> 16) & 1u) << 2);
    }
    return ports;
}

std::vector<std::uint32_t> EncodeFrame(LinkFamily family, const FrameLayout& layout,
                                       const FrameValues& values) {
    std::vector<std::uint32_t> words;
    for (const FrameWord& word : layout) {
        switch (word.field) {
        case FrameField::BlockPosition:
            words.push_back(values.BlockPosition);
            break;
        case FrameField::StepWord:
            // Step words are stored from entry 0, while Monitored is indexed by the slot itself.
            // The index is used unchecked, so the layout must come from FrameLayoutOf.
            words.push_back(values.StepWords[word.index - 1]);
            break;
        case FrameField::PortWord1:
            words.push_back(PackPortWord1(family, values.Ports.A, values.Ports.B, values.Ports.E));
            break;
        case FrameField::PortWord2:
            words.push_back(PackPortWord2(values.Ports.C, values.Ports.D));
            break;
        case FrameField::MonitoredValue:
            words.push_back(values.Monitored[word.index]);
            break;
        }
    }
    return words;
}

FrameValues DecodeFrame(LinkFamily family, const FrameLayout& layout,
                        std::span<const std::uint32_t> words) {
    FrameValues values;
    std::uint32_t port1 = 0, port2 = 0;
    // Stops at the shorter of the two lists; values without a received word stay 0.
    for (std::size_t i = 0; i < layout.size() && i < words.size(); ++i) {
        const FrameWord& word = layout[i];
        auto value16 = static_cast<std::uint16_t>(words[i]);
        switch (word.field) {
        case FrameField::BlockPosition:
            values.BlockPosition = value16;
            break;
        case FrameField::StepWord:
            values.StepWords[word.index - 1] = value16;
            break;
        case FrameField::PortWord1:
            // Kept at full width, because value16 would lose the 17th bit of the PIC. The ports
            // are unpacked after the loop, when both words are known.
            port1 = words[i];
            break;
        case FrameField::PortWord2:
            port2 = words[i];
            break;
        case FrameField::MonitoredValue:
            if (word.index >= 1 && word.index <= MonitoredSlotCount)
                values.Monitored[word.index] = value16;
            break;
        }
    }
    values.Ports = UnpackPorts(family, port1, port2);
    return values;
}

std::array<std::uint16_t, StepWordCount> StepWordsOf(const std::vector<int>& activeSteps) {
    std::array<std::uint16_t, StepWordCount> words{};
    for (int step : activeSteps) {
        if (step < 1 || step > LinkStepCount) continue;
        StepBit at = StepBitOf(step);
        // OR makes a repeated step harmless. Step 20 sets bit 3 of word 2, the value 8.
        words[at.word - 1] |= at.Mask();
    }
    return words;
}

bool StepActive(const std::array<std::uint16_t, StepWordCount>& words, int step) {
    if (step < 1 || step > LinkStepCount) return false;
    StepBit at = StepBitOf(step);
    return (words[at.word - 1] & at.Mask()) != 0;
}

} // namespace quorvel
