/*
 * Paints small button pictures from lines and boxes on a square of kGlyphSize pixels.
 * DrawToolGlyph looks the button name up in a table of painter functions, prepares the canvas and
 * lets the painter it found draw on it. Line and Box set the pen's colour and width before
 * drawing, so a painter need not restore them between shapes.
 */
#include "app/tool_glyphs.h"

#include <functional>
#include <map>

namespace quorvel {
namespace {

constexpr int S = kGlyphSize;
constexpr int M = S / 2;

void Line(TCanvas& c, int x1, int y1, int x2, int y2, TColor color = clBlack, int width = 1) {
    c.Pen.Color = color;
    c.Pen.Width = width;
    c.MoveTo(x1, y1);
    c.LineTo(x2, y2);
}

void Box(TCanvas& c, int x1, int y1, int x2, int y2, TColor fill = clWhite) {
    c.Pen.Color = clBlack;
    c.Pen.Width = 1;
    c.Brush.Color = fill;
    c.Rectangle(x1, y1, x2, y2);
}

// Draws four strokes across the direction, each one pixel further back and longer than the one
// before. For (1, 0) at (24, 14) the last runs from (21, 11) to (21, 18). The added 1 gives the
// stroke at the tip a length, as its two ends would otherwise coincide.
void Arrow(TCanvas& c, int x, int y, int dx, int dy) {
    // A small filled head pointing along (dx, dy).
    for (int i = 0; i < 4; ++i) {
        int px = x - dx * i, py = y - dy * i;
        Line(c, px - dy * i, py - dx * i, px + dy * i + (dy ? 1 : 0), py + dx * i + (dx ? 1 : 0));
    }
}

void Document(TCanvas& c, TColor fill) {
    Box(c, 6, 3, S - 6, S - 3, fill);
    for (int y = 9; y < S - 6; y += 4)
        Line(c, 9, y, S - 9, y, clGray);
}

using Painter = std::function<void(TCanvas&)>;

const std::map<std::string, Painter>& Painters() {
    // Built on the first call and kept, so iterators from separate Painters() calls belong to one
    // map and can be compared.
    static const std::map<std::string, Painter> painters = {
        // Tool bar.
        {"BitBtn2", [](TCanvas& c) { Document(c, clWhite); }},
        {"BitBtn3",
         [](TCanvas& c) {
             Box(c, 3, 9, S - 3, S - 4, 0x40C0F0);
             Box(c, 3, 6, 12, 10, 0x40C0F0);
         }},
        {"BitBtn5",
         [](TCanvas& c) {
             Box(c, 4, 4, S - 4, S - 4, 0x804000);
             Box(c, 8, 4, S - 8, 12, clWhite);
             Box(c, 9, 17, S - 9, S - 4, clSilver);
         }},
        {"BitBtn4",
         [](TCanvas& c) {
             // Later boxes cover earlier ones: the grey box hides the foot of the upper white one,
             // and the lower white one overlaps the grey.
             Box(c, 8, 3, S - 8, 12, clWhite);
             Box(c, 3, 11, S - 3, 21, clSilver);
             Box(c, 8, 18, S - 8, S - 3, clWhite);
         }},
        {"SpeedButton6",
         [](TCanvas& c) {
             Box(c, 3, 3, S - 3, S - 3, clWhite);
             c.Font.Bold = true;
             c.Brush.Style = BrushStyle::Clear;
             c.TextOut(8, 6, "C");
             // Box sets the brush colour but not its style, so a style left at Clear would carry
             // over to later fills on this canvas.
             c.Brush.Style = BrushStyle::Solid;
         }},
        {"BitBtn1",
         [](TCanvas& c) {
             Box(c, 3, 8, 11, 20, 0x008000);
             Line(c, 12, M, S - 4, M, clBlack, 2);
             Arrow(c, S - 4, M, 1, 0);
         }},
        {"BitBtn6",
         [](TCanvas& c) {
             Box(c, 3, 8, 11, 20, 0x000080);
             Line(c, 12, M, S - 4, M, clBlack, 2);
             Arrow(c, S - 4, M, 1, 0);
         }},
        // The selection and eraser tools of both palettes.
        {"SpeedButton14",
         [](TCanvas& c) {
             Line(c, 6, 4, 6, 22);
             Line(c, 6, 4, 19, 17);
             Line(c, 6, 22, 11, 17);
             Line(c, 11, 17, 19, 17);
             Line(c, 11, 17, 15, 25);
         }},
        {"SpeedButton13",
         [](TCanvas& c) {
             Box(c, 5, 10, 23, 20, 0xC0C0FF);
             Box(c, 5, 10, 12, 20, clWhite);
         }},
    };
    return painters;
}

} // namespace

void DrawToolGlyph(const std::string& buttonName, TCanvas& canvas) {
    auto it = Painters().find(buttonName);
    // These two names have no entry of their own and borrow the drawings of SpeedButton14 and
    // SpeedButton13.
    if (buttonName == "SpeedButton28" || buttonName == "SpeedButton20")
        it = Painters().find(buttonName == "SpeedButton28" ? "SpeedButton14" : "SpeedButton13");
    // An unknown name returns before the canvas is resized or filled.
    if (it == Painters().end()) return;
    canvas.SetSize(S, S);
    canvas.Brush.Color = kGlyphBackground;
    canvas.FillRect(0, 0, S, S);
    it->second(canvas);
}

} // namespace quorvel
