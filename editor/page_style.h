#pragma once
// What the page painters share: the page colour, the dotted grid, the pen
// and font every cell starts with, and the line shapes of the symbols.
#include <initializer_list>
#include <string_view>
#include <utility>

#include "platform/canvas.h"

namespace quorvel {

inline constexpr TColor kPageColour = 0xF0CAA6;

// The page font is "Terminal" bold, sized in points; the canvas keeps pixel
// heights, taken at 96 dots per inch (size 7 is 9 pixels, size 6 is 8).
int PointsToPixels(int points);

// Fills columns x rows cells in the page colour and puts a black dot at
// every cell corner; the canvas is left with pen and brush in the page
// colour.
void PaintPageGrid(TCanvas& canvas, int columns, int rows, int cellWidth, int cellHeight);

// The state every cell is drawn with: black font and pen of width 2,
// opaque texts on the page colour.
void SetCellStyle(TCanvas& canvas, int fontPoints);

// A line from the first point to the last, through the others.
void Polyline(TCanvas& canvas, std::initializer_list<std::pair<int, int>> points);

// The text at (x, y) without its trailing blanks, which on the page colour
// would show nothing.
void CellText(TCanvas& canvas, int x, int y, std::string_view text);

// The thin arrow heads of the pages (pen width 1, then back to 2): pointing
// left with the tip at (x, y), pointing right with the tip at (x, y),
// pointing down with the tip at (x, y).
void ArrowHeadLeft(TCanvas& canvas, int x, int y);
void ArrowHeadRight(TCanvas& canvas, int x, int y);
void ArrowHeadDown(TCanvas& canvas, int x, int y);

// A small circle drawn with pen width 1.
void ThinCircle(TCanvas& canvas, int x1, int y1, int x2, int y2);

} // namespace quorvel
