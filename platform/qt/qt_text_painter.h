#pragma once
// Texts laid out with the toolkit's fonts, in whole pixels (no smoothing),
// as the toolkit's page font draws: only the font colour and the background
// are ever in a picture.
#include "platform/text_painter.h"

namespace quorvel {

class QtTextPainter : public TextPainter {
  public:
    TextInk Render(int x, int y, std::string_view text, const TFont& font, int width,
                   int height) const override;
};

} // namespace quorvel
