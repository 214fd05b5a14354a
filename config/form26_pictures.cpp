// The fixed pictures of the robot-board dialog: the board with its chip,
// sensor connectors and motor connectors, and the small connector pictures
// beside the boxes. Colours are $BBGGRR.
#include "config/form26.h"
#include "config/robot_board.h"

namespace quorvel {
namespace {

constexpr TColor kBoard = 0x2F7A2A;
constexpr TColor kBoardEdge = 0x1A4A18;
constexpr TColor kCopper = 0x3FA8D8;
constexpr TColor kChip = 0x202020;
constexpr TColor kConnector = 0x303030;

void Text(TCanvas& c, int x, int y, const std::string& text, TColor colour, TColor background,
          bool bold = false) {
    c.Font.Color = colour;
    c.Font.Bold = bold;
    c.Brush.Color = background;
    c.TextOut(x, y, text);
}

// A pin header: a dark body with `pins` copper pads along its longer side.
void DrawHeader(TCanvas& c, int x, int y, int width, int height, int pins) {
    c.Pen.Color = clBlack;
    c.Brush.Color = kConnector;
    c.Rectangle(x, y, x + width, y + height);
    c.Brush.Color = kCopper;
    bool across = width > height;
    int pitch = (across ? width : height) / pins;
    for (int pin = 0; pin < pins; ++pin) {
        int at = pin * pitch + pitch / 4;
        if (across)
            c.FillRect(x + at, y + 4, x + at + pitch / 2, y + height - 4);
        else
            c.FillRect(x + 4, y + at, x + width - 4, y + at + pitch / 2);
    }
}

// A picture of `width` by `height` on the board's colour.
void Blank(TCanvas& c, int width, int height) {
    c.SetSize(width, height);
    c.Brush.Color = kBoard;
    c.FillRect(0, 0, width, height);
}

std::string PairMotors(int pair) {
    return "M" + std::to_string(2 * pair - 1) + "-M" + std::to_string(2 * pair);
}

void DrawBoard(TCanvas& c) {
    c.SetSize(345, 473);
    c.Pen.Color = kBoardEdge;
    c.Pen.Width = 3;
    c.Brush.Color = kBoard;
    c.Rectangle(0, 0, 345, 473);
    c.Pen.Width = 1;
    // The sensor headers along the sides, level with the dialog's boxes.
    for (int i = 0; i < 5; ++i) {
        int top = 24 + i * 92;
        DrawHeader(c, 325, top, 14, 32, 3);
        Text(c, 305, top + 10, std::to_string(i + 1), clWhite, kBoard, true);
        DrawHeader(c, 6, top, 14, 32, 3);
        Text(c, 26, top + 10, std::to_string(i + 6), clWhite, kBoard, true);
    }
    // The chip and its pins.
    c.Brush.Color = clSilver;
    for (int pin = 0; pin < 20; ++pin) {
        c.FillRect(112, 110 + pin * 10, 122, 115 + pin * 10);
        c.FillRect(222, 110 + pin * 10, 232, 115 + pin * 10);
    }
    c.Pen.Color = clBlack;
    c.Brush.Color = kChip;
    c.Rectangle(122, 100, 222, 310);
    c.Brush.Color = clGray;
    c.Ellipse(164, 104, 180, 112);
    Text(c, 139, 196, "PIC16F877", clWhite, kChip, true);
    Text(c, 120, 24, "QUORVEL VESTRA", clWhite, kBoard, true);
    // The motor headers along the bottom edge, above the dialog's pair boxes.
    for (int pair = 1; pair <= kMotorPairs; ++pair) {
        int centre = 172 + (pair - 2) * 92;
        DrawHeader(c, centre - 36, 436, 72, 26, 4);
        Text(c, centre - 20, 420, PairMotors(pair), clWhite, kBoard, true);
    }
}

} // namespace

void TForm26::DrawPicturesOnce() {
    if (picturesDrawn_) return;
    picturesDrawn_ = true;
    DrawPictures();
}

void TForm26::DrawPictures() {
    DrawBoard(Image1.Canvas);
    for (int slot = 1; slot <= kSensorSlots; ++slot) {
        TCanvas& c = SensorPicture(slot).Canvas;
        Blank(c, 32, 32);
        DrawHeader(c, 2, 4, 10, 24, 3);
        Text(c, 15, 9, std::to_string(slot), clWhite, kBoard, true);
    }
    for (int pair = 1; pair <= kMotorPairs; ++pair) {
        TCanvas& c = PairPicture(pair).Canvas;
        Blank(c, 96, 28);
        DrawHeader(c, 4, 6, 36, 16, 4);
        Text(c, 46, 8, PairMotors(pair), clWhite, kBoard, true);
    }
}

} // namespace quorvel
