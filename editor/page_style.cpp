/*
 * Supplies the drawing state and small shapes that page painters build their symbols from. A
 * painter calls PaintPageGrid first and SetCellStyle before drawing, because the grid leaves the
 * pen in the page colour. The thin shapes drop the pen to width 1 and put it back to 2, the width
 * SetCellStyle sets, so they fit between ordinary strokes.
 */
#include "editor/page_style.h"

#include <string>

namespace quorvel {

int PointsToPixels(int points) {
    // Multiplying first keeps the precision: 7 * 96 / 72 is 672 / 72, cut to 9, whereas 96 / 72
    // taken first would be 1.
    return points * 96 / 72;
}

void PaintPageGrid(TCanvas& canvas, int columns, int rows, int cellWidth, int cellHeight) {
    canvas.Pen.Color = canvas.Brush.Color = kPageColour;
    canvas.Brush.Style = BrushStyle::Solid;
    canvas.FillRect(0, 0, columns * cellWidth, rows * cellHeight);
    // Both bounds are inclusive so that the far edges get dots as well: 20 x 40 cells have 21 x 41
    // corners. The dots come after the fill, which would cover them.
    for (int x = 0; x <= columns; ++x)
        for (int y = 0; y <= rows; ++y)
            canvas.SetPixel(x * cellWidth, y * cellHeight, clBlack);
}

void SetCellStyle(TCanvas& canvas, int fontPoints) {
    canvas.Font.Color = clBlack;
    canvas.Brush.Color = kPageColour;
    canvas.Brush.Style = BrushStyle::Solid;
    canvas.Font.Name = "Terminal";
    canvas.Font.Bold = true;
    canvas.Font.Height = PointsToPixels(fontPoints);
    canvas.Pen.Width = 2;
    canvas.Pen.Color = clBlack;
    canvas.Pen.Style = PenStyle::Solid;
}

void Polyline(TCanvas& canvas, std::initializer_list<std::pair<int, int>> points) {
    // The first point only moves the pen. A closed shape must repeat its first point at the end,
    // and the pen stays at the last point, from which a caller may go on drawing.
    bool first = true;
    for (auto [x, y] : points) {
        if (first)
            canvas.MoveTo(x, y);
        else
            canvas.LineTo(x, y);
        first = false;
    }
}

void CellText(TCanvas& canvas, int x, int y, std::string_view text) {
    std::size_t end = text.find_last_not_of(' ');
    // An empty or all-blank text has no last character to keep and draws nothing. Leading blanks
    // are kept, so they still shift the text.
    if (end == std::string_view::npos) return;
    canvas.TextOut(x, y, std::string(text.substr(0, end + 1)));
}

namespace {
void ThinLines(TCanvas& canvas,
               std::initializer_list<std::pair<std::pair<int, int>, std::pair<int, int>>> lines) {
    canvas.Pen.Width = 1;
    for (auto [from, to] : lines) {
        canvas.MoveTo(from.first, from.second);
        canvas.LineTo(to.first, to.second);
    }
    // The old width is not saved; 2 is assumed to be the caller's width.
    canvas.Pen.Width = 2;
}
} // namespace

void ArrowHeadLeft(TCanvas& canvas, int x, int y) {
    // The strokes start at y and y - 1 and mirror each other about the border between these two
    // pixel rows. The other heads are built the same way, the downward one about columns x and x -
    // 1.
    ThinLines(canvas, {{{x, y}, {x + 7, y + 7}}, {{x, y - 1}, {x + 7, y - 8}}});
}

void ArrowHeadRight(TCanvas& canvas, int x, int y) {
    ThinLines(canvas, {{{x, y}, {x - 7, y + 7}}, {{x, y - 1}, {x - 7, y - 8}}});
}

void ArrowHeadDown(TCanvas& canvas, int x, int y) {
    ThinLines(canvas, {{{x, y}, {x + 7, y - 7}}, {{x - 1, y}, {x - 8, y - 7}}});
}

void ThinCircle(TCanvas& canvas, int x1, int y1, int x2, int y2) {
    canvas.Pen.Width = 1;
    canvas.Ellipse(x1, y1, x2, y2);
    canvas.Pen.Width = 2;
}

} // namespace quorvel
