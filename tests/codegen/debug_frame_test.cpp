/*
 * Pins down the debug frame from layout to values: a layout lists words with their bit widths,
 * EncodeFrame fills them from a FrameValues, and DecodeFrame needs the same family and layout to
 * read them back. Step bits and port bytes are packed by helpers that are checked alone before the
 * round trip. The link family matters because a PIC's first port word is one bit wider than an
 * AVR's.
 */
#include "codegen/debug_frame.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

TEST(DebugFrame, LayoutLengthsByProgramAndSlots) {
    std::vector<int> eighty;
    for (int s = 1; s <= 80; ++s)
        eighty.push_back(s);
    // A flowchart without named slot: block word and the two port words.
    EXPECT_EQ(FrameLayoutOf(LinkFamily::Avr, LinkProgram::Flowchart, {}).size(), 3u);
    // Six step words, two port words and 80 monitored slots make 88.
    EXPECT_EQ(FrameLayoutOf(LinkFamily::Avr, LinkProgram::Grafcet, eighty).size(), 88u);
    EXPECT_EQ(FrameBitCount(FrameLayoutOf(LinkFamily::Avr, LinkProgram::Flowchart, {})), 48);
    // The PIC's first port word has a 17th bit.
    FrameLayout pic = FrameLayoutOf(LinkFamily::Pic, LinkProgram::Grafcet, {7});
    EXPECT_EQ(FrameBitCount(pic), 6 * 16 + 17 + 16 + 16);
    EXPECT_EQ(pic[6], (FrameWord{FrameField::PortWord1, 1, 17}));
    EXPECT_EQ(pic.back(), (FrameWord{FrameField::MonitoredValue, 7, 16}));
}

TEST(DebugFrame, NamedSlotsSkipFreeSlotsAndStopAtTheTable) {
    std::vector<std::string> names(90);
    names[0] = "C1";
    names[2] = "a";
    names[79] = "last";
    names[85] = "beyond";
    // Slots count from 1 while the names count from 0, so names[2] is slot 3 and names[79] is slot
    // 80, the last one reported.
    EXPECT_EQ(NamedSlotsOf(names), (std::vector<int>{1, 3, 80}));
}

TEST(DebugFrame, StepBitsOfTheWordBoundaries) {
    auto words = StepWordsOf({1, 15, 16, 17, 96});
    // Step s is bit (s - 1) % 16 of word (s - 1) / 16: step 16 is bit 15 of word 0, step 17 bit 0
    // of word 1.
    EXPECT_EQ(words[0], 1 + 16384 + 32768);
    EXPECT_EQ(words[1], 1);
    EXPECT_EQ(words[5], 32768);
    for (int step : {1, 15, 16, 17, 96})
        EXPECT_TRUE(StepActive(words, step)) << step;
    for (int step : {0, 2, 14, 18, 95, 97})
        EXPECT_FALSE(StepActive(words, step)) << step;
}

TEST(DebugFrame, PortPackingOfEachFamily) {
    struct Case {
        LinkFamily family;
        std::uint32_t word1, word2;
        BoardPorts ports;
    } cases[] = {
        {LinkFamily::Avr, 0x12AB, 0x3456, {0xAB, 0x12, 0x56, 0x34, 0}},
        // valeur1 = 65536 + 256 + 1.
        {LinkFamily::Pic, 65536 + 256 + 1, 0, {1, 1, 0, 0, 4}},
        // RA6 and RA7 of a PIC16F628 land where the PC reads RE0 and RE1.
        {LinkFamily::Pic, 0xC0, 0, {0, 0, 0, 0, 3}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UnpackPorts(c.family, c.word1, c.word2), c.ports);
        EXPECT_EQ(PackPortWord2(c.ports.C, c.ports.D), c.word2);
    }
    EXPECT_EQ(PackPortWord1(LinkFamily::Pic, 0xC0, 0x00, 0), 0xC0u);
    // E is split: its low two bits fill bits 6 and 7, giving 0x3F + 0xC0 = 0xFF, and its third bit
    // becomes bit 16.
    EXPECT_EQ(PackPortWord1(LinkFamily::Pic, 0x3F, 0xA5, 7), 0x1A5FFu);
    EXPECT_EQ(PackPortWord1(LinkFamily::Avr, 0xAB, 0x12, 7), 0x12ABu);
}

TEST(DebugFrame, EncodeDecodeRoundTrip) {
    FrameValues values;
    values.StepWords = StepWordsOf({2, 40});
    // Port A stays below 0x40, since on a PIC its bits 6 and 7 would come back in E.
    values.Ports = {0x15, 0x80, 0x01, 0xFE, 0x05};
    values.Monitored[1] = 7;
    values.Monitored[9] = 65535;
    for (LinkFamily family : {LinkFamily::Avr, LinkFamily::Pic}) {
        FrameLayout layout = FrameLayoutOf(family, LinkProgram::Grafcet, {1, 9});
        FrameValues expected = values;
        if (family == LinkFamily::Avr) expected.Ports.E = 0;
        auto words = EncodeFrame(family, layout, values);
        EXPECT_EQ(DecodeFrame(family, layout, words), expected);
    }
    FrameLayout flow = FrameLayoutOf(LinkFamily::Avr, LinkProgram::Flowchart, {});
    FrameValues block;
    block.BlockPosition = 3 * 256 + 2;
    EXPECT_EQ(DecodeFrame(LinkFamily::Avr, flow, EncodeFrame(LinkFamily::Avr, flow, block)), block);
}

} // namespace
} // namespace quorvel
