#pragma once
// Draws texts into a canvas's pixels, at the moment the text is placed, so
// that what is drawn later covers it as it covers any line. The program's
// view supplies one that renders the window toolkit's fonts; without one the
// canvas uses a plain stand-in that is enough for tests without a display.
#include <algorithm>
#include <string_view>

#include "platform/canvas.h"

namespace quorvel {

// The pixels a text painter draws on: width x height colours in $BBGGRR,
// row after row.
struct PixelBuffer {
    TColor* Pixels = nullptr;
    int Width = 0, Height = 0;
};

class TextPainter {
  public:
    virtual ~TextPainter() = default;
    // Draws text (Windows-1252) with its top-left corner at (x, y), on its
    // background when opaque; returns the rectangle of pixels it changed,
    // within the buffer.
    virtual TRect DrawText(PixelBuffer target, int x, int y, std::string_view text,
                           const TFont& font, TColor background, bool opaque) const = 0;
};

// One box of the font colour per character that is not a blank, in cells
// of Advance(font) pixels by the font's height.
class StandInTextPainter : public TextPainter {
  public:
    static int Advance(const TFont& font) { return std::max(1, (font.Height * 3 + 4) / 5); }
    TRect DrawText(PixelBuffer target, int x, int y, std::string_view text, const TFont& font,
                   TColor background, bool opaque) const override;
};

} // namespace quorvel
