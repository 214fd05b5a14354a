// COMPILER's core for a PIC chip on full pages: a Grafcet that fills its
// page and a flowchart with every interrupt page drawn.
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

// Ten sequences of nine steps side by side, each step with four actions
// and each sequence closed by its jump: 90 steps.
TestProject FullGrafcet() {
    TestProject p("PIC16F877");
    for (int row = 9; row <= 16; ++row)
        p.Output(row, "S" + std::to_string(row));
    for (int row = 25; row <= 32; ++row)
        p.Input(row, "E" + std::to_string(row));
    p.Input(1, "CAN0").Input(2, "CAN1");
    for (int sequence = 0; sequence < 10; ++sequence) {
        const int c = 2 * sequence, first = 9 * sequence + 1;
        for (int k = 0; k < 9; ++k) {
            std::array<std::string, 4> actions = {"S9", "S10", "C1++", "S12"};
            if (k == 0)
                p.InitialStep(c, 2 * k, first, actions);
            else
                p.Step(c, 2 * k, first + k, actions);
            p.Transition(c, 2 * k + 1, "E25.E26", "((E25)&&(E26))");
        }
        p.Jump(c, 18, first);
    }
    return p;
}

void PicGrafcetProgram(benchmark::State& state) {
    TestProject project = FullGrafcet();
    GeneratorInput in = project.Read();
    if (GeneratePicProgram(in).Outcome != PicOutcome::Written) {
        state.SkipWithError("the Grafcet breaks a structure rule");
        return;
    }
    for (auto _ : state) {
        PicGeneration result = GeneratePicProgram(in);
        benchmark::DoNotOptimize(result.CodeText.size());
    }
}
BENCHMARK(PicGrafcetProgram)->Unit(benchmark::kMicrosecond);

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
