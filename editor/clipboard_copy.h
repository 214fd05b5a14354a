#pragma once
// What "Copier vers..." puts on the system clipboard: the picture of the
// selected block of a page, or the whole text of a text tab.
#include <string>

#include "editor/block_clipboard.h"
#include "platform/canvas.h"
#include "platform/line_buffer.h"

namespace quorvel {

// The block's rectangle on the page picture, in pixels, its right and
// bottom edges excluded.
TRect BlockPixelRect(const CellBlock& block, int cellWidth, int cellHeight);

// The block cut out of the page picture, texts included, the page colour
// turned white.
TCanvas BlockPicture(const TCanvas& page, const CellBlock& block, int cellWidth, int cellHeight,
                     TColor pageColour);

// The lines joined by line feeds, as a pasted text expects them.
std::string ClipboardText(const LineBuffer& lines);

} // namespace quorvel
