#pragma once
// Lays out texts for a canvas, at the moment the text is placed, so that
// what is drawn later covers it as it covers any line. The painter only says
// which pixels the letters cover; the canvas puts the colours in. The
// program's view supplies one that renders the window toolkit's fonts;
// without one the canvas uses a plain stand-in that is enough for tests
// without a display.
#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/canvas.h"

namespace quorvel {

// A text as placed: its box within the picture (which an opaque text fills
// with its background) and, for each pixel of the box row after row,
// whether the letters cover it.
struct TextInk {
    TRect Box;
    std::vector<std::uint8_t> Ink; // Box.Width() x Box.Height(); non-zero: the font colour
};

class TextPainter {
  public:
    virtual ~TextPainter() = default;
    // The ink of text (Windows-1252) with its top-left corner at (x, y) on a
    // picture of width x height pixels; an empty box when nothing of it is
    // on the picture.
    virtual TextInk Render(int x, int y, std::string_view text, const TFont& font, int width,
                           int height) const = 0;
};

// One box of ink per character that is not a blank, in cells of
// Advance(font) pixels by the font's height.
class StandInTextPainter : public TextPainter {
  public:
    static int Advance(const TFont& font) { return std::max(1, (font.Height * 3 + 4) / 5); }
    TextInk Render(int x, int y, std::string_view text, const TFont& font, int width,
                   int height) const override;
};

} // namespace quorvel
