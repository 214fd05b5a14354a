/*
 * Checks the functions that turn board values into things to draw: port labels, LED boxes,
 * variable lines and the frames around active steps and flowchart blocks. The tests compare the
 * returned descriptions, and only the outline test paints on a canvas and reads pixels back. The
 * step and block functions keep the previous position in variables owned by the caller, so the
 * calls within those two tests build on each other and their order matters.
 */
#include "toolchain/live_display.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

// Picks one row of LEDs by the top edge of its boxes and keeps the list order. A height without
// LEDs gives an empty vector, so comparing the result also checks how many LEDs the row has.
std::vector<bool> Lit(const std::vector<DisplayLed>& leds, int y) {
    std::vector<bool> lit;
    for (const DisplayLed& led : leds)
        if (led.Box.Top == y) lit.push_back(led.Lit);
    return lit;
}

TEST(LiveDisplay, AvrPortsLabelsAndLeds) {
    std::array<std::uint16_t, 81> values{};
    BoardPorts ports{0x81, 0x0F, 0x00, 0xFF, 0};
    IoDisplay mega = IoDisplayOf(LinkFamily::Avr, "ATmega16", ports, {}, values);
    EXPECT_EQ(mega.PortLabels,
              (std::array<std::string, 4>{"PORTA=81", "PORTB=0F", "PORTC=00", "PORTD=FF"}));
    EXPECT_FALSE(mega.ShowPortE);
    EXPECT_EQ(mega.LitColour, clLime);
    ASSERT_EQ(mega.Leds.size(), 32u);
    // LED 0 at the left shows bit 7.
    EXPECT_EQ(Lit(mega.Leds, 30),
              (std::vector<bool>{true, false, false, false, false, false, false, true}));
    EXPECT_EQ(Lit(mega.Leds, 62),
              (std::vector<bool>{false, false, false, false, true, true, true, true}));
    // Boxes are 10 pixels wide and 12 apart, and rows are 32 apart. LED 31 is the eighth of the
    // fourth row: left 12 * 7 + 5 = 89, top 30 + 3 * 32 = 126.
    EXPECT_EQ(mega.Leds[0].Box, (TRect{5, 30, 15, 40}));
    EXPECT_EQ(mega.Leds[31].Box, (TRect{89, 126, 99, 136}));

    // The port values are the same as above, so the NC labels can only come from the device name.
    IoDisplay small = IoDisplayOf(LinkFamily::Avr, "AT90S2313", ports, {}, values);
    EXPECT_EQ(small.PortLabels[0], "PORTA=NC");
    EXPECT_EQ(small.PortLabels[2], "PORTC=NC");
}

TEST(LiveDisplay, PicPortsAAndEHaveTheirOwnWidth) {
    std::array<std::uint16_t, 81> values{};
    IoDisplay pic = IoDisplayOf(LinkFamily::Pic, "PIC16F877", {0x3F, 0, 0, 0, 0x05}, {}, values);
    EXPECT_EQ(pic.LitColour, clRed);
    EXPECT_TRUE(pic.ShowPortE);
    EXPECT_EQ(pic.PortELabel, "PORTE=05");
    EXPECT_EQ(Lit(pic.Leds, 30), (std::vector<bool>(6, true)));
    EXPECT_EQ(pic.Leds[0].Box.Left, 12 * 2 + 5); // LEDs 0 and 1 are never drawn
    EXPECT_EQ(Lit(pic.Leds, 158), (std::vector<bool>{true, false, true}));
    // Six LEDs for port A, eight each for B, C and D, and three for port E.
    EXPECT_EQ(pic.Leds.size(), 6 + 24 + 3u);
}

TEST(LiveDisplay, VariableRowsForNamedSlotsOnly) {
    std::vector<std::string> names(80, "");
    std::array<std::uint16_t, 81> values{};
    // Names count from 0 but values from 1: names[0] belongs to values[1] and names[2] to
    // values[3].
    names[0] = "C1";
    names[2] = "TX3 ";
    values[1] = 65535;
    values[3] = 12;
    IoDisplay two = IoDisplayOf(LinkFamily::Avr, "ATmega32", {}, names, values);
    ASSERT_EQ(two.Variables.size(), 2u);
    EXPECT_EQ(two.Variables[0].Y, 200);
    EXPECT_EQ(two.Variables[0].Text, "C1=65535");
    // Rows are packed: the empty second name takes no line, so the third one is drawn at 200 + 15
    // = 215. Its trailing blank is kept in the text.
    EXPECT_EQ(two.Variables[1].Y, 215);
    EXPECT_EQ(two.Variables[1].Text, "TX3 =12");
    std::vector<std::string> eighty(80, "v");
    IoDisplay full = IoDisplayOf(LinkFamily::Pic, "PIC16F628", {}, eighty, values);
    ASSERT_EQ(full.Variables.size(), 80u);
    // The eightieth line is at 200 + 79 * 15 = 1385.
    EXPECT_EQ(full.Variables.back().Y, 1385);
}

TEST(LiveDisplay, StepFramesFollowTheActiveSteps) {
    std::array<std::uint8_t, 97> column{}, row{};
    column[1] = 2, row[1] = 3;
    // Row 0 is a valid position, since this step is framed below.
    column[17] = 5, row[17] = 0;
    // Step 2 has no recorded position: never framed.
    std::array<std::uint16_t, 6> previous{};
    std::uint8_t hc = 0, hr = 0;
    const int G = 40;
    auto tick = [&](std::vector<int> active) {
        return GrafcetStepFrames(StepWordsOf(active), previous, {column, row}, G, hc, hr);
    };
    // The frame lies one pixel inside its cell. Column 2 and row 3 with a 40 pixel grid give left
    // 2 * 40 + 1 = 81, top 121, right 3 * 40 - 1 = 119 and bottom 159.
    EXPECT_EQ(tick({1, 2}), (std::vector<PageFrame>{{{81, 121, 119, 159}, clRed}}));
    EXPECT_EQ(hc, 2);
    EXPECT_EQ(hr, 3);
    // Step 1 stays active and is framed again; step 17 joins it.
    EXPECT_EQ(tick({1, 17}).size(), 2u);
    // Step 1 leaves: erased in the same tick; 17 stays red.
    EXPECT_EQ(tick({17}), (std::vector<PageFrame>{{{81, 121, 119, 159}, MonitorEraseColour},
                                                  {{201, 1, 239, 39}, clRed}}));
    EXPECT_EQ(previous, StepWordsOf({17}));
    EXPECT_EQ(tick({}), (std::vector<PageFrame>{{{201, 1, 239, 39}, MonitorEraseColour}}));
    EXPECT_TRUE(tick({}).empty());
}

TEST(LiveDisplay, BlockFrameMovesWithTheBlock) {
    std::uint8_t hc = 0, hr = 0, lc = 0, lr = 0;
    const int W = 100, H = 75;
    // The high byte is the row and the low byte the column: 2 * 256 + 1 is row 2, column 1, so the
    // frame starts at 100 + 1 and 2 * 75 + 1. The starting position 0, 0 is erased first, although
    // nothing was framed there.
    auto frames = FlowBlockFrames(2 * 256 + 1, W, H, hc, hr, lc, lr);
    EXPECT_EQ(frames, (std::vector<PageFrame>{{{1, 1, 99, 74}, MonitorEraseColour},
                                              {{101, 151, 199, 224}, clRed}}));
    EXPECT_EQ(lc, 1);
    EXPECT_EQ(lr, 2);
    // Position 0, no block reported: the previous frame goes, none comes.
    EXPECT_EQ(FlowBlockFrames(0, W, H, hc, hr, lc, lr),
              (std::vector<PageFrame>{{{101, 151, 199, 224}, MonitorEraseColour}}));
    EXPECT_EQ(lc, 0);
}

TEST(LiveDisplay, FramesAreOnePixelOutlines) {
    TCanvas canvas;
    canvas.SetSize(50, 50);
    canvas.Brush.Color = clWhite;
    canvas.FillRect(0, 0, 50, 50);
    PaintFrames(canvas, {{{1, 1, 9, 9}, clRed}});
    EXPECT_EQ(canvas.Pixel(1, 1), clRed);
    // Right and bottom are exclusive: a box ending at 9 has its last painted pixel at 8.
    EXPECT_EQ(canvas.Pixel(8, 8), clRed);
    EXPECT_EQ(canvas.Pixel(9, 9), clWhite);
    EXPECT_EQ(canvas.Pixel(4, 4), clWhite);
}

TEST(LiveDisplay, BoardPicturePinsWithoutMnemonicStayUnlit) {
    std::array<std::string, 9> rows = {"LED1", "", "B", "C", "D", "E", "F", "G", "      "};
    // The bits of RA1 and RB0 are set here, so those LEDs stay dark because of their mnemonics and
    // not their values. RB4 is dark for the other reason: 0x27 has bits 0, 1, 2 and 5 set.
    BoardPorts ports{0x3F, 0x27, 0xFF, 0, 0x07};
    auto leds = BoardPictureLeds(ports, rows, "      ");
    // The last draw of each box decides what it shows.
    auto shown = [&](TRect box) {
        // A box that is not in the list also counts as unlit.
        bool lit = false;
        for (const DisplayLed& led : leds)
            if (led.Box == box) lit = led.Lit;
        return lit;
    };
    EXPECT_TRUE(shown({165, 68, 175, 78}));    // RA0 LED1
    EXPECT_FALSE(shown({165, 96, 175, 106}));  // RA1 without mnemonic
    EXPECT_FALSE(shown({165, 180, 175, 190})); // RA4 without mnemonic
    EXPECT_TRUE(shown({20, 65, 30, 75}));      // RA5
    EXPECT_TRUE(shown({20, 150, 30, 160}));    // RE2
    EXPECT_FALSE(shown({20, 178, 30, 188}));   // RB0: six blanks
    EXPECT_TRUE(shown({90, 305, 100, 315}));   // RC7
    EXPECT_TRUE(shown({130, 275, 140, 285}));  // RB2
    EXPECT_FALSE(shown({130, 290, 140, 300})); // RB4 is 0
    EXPECT_TRUE(shown({130, 305, 140, 315}));  // RB5
}

} // namespace
} // namespace quorvel
