#pragma once
// Texts drawn with the toolkit's fonts straight into a canvas's pixels: the
// canvas's colours ($BBGGRR, one 32-bit word each) are laid out in memory as
// red, green, blue and an unused byte, which is Qt's RGBX8888 format, so a
// QPainter works on the canvas's own buffer with no copy.
#include "platform/text_painter.h"

namespace quorvel {

class QtTextPainter : public TextPainter {
  public:
    TRect DrawText(PixelBuffer target, int x, int y, std::string_view text, const TFont& font,
                   TColor background, bool opaque) const override;
};

} // namespace quorvel
