#include <gtest/gtest.h>

#include "document/columns.h"
#include "editor/cell_texts.h"
#include "editor/flowchart_painter.h"
#include "editor/for_record.h"
#include "editor/grafcet_painter.h"
#include "editor/page_style.h"

namespace quorvel {
namespace {

constexpr int S = 49; // Grafcet cells of a 1024-pixel screen
constexpr int W = 98, H = 73;

// A cell text as the editors build it: the marker padded to its template,
// then each value inserted at its column in increasing column order.
std::string CellText(const std::string& marker, std::size_t length,
                     std::initializer_list<std::pair<std::size_t, std::string>> fields) {
    std::string text = PaddedTo(marker, length);
    for (const auto& [column, value] : fields)
        InsertAtColumn(text, column, value);
    return text;
}

std::string Step(int number, std::initializer_list<std::string> actions = {}) {
    std::string text = CellText("Etape*", 81, {{20, std::to_string(number)}});
    std::size_t column = 30;
    for (const std::string& action : actions) {
        InsertAtColumn(text, column, action);
        column += 10;
    }
    return text;
}

// The text runs placed at (x, y).
std::vector<std::string> TextsAt(const TCanvas& canvas, int x, int y) {
    std::vector<std::string> texts;
    for (const TextRun& run : canvas.Texts())
        if (run.X == x && run.Y == y) texts.push_back(run.Text);
    return texts;
}

using Texts = std::vector<std::string>;

struct GrafcetPage {
    LineBuffer doc;
    TCanvas canvas, marker;
    GrafcetPage() {
        doc.Assign(std::vector<std::string>(850));
        canvas.SetSize(20 * S, 40 * S);
        marker.SetSize(49, 49);
    }
    void Put(int c, int r, const std::string& text) { doc.Set(GrafcetCellLine(c, r), text); }
    std::uint8_t Paint() { return PaintGrafcetPage(canvas, doc, S, marker); }
    bool Black(int x, int y) const { return canvas.Pixel(x, y) == clBlack; }
};

TEST(GrafcetPainter, AnEmptyPageShowsOnlyTheCornerDotsAndCountsFromOne) {
    GrafcetPage page;
    page.canvas.TextOut(5, 5, "old");
    EXPECT_EQ(page.Paint(), 1);
    EXPECT_TRUE(page.canvas.Texts().empty());
    int black = 0;
    for (TColor pixel : page.canvas.Colours())
        black += pixel == clBlack;
    EXPECT_EQ(black, 20 * 40); // dots on the right and bottom edges fall outside
    EXPECT_TRUE(page.Black(S, 2 * S));
    EXPECT_EQ(page.canvas.Pixel(S + 1, 2 * S), kPageColour);
    // What the canvas is left with.
    EXPECT_EQ(page.canvas.Pen.Width, 2);
    EXPECT_EQ(page.canvas.Pen.Color, clBlack);
    EXPECT_EQ(page.canvas.Brush.Color, kPageColour);
    EXPECT_EQ(page.canvas.Font.Name, "Terminal");
}

TEST(GrafcetPainter, NextStepNumberIsOneAboveTheHighestShownNumber) {
    struct Case {
        std::vector<std::string> steps;
        int next;
    } cases[] = {
        {{Step(3), Step(12), Step(7)}, 13},
        {{Step(12), Step(3), Step(7)}, 13},
        {{Step(123)}, 13}, // shown and counted by its first two digits
        {{CellText("Etape initiale*", 78, {{20, "1"}}), Step(2)}, 3},
        {{"Etape*"}, 1}, // a step cut short has no number
    };
    for (const Case& c : cases) {
        GrafcetPage page;
        for (std::size_t i = 0; i < c.steps.size(); ++i)
            page.Put(static_cast<int>(i), 2 * static_cast<int>(i), c.steps[i]);
        EXPECT_EQ(page.Paint(), c.next) << c.steps[0];
    }
    GrafcetPage page;
    page.Put(0, 0, Step(123));
    page.Paint();
    EXPECT_EQ(TextsAt(page.canvas, S / 2 - 5, S / 2 - 4), Texts{"12"});
}

TEST(GrafcetPainter, StepsDrawTheirSquareLinksNumberAndActionBoxes) {
    GrafcetPage page;
    const int c = 2, r = 3, x0 = c * S, y0 = r * S, x1 = x0 + S, y1 = y0 + S;
    const int xm = x0 + S / 2, ym = y0 + S / 2;
    page.Put(c, r, Step(8, {"MOTEUR12", "      ", "LED", "      "}));
    page.Put(5, 10, CellText("Etape initiale*", 78, {{20, "1"}}));
    page.Paint();
    EXPECT_TRUE(page.Black(x0 + 20, y0 + 6));        // top of the square
    EXPECT_TRUE(page.Black(x0 + 6, y0 + 30));        // its left side
    EXPECT_TRUE(page.Black(x0 + 20, y1 - 7));        // its bottom
    EXPECT_FALSE(page.Black(x0 + 20, y0 + 9));       // no inner square
    EXPECT_TRUE(page.Black(xm, y0 + 2));             // link above
    EXPECT_TRUE(page.Black(xm, y1 - 3));             // link below
    EXPECT_TRUE(page.Black(x1 - 3, ym));             // link to the right
    EXPECT_TRUE(page.Black(5 * S + 20, 10 * S + 9)); // the initial step's inner square
    EXPECT_EQ(TextsAt(page.canvas, xm - 5, ym - 4), Texts{"8"});
    // Action 1 shows 6 characters in a box over the next cell; the blank
    // actions 2 and 4 have none; action 3 sits over cell c + 3.
    EXPECT_EQ(TextsAt(page.canvas, S * (c + 1) + 2, ym - 4), Texts{"MOTEUR"});
    EXPECT_TRUE(page.Black(S * (c + 1) + 20, y0 + 6));
    EXPECT_TRUE(page.Black(S * (c + 1), y0 + 20));    // its left side
    EXPECT_TRUE(page.Black(S * (c + 1) + 1, ym - 4)); // beside the text
    EXPECT_TRUE(page.Black(S * (c + 2), y0 + 20));    // its right side, thin
    EXPECT_FALSE(page.Black(S * (c + 2) + 1, y0 + 20));
    EXPECT_FALSE(page.Black(S * (c + 2) + 20, y0 + 6));
    EXPECT_TRUE(TextsAt(page.canvas, S * (c + 2) + 2, ym - 4).empty());
    EXPECT_EQ(TextsAt(page.canvas, S * (c + 3) + 2, ym - 4), Texts{"LED"});
    EXPECT_FALSE(page.Black(S * (c + 4) + 20, y0 + 6));
}

TEST(GrafcetPainter, ActionBoxesOfAStepAtTheRightEdgeAreClipped) {
    GrafcetPage page;
    page.Put(19, 0, Step(1, {"A", "B", "C", "D"}));
    EXPECT_EQ(page.Paint(), 2);
    EXPECT_TRUE(page.Black(19 * S + 20, 6));
}

TEST(GrafcetPainter, MarkersMatchByPrefixOrWholeTextLetterCaseAside) {
    // Each marker in cell (1, 1); the pixel that shows it was drawn.
    const int x0 = S, y0 = S, xm = S + S / 2, ym = S + S / 2, x1 = 2 * S, y1 = 2 * S;
    struct Case {
        const char* text;
        int x, y;
        bool drawn;
    } cases[] = {
        {"Et Bas*", x0 + 3, ym + 2, true},
        {"ET BAS*", x0 + 3, ym - 2, true},
        {"Et Bas* ", x0 + 3, ym + 2, false}, // a trailing blank matches no whole text
        {"Transition", xm, y0 + 2, true},    // without its star
        {"Horizontal*", x0 + 2, ym, true},
        {"Bas*", xm, y1 - 2, true},
        {"Bas gauche*", x1 - 3, ym, false},
        {"Bas gauche*", xm, y1 - 2, true},
        {"Haut*", xm, y0 + 2, true},
        {"Haut gauche*", x0 + 2, ym, true},
        {"Droite*", x1 - 2, ym, true},
        {"Droite*", x0 + 2, ym, false},
        {"Et droite*", x1 - 2, ym - 2, true},
        {"Et droite*", xm, y1 - 2, true},
        {"Et bas gauche*", xm + 4, ym + 2, true},
        {"Et bas gauche*", xm + 8, ym + 2, false},
        {"Et horizontal*", x1 - 2, ym - 2, true},
        {"Et Haut*", xm, y0 + 2, true},
        {"Et Haut gauche*", xm, y0 + 2, true},
        {"Et vertical*", xm, y1 - 2, true},
        {"Action*", xm, y0 + 2, false},
        {"Something*", xm, ym, false},
    };
    for (const Case& c : cases) {
        GrafcetPage page;
        page.Put(1, 1, c.text);
        page.Paint();
        EXPECT_EQ(page.Black(c.x, c.y), c.drawn) << '"' << c.text << '"';
    }
}

TEST(GrafcetPainter, TransitionsJumpsAndOriginsWriteTheirFields) {
    GrafcetPage page;
    const int xm = S / 2, ym = S / 2;
    page.Put(0, 0, CellText("Transition*", 133, {{20, "(BP1).(_BP2)"}, {100, "((BP1)&&(!BP2))"}}));
    page.Put(0, 2, CellText("Saut*", 36, {{20, "X12"}}));
    page.marker.FillRect(0, 0, 49, 49); // the marker picture in white
    page.marker.SetPixel(48, 48, clRed);
    page.Put(0, 4, CellText("Origine*", 36, {{20, "5"}}));
    page.Paint();
    EXPECT_EQ(TextsAt(page.canvas, S + 2, ym - 4), Texts{"(BP1).(_BP2)"});
    EXPECT_TRUE(page.Black(S / 4 + 1, ym)); // the bar
    EXPECT_FALSE(page.Black(S / 4 - 2, ym));
    EXPECT_EQ(TextsAt(page.canvas, xm - 7, 2 * S + ym), Texts{"X12"});
    const int tip = 2 * S + S / 3;
    EXPECT_TRUE(page.Black(xm, tip - 1));
    EXPECT_TRUE(page.Black(xm + 3, tip - 3)); // the arrow head
    EXPECT_EQ(TextsAt(page.canvas, xm - 7, 4 * S + ym - 4), Texts{"5"});
    EXPECT_EQ(page.canvas.Pixel(S - 1, 5 * S - 1), clRed);
    EXPECT_EQ(page.canvas.Pixel(0, 4 * S), clWhite); // the marker hides the dot
}

// Texts go into the picture when their cell is drawn: a long receptivity
// runs on over the cells to its right, and the symbols drawn there later
// cover it.
TEST(GrafcetPainter, LaterCellsAreDrawnOverAnEarlierCellsLongText) {
    GrafcetPage page;
    const int r = 6, ym = r * S + S / 2;
    const std::string receptivity = "(MARCHE).(_ARRET)+(CAPTEUR1).(CAPTEUR2)+(BP3)";
    page.Put(0, r, CellText("Transition*", 133, {{20, receptivity}}));
    page.Put(2, r, "Et vertical*");
    page.marker.Brush.Color = clRed;
    page.marker.FillRect(0, 0, 49, 49);
    page.Put(3, r, CellText("Origine*", 36, {{20, "5"}}));
    page.Paint();
    EXPECT_TRUE(page.Black(S + 4, ym));         // the first character, in the cell to the right
    EXPECT_TRUE(page.Black(2 * S + S / 2, ym)); // the vertical line over the text
    EXPECT_TRUE(page.Black(2 * S + S / 2, ym + 3));
    EXPECT_EQ(page.canvas.Pixel(3 * S + 1, ym), clRed); // the marker picture over it
    EXPECT_EQ(page.canvas.Pixel(3 * S + 1, ym + 3), clRed);
}

struct FlowPage {
    LineBuffer doc;
    TCanvas canvas;
    FlowPageView view{0, 1, W, H, "DEBUT", "CONFIGURATION", "FIN"};
    FlowPage() { doc.Assign(std::vector<std::string>(9601)); }
    void Put(int c, int r, const std::string& text) {
        doc.Set(CellLineIndex(view.Page, view.Factor, c, r), text);
    }
    void Paint() {
        canvas.SetSize(FlowPageColumns(view.Factor) * W, FlowPageRows(view.Factor) * H);
        PaintFlowchartPage(canvas, doc, view);
    }
    bool Black(int x, int y) const { return canvas.Pixel(x, y) == clBlack; }
};

TEST(FlowchartPainter, CellsAreFoundByPageAndFormat) {
    EXPECT_EQ(CellLineIndex(0, 1, 3, 5), 50u + 120 + 5);
    EXPECT_EQ(CellLineIndex(0, 2, 3, 5), 50u + 240 + 5);
    EXPECT_EQ(CellLineIndex(2, 1, 1, 0), 850u + 1600 + 40);
    FlowPage page;
    page.view.Factor = 2;
    page.doc.Set(50 + 80 * 1 + 60, "Orga vertical");
    page.Paint();
    EXPECT_EQ(page.canvas.Width(), 10 * W);
    EXPECT_TRUE(page.Black(W + W / 2, 60 * H + 5));
    EXPECT_TRUE(page.Black(9 * W, 79 * H)); // a corner dot of the last cell
}

TEST(FlowchartPainter, ForGroupsShowTheirLoopFromTheRecord) {
    struct Case {
        long start, end;
        Texts head, test, step;
    } cases[] = {{0, 10, {"i=0"}, {"i<10"}, {"i++"}}, {10, 0, {"i=10"}, {"i>0"}, {"i--"}}};
    for (const Case& c : cases) {
        FlowPage page;
        page.Put(2, 4, "For1");
        page.Put(2, 5, "For2");
        page.Put(2, 6, *BuildForRecord(c.start, c.end, "i"));
        page.Put(3, 6, "For4");
        page.Put(3, 7, "For5");
        page.Paint();
        EXPECT_EQ(TextsAt(page.canvas, 2 * W + 5, 4 * H + 10), c.head);
        EXPECT_EQ(TextsAt(page.canvas, 2 * W + 12, 6 * H + H / 2 - 3), c.test);
        EXPECT_EQ(TextsAt(page.canvas, 3 * W + 5, 7 * H + 10), c.step);
        EXPECT_TRUE(page.Black(2 * W + 3, 4 * H + 30));        // For1 box side
        EXPECT_TRUE(page.Black(3 * W - 3, 5 * H + H / 2));     // For2 branch
        EXPECT_TRUE(page.Black(2 * W + W / 2 - 4, 7 * H - 4)); // For3 exit circle
        EXPECT_TRUE(page.Black(3 * W + 10, 6 * H + H / 2));    // For4 corner
    }
}

TEST(FlowchartPainter, AForGroupCutByThePageEdgeReadsNoCellOfAnotherColumn) {
    FlowPage page;
    page.Put(0, 39, "For1");                    // its record would be (0, 41)
    page.Put(1, 1, *BuildForRecord(5, 9, "j")); // the line two below it
    page.Put(0, 5, "For5");                     // its record would be (-1, 4)
    page.doc.Set(CellLineIndex(0, 1, 0, 4) - 40, "junk");
    page.Paint();
    EXPECT_EQ(TextsAt(page.canvas, 5, 39 * H + 10), Texts{"="});
    EXPECT_TRUE(TextsAt(page.canvas, 5, 5 * H + 10).empty());
}

TEST(FlowchartPainter, SymbolTextsAreTakenFromTheirColumns) {
    FlowPage page;
    page.Put(0, 0, CellText("Calcul_orga", 129, {{30, "a = b + 1;"}, {60, "   "}, {90, "c=2;"}}));
    page.Put(1, 0,
             CellText("Texte", 132,
                      {{20, "ligne un tres longue"},
                       {40, " deux"},
                       {60, ""},
                       {80, ""},
                       {100, ""},
                       {120, "six"}}));
    page.Put(2, 0, CellText("If_orga", 117, {{20, "(BP).(CAPTEUR)"}, {100, "(BP)&&(CAPTEUR)"}}));
    page.Put(3, 0, CellText("Action_orga", 86, {{30, "LED=1"}, {40, "MOTEUR=0"}}));
    page.Put(4, 0, CellText("Sous_prog_orga", 21, {{20, "delay_ms(500)"}}));
    page.Put(5, 1, "While0");
    page.Put(5, 2, CellText("While", 118, {{20, "(i<10)"}, {100, "(i<10)"}}));
    page.Paint();
    EXPECT_EQ(TextsAt(page.canvas, 5, 10), Texts{"a=b+1"});
    EXPECT_TRUE(TextsAt(page.canvas, 5, 20).empty()); // nothing left of "   "
    EXPECT_EQ(TextsAt(page.canvas, 5, 30), Texts{"c=2"});
    EXPECT_EQ(TextsAt(page.canvas, W + 4, 8), Texts{"ligne un tres l"});
    EXPECT_EQ(TextsAt(page.canvas, W + 4, 18), Texts{" deux"});
    EXPECT_EQ(TextsAt(page.canvas, W + 4, 58), Texts{"six"});
    EXPECT_EQ(TextsAt(page.canvas, 2 * W + 12, H / 2 - 3), Texts{"(BP).(CAPTEU"});
    EXPECT_EQ(TextsAt(page.canvas, 3 * W + 25, H / 2 - 16), Texts{"LED=1"});
    EXPECT_EQ(TextsAt(page.canvas, 3 * W + 25, H / 2 - 7), Texts{"MOTEUR=0"});
    EXPECT_EQ(TextsAt(page.canvas, 4 * W + 10, H / 2 - 3), Texts{"delay_ms(500)"});
    EXPECT_EQ(TextsAt(page.canvas, 5 * W + 12, 2 * H + H / 2 - 3), Texts{"(i<10)"});
    // The while test draws its junction in the cell above.
    EXPECT_TRUE(page.Black(5 * W + W / 2, H + 5));
    EXPECT_TRUE(page.Black(6 * W - 3, H + H / 2));
}

TEST(FlowchartPainter, TheStartSymbolNamesTheConfigurationByPage) {
    FlowPage main;
    main.view.WordConfiguration = "SETUP";
    main.Put(0, 0,
             "D\xe9"
             "but_orga");
    main.Put(0, 1, "Fin_org");
    main.Paint();
    EXPECT_EQ(TextsAt(main.canvas, W / 2 - 15, 12), Texts{"DEBUT"});
    EXPECT_EQ(TextsAt(main.canvas, 8, 44), Texts{"SETUP"});
    EXPECT_EQ(TextsAt(main.canvas, W / 2 - 10, H + 33), Texts{"FIN"});
    EXPECT_EQ(main.canvas.Pixel(W / 2, 15), kPageColour); // the ellipse is filled
    EXPECT_TRUE(main.Black(W / 2, 5));

    FlowPage timer;
    timer.view.Page = 1;
    timer.view.WordConfiguration = "SETUP";
    timer.Put(0, 0,
              "D\xe9"
              "BUT_ORGA");
    timer.Paint();
    EXPECT_EQ(TextsAt(timer.canvas, 8, H / 2 + 5), Texts{"CONFIGURATION"});
}

TEST(FlowchartPainter, AWhileTestInTheTopRowDrawsItsJunctionOffThePicture) {
    FlowPage page;
    page.Put(0, 0, CellText("While", 118, {{20, "(a)"}}));
    page.Put(0, 1, "While0"); // matches no row
    page.Paint();
    EXPECT_TRUE(page.Black(W / 2, 1));
    EXPECT_FALSE(page.Black(W / 2, H + 10));
}

} // namespace
} // namespace quorvel
