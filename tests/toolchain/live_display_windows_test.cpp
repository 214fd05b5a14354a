#include <gtest/gtest.h>

#include "platform/fake/fake_services.h"
#include "toolchain/form23.h"
#include "toolchain/form30.h"

namespace quorvel {
namespace {

bool HasText(const TCanvas& canvas, int y, const std::string& text) {
    for (const TextRun& run : canvas.Texts())
        if (run.Y == y && run.Text == text) return true;
    return false;
}

TEST(LiveDisplayWindows, TheIoWindowShowsLabelsLedsAndVariables) {
    FakeServices fake;
    TForm23 io(fake.services);
    std::vector<std::string> names = {"C1", "", "v"};
    std::array<std::uint16_t, 81> values{};
    values[3] = 42;
    io.Show(IoDisplayOf(LinkFamily::Pic, "PIC16F877", {0x20, 0, 0, 0, 1}, names, values));
    EXPECT_EQ(io.Label1.Caption, "PORTA=20");
    EXPECT_TRUE(io.Label7.Visible);
    EXPECT_EQ(io.Label7.Caption, "PORTE=01");
    const TCanvas& canvas = io.Surface.Canvas;
    // PORTA bit 5 is LED 2 of the first row, lit in red; bit 4 is unlit.
    EXPECT_EQ(canvas.Pixel(12 * 2 + 10, 35), clRed);
    EXPECT_EQ(canvas.Pixel(12 * 3 + 10, 35), io.ColorValue);
    EXPECT_EQ(canvas.Pixel(12 * 3 + 5, 35), clBlack); // the outline
    EXPECT_TRUE(HasText(canvas, 200, "C1=0"));
    EXPECT_TRUE(HasText(canvas, 215, "v=42"));
}

TEST(LiveDisplayWindows, TheBoardPictureShowsLedsOverAndBelowThePicture) {
    FakeServices fake;
    TForm30 board(fake.services);
    board.Show({{{165, 68, 175, 78}, true}, {{50, 260, 60, 270}, true}});
    // RA0 over the picture, RC0 below it.
    EXPECT_EQ(board.Image1.Canvas.Pixel(170 - 8, 73 - 8), clRed);
    EXPECT_EQ(board.Surface.Canvas.Pixel(55, 265), clRed);
}

// Both windows paint their canvases when first needed: shown before any
// monitor tick they hold their colour and the board, and showing them after
// a tick keeps its LEDs.
TEST(LiveDisplayWindows, ShowingAWindowKeepsWhatTheTicksPainted) {
    FakeServices fake;
    TForm23 io(fake.services);
    TForm30 board(fake.services);
    TForm23 shownFirst(fake.services);
    TForm30 boardShownFirst(fake.services);
    shownFirst.ShowModal();
    boardShownFirst.ShowModal();
    EXPECT_EQ(shownFirst.Surface.Canvas.Pixel(50, 700), shownFirst.ColorValue);
    EXPECT_EQ(boardShownFirst.Surface.Canvas.Pixel(100, 300), boardShownFirst.ColorValue);
    EXPECT_EQ(boardShownFirst.Image1.Canvas.Width(), 185);
    EXPECT_TRUE(HasText(boardShownFirst.Image1.Canvas, 118, "PIC16F877"));

    std::array<std::uint16_t, 81> values{};
    io.Show(IoDisplayOf(LinkFamily::Pic, "PIC16F877", {0x20, 0, 0, 0, 1}, {}, values));
    board.Show({{{165, 68, 175, 78}, true}});
    io.ShowModal();
    board.ShowModal();
    EXPECT_EQ(io.Surface.Canvas.Pixel(12 * 2 + 10, 35), clRed);
    EXPECT_EQ(board.Image1.Canvas.Pixel(170 - 8, 73 - 8), clRed);
}

} // namespace
} // namespace quorvel
