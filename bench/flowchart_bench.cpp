// COMPILER on the fullest flowchart: the walk of a packed main page, and the
// whole AVR file with the four interrupt pages packed the same way and the
// debug link, in both page formats. The time per drawn cell should not
// depend on the format: 20 x 40 under 0.5 ms, 10 x 80 under 1 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>

#include "codegen/avr_generator.h"
#include "codegen/flowchart_translator.h"
#include "document/configuration_lines.h"
#include "document/project_document.h"
#include "editor/flow_page.h"
#include "editor/flowchart_cells.h"

namespace quorvel {
namespace {

// The statements that fill the branches, in turn, every slot used.
const std::string& Statement(int n) {
    static const std::array<std::string, 3> statements = {
        ActionText({"LED=1", "MOT=0", "LED=0", "MOT=1"}),
        CalculationText({"n=n+1", "i=i+n", "n=n-i", "i=0"}), ProcedureText("delay_ms(10)")};
    return statements[static_cast<std::size_t>(n) % statements.size()];
}

// Conditionals nested `depth` deep from (0, r), a staircase down to the
// right whose then branches are filled with statements: the conditional of
// column k is on row r+k and is joined on row r+2*depth-k, and each right
// branch holds the next conditional (the innermost one a statement).
// It takes 2*depth+1 rows.
void DrawNest(FlowPage& page, int r, int depth) {
    int n = 0;
    for (int k = 0; k < depth; ++k) {
        page.Set(k, r + k, IfText("BP", "((BP==1))"));
        page.Set(k + 1, r + k, "Bas");
        const int join = r + 2 * depth - k;
        for (int row = r + k + 1; row < join; ++row)
            page.Set(k, row, Statement(n++));
        page.Set(k, join, "Fin if1");
        page.Set(k + 1, join, "Fin if2");
    }
    page.Set(depth, r + depth, Statement(n));
}

// Nests as deep as the page's columns (and the walker's 20 open structures)
// allow, one under the other between the start on row 0 and the end.
void DrawPage(LineBuffer& doc, int page, int factor) {
    FlowPage p(doc, page, factor);
    p.Set(0, 0,
          "D\xe9"
          "but_orga");
    const int depth = std::min({p.Columns() - 1, 19, (p.Rows() - 3) / 2});
    int r = 1;
    for (; r + 2 * depth + 1 < p.Rows(); r += 2 * depth + 1)
        DrawNest(p, r, depth);
    p.Set(0, r, "Fin_org");
}

LineBuffer Project(int factor) {
    LineBuffer doc;
    ResetProjectDocument(doc);
    StoredConfiguration c;
    c.Grafcet = false;
    c.Chip = "ATmega16";
    c.Pins[9] = {true, "LED"};
    c.Pins[10] = {true, "MOT"};
    c.Pins[27] = {false, "BP"};
    c.Variables[1] = {"i", "n"};
    c.PageFormat20x40 = factor == 1;
    c.Timer0Prescaler = 5;
    for (std::size_t option : {0, 1, 2, 3}) // Timer0, INT0, INT1, RS232
        c.Options[option] = true;
    c.OptionIndexes[1] = {1, 0, 0};
    c.OptionIndexes[2] = {2, 0, 0};
    c.OptionIndexes[3] = {4, 0, 0};
    StoreConfigurationLines(c, doc);
    for (int page : {0, 1, 2, 3, 4})
        DrawPage(doc, page, factor);
    return doc;
}

// The drawn cells of the pages, for the time per cell.
double DrawnCells(const LineBuffer& doc, std::initializer_list<int> pages, int factor) {
    int cells = 0;
    for (int page : pages) {
        FlowPage p(const_cast<LineBuffer&>(doc), page, factor);
        for (int c = 0; c < p.Columns(); ++c)
            for (int r = 0; r < p.Rows(); ++r)
                cells += !p.Empty(c, r);
    }
    return cells;
}

benchmark::Counter PerCell(double cells) {
    return benchmark::Counter(cells, benchmark::Counter::kIsIterationInvariantRate |
                                         benchmark::Counter::kInvert);
}

void TranslateFullMainPage(benchmark::State& state) {
    const int factor = static_cast<int>(state.range(0));
    LineBuffer doc = Project(factor);
    const LanguageTable& words = StandardTexts(Language::French);
    for (auto _ : state) {
        TextLines code, trace, algorithm;
        FlowWalkOutcome walk =
            AppendFlowchartPage({doc, 0, factor, true, words}, {code, trace, algorithm});
        benchmark::DoNotOptimize(trace.Count());
        if (walk.Error != FlowWalkError::None) state.SkipWithError("the page does not translate");
    }
    state.counters["per_cell"] = PerCell(DrawnCells(doc, {0}, factor));
}
BENCHMARK(TranslateFullMainPage)->Arg(1)->Arg(2);

void GenerateFlowchartFileWithItsInterruptPages(benchmark::State& state) {
    const int factor = static_cast<int>(state.range(0));
    LineBuffer doc = Project(factor);
    GeneratorInput in = GeneratorInputOf(doc);
    in.DebugBuild = true;
    // In the program the window copies a generation's texts into its own,
    // which outlive them, so the memory a generation frees stays with the
    // allocator for the next one. `shown` keeps it so here: without it the
    // freed memory goes back to the system at each round, and touching it
    // afresh costs about as much again as the generation.
    GeneratedTexts shown;
    for (auto _ : state) {
        MonitoredTables tables;
        GeneratedTexts out = GenerateAvrSource(in, tables);
        benchmark::DoNotOptimize(out.TraceCodeText.Count());
        if (out.Stopped()) state.SkipWithError("the program stops");
        shown = std::move(out);
    }
    state.counters["per_cell"] = PerCell(DrawnCells(doc, {0, 1, 2, 3, 4}, factor));
}
BENCHMARK(GenerateFlowchartFileWithItsInterruptPages)->Arg(1)->Arg(2);

} // namespace
} // namespace quorvel
