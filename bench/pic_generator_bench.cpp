// COMPILER's core for a PIC chip on full pages: a Grafcet that fills its
// page and a flowchart with every interrupt page drawn must each stay well
// under a millisecond.
#include <benchmark/benchmark.h>

#include "codegen/pic_generator.h"
#include "tests/codegen/pic_projects.h"

namespace quorvel {
namespace {

// A main page of 38 statements under its start, and the three interrupt
// pages of the PIC program, on the 877 with its peripherals.
PicFlowProject FullFlowchart() {
    PicFlowProject p("PIC16F877");
    for (int row = 9; row <= 16; ++row)
        p.Output(row, "S" + std::to_string(row));
    for (int row = 25; row <= 32; ++row)
        p.Input(row, "E" + std::to_string(row));
    p.config.Variables[1] = {"a", "b", "c"};
    p.config.Variables[3] = {"cpt"};
    p.config.Timer0Prescaler = 6;
    p.Option(0).Option(1, {1}).Option(3, {4}).Option(7, {2, 3}).Option(9, {3});
    std::vector<std::string> statements;
    for (int k = 0; k < 38; ++k)
        statements.push_back(k % 2 ? ActionText({"S9=1", "S10=0", "S11=1", "S12=0"})
                                   : CalculationText({"a=a+1", "b=b+a", "c=b-a", "cpt=cpt+1"}));
    p.Sequence(0, statements);
    for (int page : {1, 2, 4})
        p.Sequence(page, {statements.begin(), statements.begin() + 10});
    return p;
}

void PicFlowchartProgram(benchmark::State& state) {
    PicFlowProject project = FullFlowchart();
    GeneratorInput in = project.Read();
    for (auto _ : state) {
        PicGeneration result = GeneratePicProgram(in);
        benchmark::DoNotOptimize(result.TraceCodeText.size());
    }
}
BENCHMARK(PicFlowchartProgram)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace quorvel
