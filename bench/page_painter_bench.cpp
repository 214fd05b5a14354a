// A full repaint of a page, which every edit triggers: it must stay far
// below a frame.
#include <benchmark/benchmark.h>

#include "document/columns.h"
#include "document/project_document.h"
#include "editor/cell_texts.h"
#include "editor/flowchart_painter.h"
#include "editor/grafcet_painter.h"

namespace quorvel {
namespace {

// Cell sizes of a 1280-pixel screen.
constexpr int kGrafcetCell = 62, kFlowWidth = 124, kFlowHeight = 93;

// The marker is padded first so that the column exists behind a short one: "Etape*" is widened to
// 81 characters before its number goes in at column 20.
std::string Filled(const std::string& marker, std::size_t length, std::size_t column,
                   const std::string& value) {
    std::string text = PaddedTo(marker, length);
    InsertAtColumn(text, column, value);
    return text;
}

void GrafcetPage(benchmark::State& state) {
    LineBuffer doc;
    ResetProjectDocument(doc);
    // Every cell occupied: steps with four actions, transitions, lines.
    for (int c = 0; c < 20; ++c)
        for (int r = 0; r < 40; ++r) {
            std::string text;
            // The row alone picks the symbol, so each of the four kinds fills ten whole rows:
            // steps on rows 0, 4 and so on up to 36.
            switch (r % 4) {
            case 0:
                // These numbers are only text to draw and are not unique: column 4, row 0 and
                // column 0, row 4 both show 4.
                text = Filled("Etape*", 81, 20, std::to_string(r + c));
                break;
            case 1:
                text = Filled("Transition*", 133, 20, "(BP1).(_BP2)+(X12)");
                break;
            case 2:
                text = "Et horizontal*";
                break;
            default:
                text = "Droite*";
                break;
            }
            // The four actions go in at columns 30, 40, 50 and 60, ten apart, which leaves room
            // for the six letters of MOTEUR.
            if (r % 4 == 0)
                for (int k = 1; k <= 4; ++k)
                    InsertAtColumn(text, static_cast<std::size_t>(20 + 10 * k), "MOTEUR");
            doc.Set(GrafcetCellLine(c, r), text);
        }
    TCanvas canvas, marker;
    canvas.SetSize(20 * kGrafcetCell, 40 * kGrafcetCell);
    marker.SetSize(49, 49);
    for (auto _ : state)
        benchmark::DoNotOptimize(PaintGrafcetPage(canvas, doc, kGrafcetCell, marker));
}
BENCHMARK(GrafcetPage)->Unit(benchmark::kMillisecond);

void FlowchartPage(benchmark::State& state) {
    LineBuffer doc;
    ResetProjectDocument(doc);
    const char* symbols[] = {"Orga vertical",  "Action_orga", "If_orga", "Calcul_orga",
                             "Sous_prog_orga", "Fin if1",     "Texte"};
    // The symbols run along diagonals, so neighbouring cells differ and each column holds all
    // seven kinds.
    for (int c = 0; c < 20; ++c)
        for (int r = 0; r < 40; ++r)
            doc.Set(CellLineIndex(0, 1, c, r), Filled(symbols[(c + r) % 7], 132, 30, "LED=1"));
    TCanvas canvas;
    canvas.SetSize(20 * kFlowWidth, 40 * kFlowHeight);
    // The leading 0 and 1 must match the first two arguments of CellLineIndex above, or the view
    // would not cover the cells just filled.
    FlowPageView view{0, 1, kFlowWidth, kFlowHeight, "DEBUT", "CONFIGURATION", "FIN"};
    for (auto _ : state) {
        PaintFlowchartPage(canvas, doc, view);
        benchmark::DoNotOptimize(canvas.Pixel(0, 0));
    }
}
BENCHMARK(FlowchartPage)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace quorvel
