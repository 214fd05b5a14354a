#pragma once
// The picture of the Grafcet page: the dotted grid and every symbol of the
// 20 x 40 cells, drawn from the cell texts of the document.
#include <cstdint>

#include "platform/canvas.h"
#include "platform/line_buffer.h"

namespace quorvel {

// Paints the page with square cells of cellSize pixels; an origin step shows
// the marker picture stretched over its cell. Returns the number a new step
// receives: one above the highest step number shown, or 1.
std::uint8_t PaintGrafcetPage(TCanvas& canvas, const LineBuffer& document, int cellSize,
                              const TCanvas& marker);
// The symbols of the page's first columns x rows cells, drawn over what the
// canvas holds, without the grid; without texts, the symbols are drawn
// without their numbers, actions and conditions (the palette pictures).
std::uint8_t PaintGrafcetCells(TCanvas& canvas, const LineBuffer& document, int cellSize,
                               const TCanvas& marker, int columns, int rows, bool texts);

} // namespace quorvel
