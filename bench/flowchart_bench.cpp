// COMPILER on a flowchart: the walk of a full main page and the whole AVR
// file with its interrupt pages, which must stay well under a millisecond.
#include <benchmark/benchmark.h>

#include "codegen/avr_generator.h"
#include "codegen/flowchart_translator.h"
#include "document/configuration_lines.h"
#include "document/project_document.h"
#include "editor/flow_page.h"
#include "editor/flowchart_cells.h"
#include "editor/for_record.h"

namespace quorvel {
namespace {

// Twelve rows of column 0 (with their branches and return paths on columns
// 1 and 2): a conditional with an else branch, a while loop, an action and
// a for loop followed by three actions.
void DrawPeriod(FlowPage& page, int r) {
    const std::string action = ActionText({"LED=1", "MOT=0", "", ""});
    page.Set(0, r, IfText("BP", "((BP==1))"));
    page.Set(1, r, "Bas");
    page.Set(0, r + 1, action);
    page.Set(1, r + 1, CalculationText({"n=n+1", "", "", ""}));
    page.Set(0, r + 2, "Fin if1");
    page.Set(1, r + 2, "Fin if2");
    page.Set(0, r + 3, "While0");
    page.Set(0, r + 4, LoopTestText("BP", "((BP==0))"));
    page.Set(1, r + 4, ProcedureText("delay_ms(10)"));
    page.Set(1, r + 5, "Fin while");
    page.Set(2, r + 5, "Fin if2");
    page.Set(2, r + 4, "Orga vertical");
    page.Set(2, r + 3, "Bas");
    page.Set(1, r + 3, "Orga horizontal");
    page.Set(0, r + 5, action);
    page.Set(0, r + 6, "For1");
    page.Set(0, r + 7, "For2");
    page.Set(0, r + 8, *BuildForRecord(0, 9, "i"));
    page.Set(1, r + 8, "For4");
    page.Set(1, r + 9, "For5");
    page.Set(1, r + 10, CalculationText({"n=n+i", "", "", ""}));
    page.Set(1, r + 11, "Fin while");
    page.Set(2, r + 11, "Fin if2");
    for (int row = r + 8; row <= r + 10; ++row)
        page.Set(2, row, "Orga vertical");
    page.Set(2, r + 7, "Bas");
    page.Set(1, r + 7, "Orga horizontal");
    for (int row = r + 9; row <= r + 11; ++row)
        page.Set(0, row, action);
}

// Every period that fits between the start on row 0 and the end.
void DrawPage(LineBuffer& doc, int page, int factor) {
    FlowPage p(doc, page, factor);
    p.Set(0, 0,
          "D\xe9"
          "but_orga");
    int r = 1;
    for (; r + 12 < p.Rows(); r += 12)
        DrawPeriod(p, r);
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

void TranslateFullMainPage(benchmark::State& state) {
    const int factor = static_cast<int>(state.range(0));
    LineBuffer doc = Project(factor);
    const LanguageTable& words = StandardTexts(Language::French);
    for (auto _ : state) {
        FlowchartPageText text = TranslateFlowchartPage({doc, 0, factor, true, words});
        benchmark::DoNotOptimize(text.Code.size());
        if (text.Error != FlowWalkError::None) state.SkipWithError("the page does not translate");
    }
}
BENCHMARK(TranslateFullMainPage)->Arg(1)->Arg(2);

void GenerateFlowchartFileWithItsInterruptPages(benchmark::State& state) {
    const int factor = static_cast<int>(state.range(0));
    LineBuffer doc = Project(factor);
    GeneratorInput in = GeneratorInputOf(doc);
    for (auto _ : state) {
        MonitoredTables tables;
        GeneratedTexts out = GenerateAvrSource(in, tables);
        benchmark::DoNotOptimize(out.TraceCodeText.Count());
        if (out.Stopped()) state.SkipWithError("the program stops");
    }
}
BENCHMARK(GenerateFlowchartFileWithItsInterruptPages)->Arg(1)->Arg(2);

} // namespace
} // namespace quorvel
