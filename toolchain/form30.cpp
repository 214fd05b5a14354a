/*
 * Draws the robot board and spreads a list of LEDs over two canvases, the window's own and that of
 * the picture lying on it. Show first makes sure that both backgrounds are painted, then sorts the
 * LEDs by place and paints each group on its canvas.
 */
#include "toolchain/form30.h"

namespace quorvel {
namespace {

constexpr TColor kBoard = 0x2F7A2A;
constexpr TColor kChip = 0x202020;

void DrawBoardPicture(TCanvas& c, int width, int height) {
    c.SetSize(width, height);
    c.Pen.Color = clBlack;
    c.Brush.Color = kBoard;
    c.Rectangle(0, 0, width, height);
    c.Brush.Color = kChip;
    c.Rectangle(40, 50, 140, 200);
    c.Font.Color = clWhite;
    c.TextOut(52, 118, "PIC16F877");
    c.Brush.Color = kBoard;
    c.TextOut(6, 4, "VESTRA");
}

// The whole box must lie within the control, edges included. Image1 covers 8 to 193 across and 8
// to 257 down, so an LED that crosses its border counts as outside and is drawn on the window.
bool Inside(const TRect& box, const Control& c) {
    return box.Left >= c.Left && box.Top >= c.Top && box.Right <= c.Left + c.Width &&
           box.Bottom <= c.Top + c.Height;
}

} // namespace

TForm30::TForm30(Services& services) : Form(services, "TForm30") {
    Caption = "QUORVEL VESTRA (Mise au point)";
    Border = BorderStyle::Dialog;
    ClientWidth = Width = 193;
    ClientHeight = Height = 398;
    Surface.SetBounds(0, 0, 193, 398);
    Image1.SetBounds(8, 8, 185, 249);
    BitBtn1.SetBounds(59, 320, 75, 25);
    BitBtn1.Caption = "OK";
    BitBtn1.OnClick = [this] { BitBtn1Click(); };
}

void TForm30::PaintOnce() {
    if (painted_) return;
    painted_ = true;
    PaintWindowSurface(Surface.Canvas, 193, 398, ColorValue);
    DrawBoardPicture(Image1.Canvas, 185, 249);
}

void TForm30::Show(const std::vector<DisplayLed>& leds) {
    PaintOnce();
    std::vector<DisplayLed> onWindow, onPicture;
    for (DisplayLed led : leds) {
        if (!Inside(led.Box, Image1)) {
            onWindow.push_back(led);
            continue;
        }
        // Turns window coordinates into picture coordinates, on the loop's own copy of the LED.
        // With Image1 at 8, 8 a box of 20, 30, 28, 38 becomes 12, 22, 20, 30.
        led.Box = {led.Box.Left - Image1.Left, led.Box.Top - Image1.Top,
                   led.Box.Right - Image1.Left, led.Box.Bottom - Image1.Top};
        onPicture.push_back(led);
    }
    PaintLeds(Surface.Canvas, onWindow, PicLedColour);
    // The picture's unlit LEDs take the window's colour, as on the window.
    TColor own = Image1.Canvas.Brush.Color;
    Image1.Canvas.Brush.Color = Surface.Canvas.Brush.Color;
    PaintLeds(Image1.Canvas, onPicture, PicLedColour);
    Image1.Canvas.Brush.Color = own;
}

} // namespace quorvel
