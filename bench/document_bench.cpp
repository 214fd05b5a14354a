// The whole-document operations and the main window's timer tick, which
// must each stay far below a frame.
#include <benchmark/benchmark.h>

#include "app/app_windows.h"
#include "document/project_document.h"
#include "platform/fake/fake_services.h"

namespace quorvel {
namespace {

std::string FullDocumentText() {
    LineBuffer doc;
    ResetProjectDocument(doc);
    for (std::size_t line = 50; line < 850; ++line)
        doc.Set(line, std::string(120, 'x'));
    return doc.ToText();
}

void LoadDocument(benchmark::State& state) {
    std::string text = FullDocumentText();
    LineBuffer doc;
    for (auto _ : state) {
        // The same buffer serves all iterations, so from the second one on the load replaces a
        // full document instead of filling an empty one.
        doc.LoadFromText(text);
        benchmark::DoNotOptimize(doc.Count());
    }
}
BENCHMARK(LoadDocument);

void SaveDocument(benchmark::State& state) {
    LineBuffer doc;
    doc.LoadFromText(FullDocumentText());
    for (auto _ : state)
        benchmark::DoNotOptimize(doc.ToText());
}
BENCHMARK(SaveDocument);

void MainTimerTick(benchmark::State& state) {
    FakeServices fake({1280, 1024});
    fake.app.ExeName = "/q/quorvel";
    AppWindows windows(fake.services);
    TForm1& form = windows.Form1;
    form.ResetProjectDocument();
    form.EnterGrafcetMode();
    // Entries 1 to 96 get a cell each and no two share one: entry 20 lands on column 0, row 2 and
    // entry 96 on column 16, row 5.
    for (int n = 1; n <= 96; ++n) {
        form.StepColumn[n] = static_cast<std::uint8_t>(n % 20);
        form.StepRow[n] = static_cast<std::uint8_t>(n / 20 + 1);
    }
    for (auto _ : state)
        form.Timer1Timer();
}
BENCHMARK(MainTimerTick);

} // namespace
} // namespace quorvel
