/*
 * Compares the PIC routines written for a project with the exact lines expected: the interrupt
 * routine, the keypad scan, the analogue conversion and the init function. Each test fills a
 * PicGrafcetSetup or passes the choices directly, lets one function append to an empty PicTexts,
 * then looks at its Code and Algorithm lists. Since the functions append, a fresh PicTexts is
 * needed for each text compared. Blank lines and spacing count too, so a change of layout in a
 * generator shows up here.
 */
#include "codegen/pic_routines.h"

#include <gtest/gtest.h>

#include "document/project_document.h"
#include "line_search.h"

namespace quorvel {
namespace {

LanguageTable French() {
    LanguageTable texts;
    texts.Apply(Language::French);
    return texts;
}

// The pins come from a freshly reset document, so no input is named and the TRIS values in the
// init test stay 0x00. The clock index and the other choices keep their defaults until a test
// changes them.
PicGrafcetSetup SetupFor(const char* chip) {
    PicGrafcetSetup setup;
    setup.Chip = chip;
    LineBuffer doc;
    ResetProjectDocument(doc);
    setup.Pins = ReadPicPins(doc);
    return setup;
}

TEST(PicGrafcetInterruptRoutine, ServesTimer0ChannelsStepTimersAndTheFastCounter) {
    PicGrafcetSetup setup = SetupFor("PIC16F877");
    setup.Channels[0] = setup.Channels[3] = true;
    setup.FastCounter = true;
    // Timer names are five characters wide. The step's name is the same text without its T, cut to
    // three characters: "TX1  " gives "X1 " and "TX10 " gives "X10". The timer counts while its
    // step is active and goes back to 0 otherwise.
    setup.StepTimers = {"TX1  ", "TX10 ", "TX2  "};
    PicTexts out;
    AppendPicGrafcetInterruptRoutine(setup, out);
    EXPECT_EQ(out.Code, (Lines{"#pragma origin 4",
                               "interrupt int_server(void)",
                               "{",
                               "int_save_registers",
                               "if (T0IF)",
                               "{",
                               " TMR0 = 0xD9;",
                               " T0IF = 0;",
                               "CAN0=CAN(0);",
                               "CAN3=CAN(3);",
                               "",
                               "if (X1 ) TX1  ++;    else TX1  =0;",
                               "if (X10) TX10 ++;    else TX10 =0;",
                               "if (X2 ) TX2  ++;    else TX2  =0;",
                               "}",
                               "if (INTF)",
                               "{",
                               "    INTF = 0;",
                               "if (I_CR1) CR1++;",
                               "if (D_CR1) CR1--;",
                               "}",
                               "",
                               "int_restore_registers",
                               "}"}));
}

TEST(PicGrafcetInterruptRoutine, HasNoReloadAt20MHzAndNoTimerLineWithoutSteps) {
    PicGrafcetSetup setup = SetupFor("PIC16F54");
    // Index 16 has no reload line, so the routine only clears T0IF. The blank line after the
    // channels stays even with no channel and no step timer, while the one before
    // int_restore_registers goes away with the fast counter.
    setup.ClockIndex = 16;
    PicTexts out;
    AppendPicGrafcetInterruptRoutine(setup, out);
    EXPECT_EQ(out.Code,
              (Lines{"#pragma origin 4", "interrupt int_server(void)", "{", "int_save_registers",
                     "if (T0IF)", "{", " T0IF = 0;", "", "}", "int_restore_registers", "}"}));
    EXPECT_EQ(PicTimer0ReloadLine(0), " TMR0 = 0xF7;");
    EXPECT_EQ(PicTimer0ReloadLine(15), " TMR0 = 0x8B;");
    EXPECT_EQ(PicTimer0ReloadLine(17), std::nullopt);
}

TEST(PicKeyb, ScansFourRowsOnThePortAndDecodesSixteenKeys) {
    PicTexts out;
    AppendPicKeyb("PORTB", KeybHeading::Grafcet, out);
    ASSERT_EQ(out.Code.size(), 33u);
    EXPECT_EQ(out.Code[0], "unsigned char Keyb()");
    EXPECT_EQ(out.Code[1], " {unsigned char touche;");
    EXPECT_EQ(out.Code[3], "  X1=1;X2=0;X3=0;X4=0;");
    // A port value above 15 has a bit set in its upper half, so touche only changes when a key
    // answers the driven row. The key codes have one bit in each half, such as 0x41.
    EXPECT_EQ(out.Code[4], "  if (PORTB>15) touche=PORTB;");
    EXPECT_EQ(out.Code[9], "  X1=0;X2=0;X3=0;X4=1;");
    EXPECT_EQ(out.Code[13], "     case 0x41:touche=0;break;");
    EXPECT_EQ(out.Code[23], "     case 0x81:touche=10;break;");
    EXPECT_EQ(out.Code[28], "     case 0x18:touche=15;break;");
    EXPECT_EQ(out.Code[32], " ");
    PicTexts flow;
    AppendPicKeyb("PORTD", KeybHeading::Flowchart, flow);
    EXPECT_EQ(flow.Code[0], "uns8 Keyb()");
    EXPECT_EQ(flow.Code[1], " {uns8 touche;");
    EXPECT_EQ(flow.Code[4], "  if (PORTD>15) touche=PORTD;");
}

TEST(PicCan, WritesTheRoutineAndItsAlgorithmHeading) {
    PicTexts out;
    AppendPicCan(French(), out);
    // The literal is cut after \xe9 because the d of "dure" is a hex digit and would be taken into
    // the escape; the r after the second \xe9 is not, so no cut is needed there.
    EXPECT_EQ(out.Algorithm, (Lines{"Proc\xe9"
                                    "dure (Conversion analogique num\xe9rique)",
                                    ""}));
    EXPECT_EQ(out.Code.front(), "// Conversion CAN");
    EXPECT_EQ(out.Code[1], "uns16 CAN(uns8 entree)");
    EXPECT_EQ(out.Code.size(), 15u);
    EXPECT_EQ(out.Code.back(), "");
}

struct ConverterCase {
    const char* Chip;
    std::vector<int> Channels;
    Lines Expected;
};

// Choosing a channel adds a blank line of code and one algorithm line, even when the value stays
// at 0x06 as for channel 2 alone. With no channel the 877 still gets its ADCON1 line, while the
// 628 gets nothing.
TEST(PicGrafcetInit, ChoosesTheConverterSetUpByChannelPriority) {
    const ConverterCase cases[] = {
        {"PIC16F877", {}, {" ADCON1=0x06;"}},
        {"PIC16F877", {2}, {" ADCON1=0x06;", ""}},
        {"PIC16F877", {0, 6}, {" ADCON1=0x80;", ""}},
        {"PIC16F877", {0, 1, 4}, {" ADCON1=0x89;", ""}},
        {"PIC16F873", {0, 1}, {" ADCON1=0x84;", ""}},
        {"PIC16F876", {0, 3}, {" ADCON1=0x8E;", ""}},
        {"PIC16F628", {}, {}},
        {"PIC16F628", {0}, {" ADCON1=0x8E;", ""}},
    };
    LanguageTable texts = French();
    for (const ConverterCase& c : cases) {
        // The braces set the channels to false; without them the ones not listed in the case would
        // hold indeterminate values.
        AnalogueChannels channels{};
        for (int k : c.Channels)
            channels[static_cast<std::size_t>(k)] = true;
        PicTexts out;
        AppendPicConverterSetup(c.Chip, channels, texts, out);
        SCOPED_TRACE(c.Chip);
        EXPECT_EQ(out.Code, c.Expected);
        EXPECT_EQ(out.Algorithm.size(), c.Channels.empty() ? 0u : 1u);
    }
}

TEST(PicGrafcetInit, SetsUpPortsTimer0AndTheInterruptsOfTheChip) {
    PicGrafcetSetup setup = SetupFor("PIC16F84A");
    PicTexts out;
    AppendPicGrafcetInit(setup, French(), out);
    EXPECT_EQ(out.Code,
              (Lines{"void init(void)", "{", " TRISA=0x00;", " PORTA=0x00;", " TRISB=0x00;",
                     " PORTB=0x00;", " TMR0 = 0xD9;", " OPTION = 0x07;", " GIE = 1;", " EEIE = 0;",
                     " RBIE = 0;", " T0IF = 0;", " T0IE = 1;", " INTE = 0;", "}"}));
    EXPECT_EQ(out.Algorithm.size(), 3u);

    // The fast counter is served under INTF in the interrupt routine, so the line that turns INTE
    // off must be gone. Clock index 16 drops the TMR0 line here just as it does in that routine.
    PicGrafcetSetup counter = SetupFor("PIC16F628");
    counter.FastCounter = true;
    counter.ClockIndex = 16;
    PicTexts withCounter;
    AppendPicGrafcetInit(counter, French(), withCounter);
    EXPECT_TRUE(Has(withCounter.Code, " PEIE = 1;"));
    EXPECT_TRUE(Has(withCounter.Code, " INTEDG = 1;"));
    EXPECT_FALSE(Has(withCounter.Code, " INTE = 0;"));
    EXPECT_FALSE(Has(withCounter.Code, " TMR0 = 0xD9;"));
}

} // namespace
} // namespace quorvel
