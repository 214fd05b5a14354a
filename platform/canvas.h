#pragma once
// The drawing surface of an image: a pixel buffer with the pen, brush and
// font of the window toolkit. Colours are 24-bit values in blue-green-red
// order ($BBGGRR). Rectangles include their left and top edges and exclude
// their right and bottom edges; a line is drawn up to, not including, its
// end point. A text goes into the pixels when it is placed (see
// text_painter.h); the canvas also keeps a record of the placed runs. The
// pixels of a canvas that nothing has drawn on yet are not held: it reads as
// white until its first drawing. A picture of at most 256 colours (a page
// of the editors has a handful) holds one byte a pixel, a slot of its
// palette; one that needs more colours holds a colour a pixel from then on.
#include <cstdint>
#include <string>
#include <vector>

namespace quorvel {

class TextPainter;

using TColor = std::uint32_t;
inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clLime = 0x00FF00;
inline constexpr TColor clAqua = 0xFFFF00;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor clSilver = 0xC0C0C0;

struct TFont {
    std::string Name = "MS Sans Serif";
    int Height = 11; // pixels, as the toolkit's default font
    TColor Color = clBlack;
    bool Bold = false;
    bool Underline = false;
    bool Italic = false;
    bool operator==(const TFont&) const = default;
};

enum class PenStyle { Solid, Dash, Dot, Clear };
enum class BrushStyle { Solid, Clear };

struct TPen {
    TColor Color = clBlack;
    int Width = 1;
    PenStyle Style = PenStyle::Solid;
};

struct TBrush {
    TColor Color = clWhite;
    BrushStyle Style = BrushStyle::Solid;
};

// A rectangle from its left-top corner to its right-bottom corner, the right
// and bottom edges excluded.
struct TRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    bool operator==(const TRect&) const = default;
};

struct TextRun {
    int X = 0, Y = 0;
    std::string Text; // Windows-1252
    TFont Font;
    TColor Background = clWhite;
    bool Opaque = true;
    TRect Box; // the pixels it was placed on; empty when none of it was on the picture
};

// How a picture shrinks when it is stretched onto a smaller rectangle:
// each pixel takes the nearest source pixel, or (BlackOnWhite) the bitwise
// AND of the source pixels it covers, so that thin dark lines on a light
// ground stay visible.
enum class StretchMode { ColorOnColor, BlackOnWhite };

class TCanvas {
  public:
    TPen Pen;
    TBrush Brush;
    TFont Font;
    StretchMode Stretch = StretchMode::ColorOnColor;

    void SetSize(int width, int height);
    int Width() const { return width_; }
    int Height() const { return height_; }

    TColor Pixel(int x, int y) const;
    void SetPixel(int x, int y, TColor color);

    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    // Outline with the pen, inside filled with the brush.
    void Rectangle(int x1, int y1, int x2, int y2);
    void FillRect(int x1, int y1, int x2, int y2);  // brush colour
    void FrameRect(int x1, int y1, int x2, int y2); // one-pixel outline, brush colour
    void Ellipse(int x1, int y1, int x2, int y2);
    // Draws the text into the pixels with the current text painter and
    // records the run. On an opaque background it covers the runs that lie
    // wholly in its box, which leave the record.
    void TextOut(int x, int y, const std::string& text);
    // Copies another canvas at (x, y), pixels and texts.
    void Draw(int x, int y, const TCanvas& source);
    // Copies the pixels of another canvas stretched over the rectangle
    // (x1, y1)-(x2, y2), by the stretch mode; its texts are not copied.
    void StretchDraw(int x1, int y1, int x2, int y2, const TCanvas& source);
    // Copies the pixels of the source rectangle of another canvas stretched
    // over the destination rectangle, by the stretch mode; texts are not
    // copied.
    void CopyRect(const TRect& destination, const TCanvas& source, const TRect& from);
    // Every pixel of one colour, and every text drawn in it or on it, takes
    // another colour.
    void ReplaceColour(TColor from, TColor to);

    // Width x Height colours, row after row: a copy.
    std::vector<TColor> Colours() const;
    // Lets the canvas go back to holding no pixels: it reads as white.
    void ReleasePixels();
    bool HoldsPixels() const { return !slots_.empty() || !colours_.empty(); }
    // The held pixels as a view reads them in place, Stride() of them a row:
    // palette slots (SlotRows() with Palette()), or colours (ColourRows())
    // once the picture has more than 256 colours; nullptr for the other form
    // and while no pixels are held. Valid until the next drawing.
    int Stride() const { return stride_; }
    const std::uint8_t* SlotRows() const { return slots_.empty() ? nullptr : slots_.data(); }
    const std::vector<TColor>& Palette() const { return palette_; }
    const TColor* ColourRows() const { return colours_.empty() ? nullptr : colours_.data(); }
    // The runs placed since the last fill or opaque text over them.
    const std::vector<TextRun>& Texts() const { return texts_; }
    unsigned long Revision() const { return revision_; }
    // The parts changed since the last call, within the picture (none when
    // nothing changed): what a view has to show again.
    std::vector<TRect> TakeChangedRects();

    // Who draws the texts of every canvas; nullptr brings back the stand-in.
    // The program's view sets it once, before any window is made.
    static void UseTextPainter(const TextPainter* painter);

  private:
    static constexpr std::size_t kSlots = 256;
    void Hold();
    std::size_t At(int x, int y) const { return static_cast<std::size_t>(y) * stride_ + x; }
    // The palette slot of a colour, added when new; -1 once the picture
    // holds colours (a 257th colour makes it do so).
    int SlotOf(TColor color);
    void HoldColours();
    void Put(std::size_t at, TColor color);
    TRect Clipped(int x1, int y1, int x2, int y2) const;
    void Changed(int x1, int y1, int x2, int y2);
    void Plot(int x, int y, TColor color);
    void PenDot(int x, int y);
    void FillSpan(int x1, int y1, int x2, int y2, TColor color);
    void DropTextsIn(int x1, int y1, int x2, int y2);
    void DropTextsCoveredBy(const TRect& box);

    int width_ = 0, height_ = 0, stride_ = 0;
    int penX_ = 0, penY_ = 0;
    std::vector<std::uint8_t> slots_;
    std::vector<TColor> palette_;
    std::vector<TColor> colours_;
    TColor lastColour_ = 0;
    int lastSlot_ = -1;
    std::vector<TextRun> texts_;
    unsigned long revision_ = 0;
    std::vector<TRect> changed_;
};

} // namespace quorvel
