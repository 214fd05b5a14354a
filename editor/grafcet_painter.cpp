/*
 * Turns the text of each Grafcet cell into strokes on a canvas. PaintGrafcetPage lays the grid
 * first and then calls PaintGrafcetCells, which walks the cells column by column, resets the
 * drawing style and hands each non-empty text to DrawCell. DrawCell recognises the symbol by its
 * marker text and draws it from the edges and middle kept in Cell. While steps are drawn, a
 * running next step number is raised by reference, and it becomes the result of the whole pass.
 */
#include "editor/grafcet_painter.h"

#include <string>

#include "document/columns.h"
#include "editor/cell_texts.h"
#include "editor/page_style.h"

namespace quorvel {
namespace {

constexpr int kFontPoints = 7;

// Geometry of one cell, built anew for each non-empty cell; it holds references, so it must not
// outlive the loop turn that made it. x1 and y1 are the left and top edges of the following cell:
// with s = 20 and c = 2, x0 is 40, x1 is 60 and xm is 50.
struct Cell {
    TCanvas& canvas;
    const std::string& text;
    int c, s, x0, x1, xm, y0, y1, ym;
    bool texts;
};

void Text(const Cell& k, int x, int y, std::string_view text) {
    if (k.texts) CellText(k.canvas, x, y, text);
}

void Line(TCanvas& canvas, int xa, int ya, int xb, int yb) {
    canvas.MoveTo(xa, ya);
    canvas.LineTo(xb, yb);
}

// Two lines, 2 pixels above and below the middle of the cell.
void DoubleLine(const Cell& k, int xa, int xb) {
    Line(k.canvas, xa, k.ym + 2, xb, k.ym + 2);
    Line(k.canvas, xa, k.ym - 2, xb, k.ym - 2);
}

// Besides drawing, raises nextStep past this step's number. The test uses >=, so the order of the
// steps does not matter: from 1, steps numbered 1, 7 and 3 give 2, 8 and 8. The number is counted
// even when texts are switched off.
void StepDrawing(const Cell& k, bool initial, std::uint8_t& nextStep) {
    TCanvas& g = k.canvas;
    Polyline(g, {{k.x1 - 6, k.y0 + 6},
                 {k.x0 + 6, k.y0 + 6},
                 {k.x0 + 6, k.y1 - 7},
                 {k.x1 - 6, k.y1 - 7},
                 {k.x1 - 6, k.y0 + 6}});
    if (initial)
        Polyline(g, {{k.x1 - 9, k.y0 + 9},
                     {k.x0 + 9, k.y0 + 9},
                     {k.x0 + 9, k.y1 - 10},
                     {k.x1 - 9, k.y1 - 10},
                     {k.x1 - 9, k.y0 + 9}});
    Line(g, k.xm, k.y0, k.xm, k.y0 + 6);
    Line(g, k.xm, k.y1, k.xm, k.y1 - 7);
    Line(g, k.x1, k.ym, k.x1 - 6, k.ym);
    std::string number = StepNumberShown(k.text);
    Text(k, k.xm - 5, k.ym - 4, number);
    if (std::optional<int> n = LeadingNumber(number); n && *n >= nextStep)
        nextStep = static_cast<std::uint8_t>(*n + 1);
    // The boxes are drawn from the step's own text into the cells c + 1 to c + 4. An "Action*"
    // marker in those cells matches no test in DrawCell and so draws nothing itself. A blank
    // action leaves its cell without a box.
    for (int a = 1; a <= 4; ++a) {
        std::string action = StepActionShown(k.text, a);
        if (IsBlankAction(action)) continue;
        int left = k.s * (k.c + a), right = k.s * (k.c + a + 1);
        Polyline(g, {{right, k.y0 + 6}, {left, k.y0 + 6}, {left, k.y1 - 7}, {right, k.y1 - 7}});
        // The polyline leaves the right side open at the bottom right corner, and this LineTo goes
        // on from that point, so no pen move may come between them. The side is thin, and the
        // width returns to 2 for the text and boxes that follow.
        g.Pen.Width = 1;
        g.LineTo(right, k.y0 + 6);
        g.Pen.Width = 2;
        Text(k, left + 2, k.ym - 4, action);
    }
}

void DrawCell(const Cell& k, const TCanvas& marker, std::uint8_t& nextStep) {
    TCanvas& g = k.canvas;
    const std::string& t = k.text;
    // Markers that are the entire cell text are compared whole; symbols that carry fields after
    // the marker, such as a number or a condition, are matched by prefix.
    auto whole = [&](const char* m) { return MatchesWhole(t, m); };
    if (MatchesPrefix(t, "Etape initiale")) StepDrawing(k, true, nextStep);
    if (MatchesPrefix(t, "Etape*")) StepDrawing(k, false, nextStep);
    if (MatchesPrefix(t, "Transition")) {
        Line(g, k.xm, k.y0, k.xm, k.y1);
        Line(g, k.x0 + k.s / 4, k.ym, k.x0 + (3 * k.s) / 4, k.ym);
        Text(k, k.x1 + 2, k.ym - 4, FieldAt(t, 20, 60));
    }
    if (MatchesPrefix(t, "Origine*")) {
        g.StretchDraw(k.x0, k.y0, k.x1, k.y1, marker);
        Text(k, k.xm - 7, k.ym - 4, FieldAt(t, 20, 3));
    }
    if (whole("Droite*")) {
        Line(g, k.xm, k.y0, k.xm, k.y1);
        Line(g, k.xm, k.ym, k.x1, k.ym);
    }
    if (MatchesPrefix(t, "Saut*")) {
        // The arrow ends a third of the way down, leaving the lower half for the target number:
        // with s = 30 the tip is 10 pixels below the top and the text starts at 15.
        int tip = k.y0 + k.s / 3;
        Line(g, k.xm, k.y0, k.xm, tip);
        ArrowHeadDown(g, k.xm, tip);
        Text(k, k.xm - 7, k.ym, FieldAt(t, 20, 3));
    }
    if (whole("Horizontal*")) Line(g, k.x0, k.ym, k.x1, k.ym);
    if (whole("Bas*")) {
        Line(g, k.x0, k.ym, k.x1, k.ym);
        Line(g, k.xm, k.ym, k.xm, k.y1);
    }
    if (whole("Bas gauche*")) Polyline(g, {{k.x0, k.ym}, {k.xm, k.ym}, {k.xm, k.y1}});
    if (whole("Haut*")) {
        Line(g, k.x0, k.ym, k.x1, k.ym);
        Line(g, k.xm, k.ym, k.xm, k.y0);
    }
    if (whole("Haut gauche*")) Polyline(g, {{k.x0, k.ym}, {k.xm, k.ym}, {k.xm, k.y0}});
    if (whole("Et droite*")) {
        // The bars reach 5 pixels past the middle, and the vertical strokes start at the outer
        // bars, so the gap between the two lines stays open.
        DoubleLine(k, k.xm - 5, k.x1);
        Line(g, k.xm, k.ym + 2, k.xm, k.y1);
        Line(g, k.xm, k.ym - 2, k.xm, k.y0);
    }
    if (whole("Et bas*")) {
        DoubleLine(k, k.x0, k.x1);
        Line(g, k.xm, k.ym + 2, k.xm, k.y1);
    }
    if (whole("Et bas gauche*")) {
        DoubleLine(k, k.x0, k.xm + 5);
        Line(g, k.xm, k.ym + 2, k.xm, k.y1);
    }
    if (whole("Et horizontal*")) DoubleLine(k, k.x0, k.x1);
    if (whole("Et Haut*")) {
        DoubleLine(k, k.x0, k.x1);
        Line(g, k.xm, k.ym - 2, k.xm, k.y0);
    }
    if (whole("Et Haut gauche*")) {
        DoubleLine(k, k.x0, k.xm + 5);
        Line(g, k.xm, k.ym - 2, k.xm, k.y0);
    }
    if (whole("Et vertical*")) Line(g, k.xm, k.y0, k.xm, k.y1);
}

} // namespace

std::uint8_t PaintGrafcetPage(TCanvas& canvas, const LineBuffer& document, int cellSize,
                              const TCanvas& marker) {
    // The grid has to come first, because it fills the cells with the page colour and would cover
    // any symbol already drawn.
    PaintPageGrid(canvas, kGrafcetColumns, kGrafcetRows, cellSize, cellSize);
    return PaintGrafcetCells(canvas, document, cellSize, marker, kGrafcetColumns, kGrafcetRows,
                             true);
}

std::uint8_t PaintGrafcetCells(TCanvas& canvas, const LineBuffer& document, int cellSize,
                               const TCanvas& marker, int columns, int rows, bool texts) {
    const int s = cellSize;
    std::uint8_t nextStep = 1;
    for (int c = 0; c < columns; ++c) {
        for (int r = 0; r < rows; ++r) {
            // Needed before the first cell too, since the grid leaves the pen in the page colour.
            SetCellStyle(canvas, kFontPoints);
            const std::string& text = document.Get(GrafcetCellLine(c, r));
            if (text.empty()) continue;
            Cell cell{canvas,      text,          c,    s, s * c, s * (c + 1), s * c + s / 2, s * r,
                      s * (r + 1), s * r + s / 2, texts};
            DrawCell(cell, marker, nextStep);
        }
    }
    return nextStep;
}

} // namespace quorvel
