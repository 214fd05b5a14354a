/*
 * Compares the C text emitted for the debug link with golden files, and checks the chip-dependent
 * choices behind it one by one. The AVR emitter returns its routines as one list of lines, while
 * the PIC text comes in pieces that the tests join before comparing. Tables of chips then fix the
 * timer, the setup length and the ports, and the last tests cover the limit of 80 slots and the
 * choice of the steps to report.
 */
#include <gtest/gtest.h>

#include "codegen/avr_debug_link.h"
#include "codegen/pic_debug_link.h"
#include "golden.h"

namespace quorvel {
namespace {

// Wraps plain lines in the LineBuffer that is handed to ExpectGolden.
LineBuffer Buffer(const std::vector<std::string>& lines) {
    LineBuffer buffer;
    buffer.Assign(lines);
    return buffer;
}

const std::string kComment = "//Sous programme \"Mise au point\"";

TEST(AvrDebugLink, GrafcetRoutinesOnTheTimer2Group) {
    DebugLinkInput input{"ATmega16",
                         LinkProgram::Grafcet,
                         kComment,
                         {"C1", "C2", "C3", "C4", "C5", "C6", "TX1 ", "CAN0"},
                         {1, 15, 16, 17}};
    // The golden also fixes how a name with a trailing blank, such as "TX1 ", is written out.
    ExpectGolden("link_avr_grafcet.c", Buffer(AvrLinkRoutines(input)));
}

TEST(AvrDebugLink, FlowchartRoutinesOnAnAt90s2313) {
    DebugLinkInput input{"AT90S2313", LinkProgram::Flowchart, kComment, {"compte", "v"}, {}};
    ExpectGolden("link_avr_flowchart.c", Buffer(AvrLinkRoutines(input)));
}

TEST(AvrDebugLink, LinkTimerByChip) {
    struct Case {
        const char* chip;
        AvrLinkTimer timer;
        std::uint8_t timsk;
        std::size_t setupLines;
        const char* head;
    } cases[] = {
        {"AT90S8515", AvrLinkTimer::Timer1, 0x80, 13, "interrupt [TIM1_OVF]"},
        {"AT90S2313", AvrLinkTimer::Timer1, 0x80, 11, "interrupt [TIM1_OVF]"},
        // The chip has no Timer2: its link runs on Timer1 as the AT90S8515's.
        {"ATmega8515", AvrLinkTimer::Timer1, 0x80, 13, "interrupt [TIM1_OVF]"},
        {"AT90S8535", AvrLinkTimer::Timer2, 0x40, 7, "interrupt [TIM2_OVF]"},
        {"ATmega16", AvrLinkTimer::Timer2, 0x40, 7, "interrupt [TIM2_OVF]"},
        {"ATmega32", AvrLinkTimer::Timer2, 0x40, 7, "interrupt [TIM2_OVF]"},
        {"ATmega323", AvrLinkTimer::Timer2, 0x40, 7, "interrupt [TIM2_OVF]"},
        {"ATmega8535", AvrLinkTimer::Timer2, 0x40, 7, "interrupt [TIM2_OVF]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chip);
        EXPECT_EQ(AvrLinkTimerOf(c.chip), c.timer);
        EXPECT_EQ(AvrLinkTimskBit(c.chip), c.timsk);
        auto setup = AvrLinkTimerSetup(c.chip);
        EXPECT_EQ(setup.size(), c.setupLines);
        // Counted from the end because the setup runs from 7 to 13 lines depending on the chip.
        EXPECT_EQ(setup[setup.size() - 2], " PORTB.6=1;");
        auto routines = AvrLinkRoutines({c.chip, LinkProgram::Flowchart, kComment, {}, {}});
        // rfind with position 0 tests for a prefix, so the rest of the interrupt line may differ.
        // A line added before the interrupt routine shifts index 17 and fails here for all the
        // chips.
        EXPECT_EQ(routines[17].rfind(c.head, 0), 0u) << routines[17];
    }
    EXPECT_EQ(AvrLinkTimerSetup("AT90S8515")[6], " OCR1BL=0x00;");
    // The AT90S2313 has no OCR1B compare register, so TCCR1A stands where the AT90S8515 still
    // clears OCR1BL, and the setup is two lines shorter.
    EXPECT_EQ(AvrLinkTimerSetup("AT90S2313")[6], " TCCR1A=0x00;");
    EXPECT_EQ(AvrLinkTimerSetup("ATmega16")[1], " TCCR2=0x07;");
}

TEST(AvrDebugLink, PortBDirectionKeepsPB0ToPB4) {
    EXPECT_EQ(AvrLinkDdrb(0xFF), 0x5F);
    EXPECT_EQ(AvrLinkDdrb(0x00), 0x40);
    // Bits 0 to 4 are kept, bit 6 is set as an output, and bits 5 and 7 are cleared as inputs:
    // 0xA3 keeps 0x03 and gains 0x40, giving 0x43.
    EXPECT_EQ(AvrLinkDdrb(0xA3), 0x43);
}

TEST(PicDebugLink, GrafcetBlockOnAChipWithPortE) {
    DebugLinkInput input{"PIC16F877", LinkProgram::Grafcet, "", {"C1", "TX2  "}, {2, 17}};
    // The pieces are appended in the golden's order, so a change of order here fails the
    // comparison even when each piece is right.
    std::vector<std::string> text = PicLinkPinDeclarations(LinkProgram::Grafcet);
    Append(text, PicLinkVariables(LinkProgram::Grafcet));
    Append(text, PicLinkPrototype());
    Append(text, PicLinkTimerSetup(input.Chip));
    Append(text, PicLinkInterruptBlock(input));
    Append(text, PicLptRoutine(LinkProgram::Grafcet));
    ExpectGolden("link_pic_grafcet.c", Buffer(text));
}

TEST(PicDebugLink, FlowchartBlockOnAChipWithoutPortsCToE) {
    DebugLinkInput input{"PIC16F628", LinkProgram::Flowchart, "", {"n"}, {}};
    std::vector<std::string> text = PicLinkPinDeclarations(LinkProgram::Flowchart);
    Append(text, PicLinkVariables(LinkProgram::Flowchart));
    Append(text, PicLinkInterruptBlock(input));
    Append(text, PicLptRoutine(LinkProgram::Flowchart));
    Append(text, PicStepRoutine());
    ExpectGolden("link_pic_flowchart.c", Buffer(text));
}

TEST(PicDebugLink, PortsAndTimerByChip) {
    struct Case {
        const char* chip;
        bool portC, portsDE;
        std::size_t timerLines;
    } cases[] = {
        {"PIC16F54", false, false, 1},  {"PIC16F84A", false, false, 1},
        {"PIC16F627", false, false, 4}, {"PIC16F628", false, false, 4},
        {"PIC16F870", true, false, 4},  {"PIC16F871", true, true, 4},
        {"PIC16F872", true, false, 4},  {"PIC16F873", true, false, 4},
        {"PIC16F874", true, true, 4},   {"PIC16F876", true, false, 4},
        {"PIC16F877", true, true, 4},   {"PIC16F877A", true, true, 4},
    };
    // The PIC16F54 and PIC16F84A have no Timer1 and get a single setup line; the other chips
    // listed get four.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chip);
        EXPECT_EQ(PicHasPortC(c.chip), c.portC);
        EXPECT_EQ(PicHasPortsDE(c.chip), c.portsDE);
        EXPECT_EQ(PicLinkTimerSetup(c.chip).size(), c.timerLines);
    }
    EXPECT_EQ(PicLinkTrisb(0x00), 0x48);
    EXPECT_EQ(PicLinkTrisb(0xFF), 0x7F);
    // On a PIC a set bit is an input. Bits 3 and 6 are forced to 1 and bit 7 to 0, the rest is
    // kept: 0x81 keeps 0x01 and gains 0x48, giving 0x49.
    EXPECT_EQ(PicLinkTrisb(0x81), 0x49);
}

TEST(DebugLink, NoSlotPastTheTable) {
    std::vector<std::string> names(85, "v");
    auto lines = AvrLinkRoutines({"ATmega32", LinkProgram::Flowchart, kComment, names, {}});
    // Each named slot gives one such line, so the 85 equal names show the cut at 80 by a plain
    // count.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "    lpt(v);"), 80);
}

TEST(DebugLink, StepTablesGiveThePlacedSteps) {
    // Indexed directly by step number, hence 97 entries for steps up to 96. One nonzero coordinate
    // is enough to count as placed: step 3 has row 0 and step 40 has column 0, while steps with
    // both at zero are left out.
    std::array<std::uint8_t, 97> column{}, row{};
    column[3] = 2;
    row[40] = 5;
    column[96] = 19;
    row[96] = 39;
    EXPECT_EQ(PlacedStepsOf(column, row), (std::vector<int>{3, 40, 96}));
}

} // namespace
} // namespace quorvel
