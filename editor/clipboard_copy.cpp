/*
 * Turns an inclusive cell block into pixels to cut it out of a page picture, and joins the lines
 * of a buffer into one text.
 */
#include "editor/clipboard_copy.h"

namespace quorvel {

TRect BlockPixelRect(const CellBlock& block, int cellWidth, int cellHeight) {
    // Right and Bottom still belong to the block, hence the + 1: columns 2 to 3 at 10 pixels span
    // 20 to 40.
    return {block.Left * cellWidth, block.Top * cellHeight, (block.Right + 1) * cellWidth,
            (block.Bottom + 1) * cellHeight};
}

TCanvas BlockPicture(const TCanvas& page, const CellBlock& block, int cellWidth, int cellHeight,
                     TColor pageColour) {
    const TRect area = BlockPixelRect(block, cellWidth, cellHeight);
    TCanvas picture;
    picture.SetSize(area.Width(), area.Height());
    // The negative offset brings the block's corner to (0, 0) of the picture.
    picture.Draw(-area.Left, -area.Top, page);
    picture.ReplaceColour(pageColour, clWhite);
    return picture;
}

std::string ClipboardText(const LineBuffer& lines) {
    std::string text;
    for (std::size_t k = 0; k < lines.Count(); ++k) {
        if (k > 0) text += '\n';
        text += lines.Get(k);
    }
    return text;
}

} // namespace quorvel
