// COMPILER's core without dialog or file: the structure check, the cycle
// translation and the whole AVR generation, on a page whose 800 cells are
// all used and on a project of the tests' size.
#include <benchmark/benchmark.h>

#include "codegen/avr_generator.h"
#include "codegen/grafcet_cycle.h"
#include "codegen/grafcet_structure_check.h"
#include "document/configuration_lines.h"
#include "document/project_document.h"
#include "editor/grafcet_cells.h"

namespace quorvel {
namespace {

void SetCell(LineBuffer& doc, int c, int r, std::string text) {
    doc.Set(MainPageCellsFirst + 40 * static_cast<std::size_t>(c) + static_cast<std::size_t>(r),
            std::move(text));
}

LineBuffer Project(int columns) {
    LineBuffer doc;
    ResetProjectDocument(doc);
    StoredConfiguration config;
    config.Grafcet = true;
    config.Chip = "ATmega16";
    const char* outputs[] = {"LED", "MOT", "V1", "V2", "K1", "K2", "K3", "K4"};
    for (std::size_t row = 1; row <= 32; ++row)
        config.Pins[row] = {false, ""};
    for (std::size_t k = 0; k < 8; ++k)
        config.Pins[9 + k] = {true, outputs[k]};
    config.Pins[17] = {false, "BP"};
    config.Pins[18] = {false, "FC"};
    StoreConfigurationLines(config, doc);
    // Each column: steps and transitions down to a jump on row 38; row 39
    // holds an action marker, so that every cell of a full page is used.
    int number = 1;
    for (int c = 0; c < columns; ++c) {
        const int first = number;
        for (int r = 0; r < 38; r += 2) {
            std::array<std::string, 4> actions{outputs[(r / 2) % 8], outputs[(r / 2 + 3) % 8],
                                               "C1++", "I_CR1"};
            SetCell(doc, c, r, StepCellText(r == 0, {number, actions, r == 4 ? "init()" : ""}));
            SetCell(doc, c, r + 1, TransitionCellText("BP.FC", "(((BP)&&(FC)))"));
            number = number % 99 + 1;
        }
        SetCell(doc, c, 38, JumpCellText("X" + std::to_string(first)));
        if (columns == 20) SetCell(doc, c, 39, "Action*");
    }
    return doc;
}

const LanguageTable& French() {
    return StandardTexts(Language::French);
}

void CheckFullPage(benchmark::State& state) {
    LineBuffer doc = Project(20);
    for (auto _ : state)
        benchmark::DoNotOptimize(CheckGrafcetStructure(doc, French()));
}
BENCHMARK(CheckFullPage);

void TranslateFullPage(benchmark::State& state) {
    LineBuffer doc = Project(20);
    GeneratorInput in = GeneratorInputOf(doc, French());
    for (auto _ : state) {
        LineBuffer code;
        TranslateGrafcetCycle(in, AvrCycleForms(), code);
        benchmark::DoNotOptimize(code.Count());
    }
}
BENCHMARK(TranslateFullPage);

// Check, translation and the whole frame: one generation as the Compiler
// command runs it after the dialog.
void GenerateAvr(benchmark::State& state) {
    LineBuffer doc = Project(static_cast<int>(state.range(0)));
    GeneratorInput in = GeneratorInputOf(doc, French());
    MonitoredTables tables;
    if (GenerateAvrSource(in, tables).Stopped()) state.SkipWithError("the page fails its check");
    for (auto _ : state)
        benchmark::DoNotOptimize(GenerateAvrSource(in, tables).CodeText.Count());
}
BENCHMARK(GenerateAvr)->Arg(20)->Arg(1)->ArgNames({"columns"})->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace quorvel
