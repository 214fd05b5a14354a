/*
 * Walks the grid of a flowchart page column by column, reads each cell's text from the document
 * and draws the symbol that its first characters name. Every non-empty cell gets its pixel edges
 * in a Cell, which DrawCell and the shape helpers share. Some symbols reach beyond their own cell:
 * the For head and For end read their values from the For3 record nearby, and a loop test also
 * draws the junction above it. The document is only read, and a text that matches no marker draws
 * nothing.
 */
#include "editor/flowchart_painter.h"

#include "document/columns.h"
#include "editor/cell_texts.h"
#include "editor/page_style.h"

namespace quorvel {
namespace {

constexpr int kFontPoints = 6;

// One cell being drawn: X0, X1, Y0 and Y1 are its edges, XM and YM its middle, H its height. The
// first four members are references, so a Cell must not outlive the paint call that fills it.
struct Cell {
    TCanvas& canvas;
    const LineBuffer& document;
    const FlowPageView& view;
    const std::string& text;
    int c, r, X0, X1, XM, Y0, Y1, YM, H;

    // A cell of the same page; outside the page it reads as empty.
    std::string Other(int dc, int dr) const {
        return FlowCellText(document, view.Page, view.Factor, c + dc, r + dr);
    }
};

// Words and fields go through here, so that view.Texts can drop them while the shapes stay.
void Text(const Cell& k, int x, int y, std::string_view text) {
    if (k.view.Texts) CellText(k.canvas, x, y, text);
}

void Line(TCanvas& canvas, int xa, int ya, int xb, int yb) {
    canvas.MoveTo(xa, ya);
    canvas.LineTo(xb, yb);
}

// A box drawn from its top-left corner down, right, up and back.
void Box(TCanvas& g, int left, int top, int right, int bottom) {
    Polyline(g, {{left, top}, {left, bottom}, {right, bottom}, {right, top}, {left, top}});
}

// The box of the For heads, the For end and the calculation, with its stubs.
void StubbedBox(const Cell& k) {
    Line(k.canvas, k.XM, k.Y0, k.XM, k.Y0 + 3);
    Box(k.canvas, k.X0 + 3, k.Y0 + 4, k.X1 - 3, k.Y1 - 3);
    Line(k.canvas, k.XM, k.Y1, k.XM, k.Y1 - 3);
}

// A line through the cell with a branch coming in from the right edge.
void JoinFromRight(const Cell& k) {
    Line(k.canvas, k.XM, k.Y0, k.XM, k.Y1);
    Line(k.canvas, k.X1, k.YM, k.XM, k.YM);
    ArrowHeadLeft(k.canvas, k.XM, k.YM);
}

// One stroke that starts with the stub from the top edge and closes at the upper tip, Y0 + 3.
// rightX sets the right tip: loops use the cell edge, the conditional stops 5 pixels short, where
// its circle sits.
void Diamond(const Cell& k, int rightX) {
    Polyline(k.canvas, {{k.XM, k.Y0},
                        {k.XM, k.Y0 + 3},
                        {k.X0 + 2, k.YM},
                        {k.XM, k.Y1 - 3},
                        {rightX, k.YM},
                        {k.XM, k.Y0 + 3}});
}

// The exit of a loop test: a stub to the bottom edge with its small circle.
void LoopExit(const Cell& k) {
    Line(k.canvas, k.XM, k.Y1 - 8, k.XM, k.Y1);
    ThinCircle(k.canvas, k.XM - 4, k.Y1 - 8, k.XM + 4, k.Y1);
}

// The loop condition: variable i, end 10 and sign "+" give "i<10" when called with '<' and '>'. A
// record too short to hold a sign reads as ' ' and gives no text.
std::string SignedEnd(const ForFields& f, char plus, char minus) {
    if (f.Sign == '+') return f.Variable + plus + f.End;
    if (f.Sign == '-') return f.Variable + minus + f.End;
    return {};
}

// Unlike SignedEnd, an unknown sign still shows the bare variable.
std::string Step(const ForFields& f) {
    if (f.Sign == '+') return f.Variable + "++";
    if (f.Sign == '-') return f.Variable + "--";
    return f.Variable;
}

// The tests are independent ifs, not a chain, so exclusivity rests on the markers themselves: a
// new marker that begins with an existing one would draw both symbols.
void DrawCell(const Cell& k) {
    TCanvas& g = k.canvas;
    const std::string& t = k.text;
    const FlowPageView& v = k.view;
    if (MatchesPrefix(t, "Texte"))
        for (int i = 0; i < 6; ++i)
            Text(k, k.X0 + 4, k.Y0 + 8 + 10 * i,
                 FieldAt(t, static_cast<std::size_t>(20 + 20 * i), 15));
    if (MatchesPrefix(t, "For1")) {
        StubbedBox(k);
        // The head holds no values of its own; the record lies two rows below it in the same
        // column.
        ForFields f = ReadForRecord(k.Other(0, 2));
        Text(k, k.X0 + 5, k.Y0 + 10, BlanksRemoved(f.Variable + "=" + f.Start));
    }
    if (MatchesPrefix(t, "For2")) JoinFromRight(k);
    if (MatchesPrefix(t, "For3")) {
        Diamond(k, k.X1);
        LoopExit(k);
        // Two fields of 9 characters and the sign make 19, so the cut at 20 in BlanksRemoved loses
        // nothing.
        Text(k, k.X0 + 12, k.YM - 3, BlanksRemoved(SignedEnd(ReadForRecord(t), '<', '>')));
    }
    if (MatchesPrefix(t, "For4")) Polyline(g, {{k.X0, k.YM}, {k.XM, k.YM}, {k.XM, k.Y1}});
    if (MatchesPrefix(t, "For5")) {
        StubbedBox(k);
        // Seen from the For end, the record is one column to the left and one row up.
        Text(k, k.X0 + 5, k.Y0 + 10, BlanksRemoved(Step(ReadForRecord(k.Other(-1, -1)))));
    }
    // The literal is split because the hex escape would otherwise take the following "b" as
    // another digit.
    if (MatchesPrefix(t, "D\xe9"
                         "but_o")) {
        g.Ellipse(k.XM - 28, k.Y0 + 5, k.XM + 28, k.Y0 + 28);
        Line(g, k.XM, k.Y0 + 28, k.XM, k.Y0 + 35);
        Box(g, k.X0 + 3, k.Y0 + 35, k.X1 - 3, k.Y0 + 60);
        Line(g, k.XM, k.Y0 + 60, k.XM, k.Y1);
        Text(k, k.XM - 15, k.Y0 + 12, v.WordBegin);
        if (v.Page == 0)
            Text(k, k.X0 + 8, k.Y0 + 44, v.WordConfiguration);
        else
            Text(k, k.X0 + 8, k.Y0 + k.H / 2 + 5, "CONFIGURATION");
    }
    if (MatchesPrefix(t, "Fin_org")) {
        Line(g, k.XM, k.Y0, k.XM, k.Y0 + 25);
        g.Ellipse(k.XM - 28, k.Y0 + 25, k.XM + 28, k.Y0 + 48);
        Text(k, k.XM - 10, k.Y0 + 33, v.WordEnd);
    }
    if (MatchesPrefix(t, "If_orga")) {
        Diamond(k, k.X1 - 5);
        Line(g, k.XM, k.Y1 - 3, k.XM, k.Y1);
        ThinCircle(g, k.X1 - 8, k.YM - 4, k.X1, k.YM + 4);
        Text(k, k.X0 + 12, k.YM - 3, FieldAt(t, 20, 12));
    }
    if (MatchesPrefix(t, "Action_")) {
        Line(g, k.XM, k.Y0, k.XM, k.Y0 + 14);
        Polyline(g, {{k.X0 + 15, k.Y0 + 15},
                     {k.X0 + 3, k.Y1 - 14},
                     {k.X1 - 15, k.Y1 - 14},
                     {k.X1 - 3, k.Y0 + 15},
                     {k.X0 + 15, k.Y0 + 15}});
        Line(g, k.XM, k.Y1, k.XM, k.Y1 - 15);
        // The four actions start at columns 30, 40, 50 and 60, each 9 characters wide.
        for (int i = 0; i < 4; ++i)
            Text(k, k.X0 + 25, k.YM - 16 + 9 * i,
                 FieldAt(t, static_cast<std::size_t>(30 + 10 * i), 9));
    }
    if (MatchesPrefix(t, "Calcul_")) {
        StubbedBox(k);
        // Slots count from 1 in StatementShown, so the statements are read at columns 30, 60, 90
        // and 120.
        for (int i = 0; i < 4; ++i)
            Text(k, k.X0 + 5, k.Y0 + 10 + 10 * i, StatementShown(t, i + 1));
    }
    if (MatchesPrefix(t, "Fin if1")) JoinFromRight(k);
    if (MatchesPrefix(t, "Orga vertical")) Line(g, k.XM, k.Y0, k.XM, k.Y1);
    if (MatchesPrefix(t, "Orga horizontal")) Line(g, k.X0, k.YM, k.X1, k.YM);
    if (MatchesPrefix(t, "Sous_prog_orga")) {
        Line(g, k.XM, k.Y0, k.XM, k.Y0 + 10);
        Box(g, k.X0 + 3, k.Y0 + 11, k.X1 - 3, k.Y1 - 10);
        Line(g, k.XM, k.Y1, k.XM, k.Y1 - 10);
        Line(g, k.X0 + 7, k.Y0 + 11, k.X0 + 7, k.Y1 - 10);
        Line(g, k.X1 - 7, k.Y0 + 11, k.X1 - 7, k.Y1 - 10);
        Text(k, k.X0 + 10, k.YM - 3, FieldAt(t, 20, 13));
    }
    // The blank in the marker keeps the junction "While0" out. That cell draws nothing itself; its
    // line and arrow are drawn from here, one cell height up: with H = 70 and the test in row 3,
    // YM is 245 and the junction's middle 175.
    if (MatchesPrefix(t, "While ")) {
        Diamond(k, k.X1);
        LoopExit(k);
        // The loop junction in the cell above.
        Line(g, k.XM, k.Y0 - k.H, k.XM, k.Y0);
        Line(g, k.X1, k.YM - k.H, k.XM, k.YM - k.H);
        ArrowHeadLeft(g, k.XM, k.YM - k.H);
        Text(k, k.X0 + 12, k.YM - 3, FieldAt(t, 20, 12));
    }
    if (MatchesPrefix(t, "Fin while")) {
        Polyline(g, {{k.XM, k.Y0}, {k.XM, k.YM}, {k.X1, k.YM}});
        ArrowHeadRight(g, k.X1 - 20, k.YM);
    }
    if (MatchesPrefix(t, "Bas")) Polyline(g, {{k.X0, k.YM}, {k.XM, k.YM}, {k.XM, k.Y1}});
    if (MatchesPrefix(t, "Fin if2")) Polyline(g, {{k.XM, k.Y0}, {k.XM, k.YM}, {k.X0, k.YM}});
}

} // namespace

void PaintFlowchartPage(TCanvas& canvas, const LineBuffer& document, const FlowPageView& view) {
    const int columns = FlowPageColumns(view.Factor), rows = FlowPageRows(view.Factor);
    // The grid goes first so that the symbols lie over it.
    PaintPageGrid(canvas, columns, rows, view.CellWidth, view.CellHeight);
    PaintFlowchartCells(canvas, document, view, columns, rows);
}

// columns and rows may be smaller than the page but not larger, since CellLineIndex checks no
// range and would run on into the next column's lines.
void PaintFlowchartCells(TCanvas& canvas, const LineBuffer& document, const FlowPageView& view,
                         int columns, int rows) {
    const int W = view.CellWidth, H = view.CellHeight;
    for (int c = 0; c < columns; ++c) {
        for (int r = 0; r < rows; ++r) {
            SetCellStyle(canvas, kFontPoints);
            const std::string& text = document.Get(CellLineIndex(view.Page, view.Factor, c, r));
            if (text.empty()) continue;
            // X1 of one column equals X0 of the next, and likewise for rows, so lines drawn to an
            // edge meet those of the neighbouring cell.
            Cell cell{canvas,        document, view,        text,          c, r, W * c, W * (c + 1),
                      W * c + W / 2, H * r,    H * (r + 1), H * r + H / 2, H};
            DrawCell(cell);
        }
    }
}

} // namespace quorvel
