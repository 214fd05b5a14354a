/*
 * Marks a solid block for each non-blank character in place of real letters, clipped to the
 * picture and computed from the font's height alone.
 */
#include "platform/text_painter.h"

namespace quorvel {

TextInk StandInTextPainter::Render(int x, int y, std::string_view text, const TFont& font,
                                   int width, int height) const {
    const int advance = Advance(font), rows = std::max(1, font.Height);
    const int right = x + advance * static_cast<int>(text.size());
    TextInk ink;
    ink.Box = {std::max(x, 0), std::max(y, 0), std::min(right, width), std::min(y + rows, height)};
    if (ink.Box.Width() <= 0 || ink.Box.Height() <= 0) return {};
    ink.Ink.assign(static_cast<std::size_t>(ink.Box.Width()) * ink.Box.Height(), 0);
    for (int row = ink.Box.Top; row < ink.Box.Bottom; ++row) {
        // The cell's first and last rows stay blank: a height of 10 inks rows 1 to 8, and a height
        // of 1 or 2 inks none.
        if (row < y + 1 || row >= y + rows - 1) continue;
        for (int column = ink.Box.Left; column < ink.Box.Right; ++column) {
            // The clipped box keeps column between x and right, so i stays within the text.
            int i = (column - x) / advance, inCell = (column - x) % advance;
            if (text[i] != ' ' && inCell >= 1 && inCell < advance - 1)
                ink.Ink[static_cast<std::size_t>(row - ink.Box.Top) * ink.Box.Width() + column -
                        ink.Box.Left] = 1;
        }
    }
    return ink;
}

} // namespace quorvel
