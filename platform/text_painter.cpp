#include "platform/text_painter.h"

namespace quorvel {

TRect StandInTextPainter::DrawText(PixelBuffer target, int x, int y, std::string_view text,
                                   const TFont& font, TColor background, bool opaque) const {
    const int advance = Advance(font), height = std::max(1, font.Height);
    auto fill = [&](int x1, int y1, int x2, int y2, TColor colour) {
        x1 = std::max(x1, 0);
        y1 = std::max(y1, 0);
        x2 = std::min(x2, target.Width);
        y2 = std::min(y2, target.Height);
        for (int row = y1; row < y2; ++row)
            for (int column = x1; column < x2; ++column)
                target.Pixels[static_cast<std::size_t>(row) * target.Width + column] = colour;
    };
    const int right = x + advance * static_cast<int>(text.size());
    if (opaque) fill(x, y, right, y + height, background);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == ' ') continue;
        int left = x + advance * static_cast<int>(i);
        fill(left + 1, y + 1, left + advance - 1, y + height - 1, font.Color);
    }
    return {std::max(x, 0), std::max(y, 0), std::min(right, target.Width),
            std::min(y + height, target.Height)};
}

} // namespace quorvel
