// What the Qt view costs the program on the offscreen platform: one tick of
// the main window's timer with a Grafcet page and with a flowchart page
// shown (the idle cost, five times a second), one click with a line tool on
// a flowchart page, handled and painted, a save with a flowchart page
// shown, and the memory that a run of monitor ticks with the fullest table
// of monitored variables adds. The program runs whole, on a project folder
// of its own in /tmp, with a simulated board behind its port.
// With --write-projects FOLDER it only writes its three projects there.
#include <QApplication>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <malloc.h>
#include <memory>
#include <unistd.h>

#include "app/app_windows.h"
#include "app/simulated_board_program.h"
#include "document/columns.h"
#include "document/project_document.h"
#include "editor/cell_texts.h"
#include "editor/flowchart_cells.h"
#include "platform/fake/fake_services.h"
#include "platform/fake/simulated_board.h"
#include "platform/linux/linux_file_system.h"
#include "platform/qt/qt_host.h"

namespace quorvel {
namespace {

void Write(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string Filled(const std::string& marker, std::size_t length, std::size_t column,
                   const std::string& value) {
    std::string text = PaddedTo(marker, length);
    InsertAtColumn(text, column, value);
    return text;
}

// A Grafcet of steps with actions and transitions over half the page.
std::string GrafcetProject() {
    LineBuffer doc;
    ResetProjectDocument(doc);
    doc.Set(0, "G ATmega8535");
    for (int c = 0; c < 20; c += 5)
        for (int r = 0; r < 40; r += 2) {
            std::string step = Filled("Etape*", 81, 20, std::to_string(c * 8 + r / 2 + 1));
            InsertAtColumn(step, 30, "MOTEUR");
            doc.Set(GrafcetCellLine(c, r), step);
            doc.Set(GrafcetCellLine(c, r + 1),
                    Filled("Transition*", 133, 20, "(BP1).(_BP2)+(CAPTEUR)"));
        }
    return doc.ToText();
}

// A flowchart of 20 x 40 cells (the largest page picture) with a column of
// symbols and texts every other column.
std::string FlowchartProject() {
    LineBuffer doc;
    ResetProjectDocument(doc);
    doc.Set(0, "O ATmega8535");
    doc.Set(45, PaddedTo("", 199) + "*");
    for (int c = 0; c < 20; c += 2)
        for (int r = 0; r < 40; ++r) {
            std::string text = r % 3 == 0   ? Filled("If_orga", 140, 20, "BP1.BP2")
                               : r % 3 == 1 ? Filled("Texte", 140, 20, "un commentaire")
                                            : std::string("Orga vertical");
            doc.Set(CellLineIndex(0, 1, c, r), text);
        }
    return doc.ToText();
}

// An AVR flowchart whose four variable lines of 8 and 16 bits declare 20
// names each: the 80 slots of the monitored table are all named.
std::string SessionProject() {
    LineBuffer doc;
    ResetProjectDocument(doc);
    doc.Set(0, "O ATmega16");
    for (std::size_t row = PinLinesFirst; row <= PinLinesLast; ++row)
        doc.Set(row, "E ");
    int n = 0;
    for (std::size_t line = VariableLinesFirst; line < VariableLinesFirst + 4; ++line) {
        std::string names;
        for (int slot = 0; slot < 20; ++slot) {
            const std::string name = "VAR" + std::to_string(++n);
            names = slot == 0 ? name : PaddedTo(names, 10 * slot - 1) + name;
        }
        doc.Set(line, names);
    }
    doc.Set(PeripheralFlagsLine, PaddedTo("", 199) + "*");
    doc.Set(ClockLine, "6");
    doc.Set(CellLineIndex(0, 1, 0, 0), std::string(kBeginMarker));
    doc.Set(CellLineIndex(0, 1, 0, 1), std::string(kEndMarker));
    return doc.ToText();
}

struct Program {
    Program() {
        char pattern[] = "/tmp/quorvel-bench-XXXXXX";
        folder = std::string(::mkdtemp(pattern)) + "/";
        Write(folder + "repertoire.txt", "c\r\nd\r\nFran\xe7"
                                         "ais\r\n\r\nAUTRE\r\n");
        Write(folder + "Fichier.txt", "\r\n\r\n\r\n\r\n");
        Write(folder + "installation.txt", "family=AVR\nmode=Normal\n");
        Write(folder + "grafcet.gro", GrafcetProject());
        Write(folder + "flow.gro", FlowchartProject());
        Write(folder + "session.gro", SessionProject());
        fake.app.Title = "QUORVEL";
        fake.app.ExeName = folder + "quorvel";
        board.RecordWrites = false;
        windows = std::make_unique<AppWindows>(services);
        board.NextFrame = SimulatedBoardProgram(windows->Form1);
    }
    ~Program() { std::filesystem::remove_all(folder); }

    void Open(const std::string& name) {
        host.Dispatch([&] {
            windows->Form1.ModifiedFlag = 0;
            fake.dialogs.FileChoices.push_back(folder + name);
            windows->Form1.Ouvrir1Click();
        });
        QApplication::processEvents();
    }
    void Tick() {
        host.Dispatch([&] { windows->Form1.Timer1.Fire(); });
        QApplication::processEvents();
    }

    std::string folder;
    FakeServices fake{{1280, 1024}};
    LinuxFileSystem files;
    QtHost host{fake.app};
    SimulatedBoard board{SimulatedBoard::Family::Avr, 1000};
    Services services{fake.app,      host,           fake.dialogs, fake.shell,
                      fake.registry, fake.clock,     files,        fake.desktop,
                      fake.printer,  fake.clipboard, {1280, 1024}, &board};
    std::unique_ptr<AppWindows> windows;
};

Program* program = nullptr;

QWidget* Widget(const char* name) {
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* widget = top->findChild<QWidget*>(name)) return widget;
    return nullptr;
}

// Opens a project and ticks once, so that its page picture is shown.
bool Shown(benchmark::State& state, const std::string& project, const char* picture) {
    program->Open(project);
    program->Tick();
    QWidget* widget = Widget(picture);
    if (widget && widget->isVisible()) return true;
    state.SkipWithError("the page picture is not shown");
    return false;
}

void TimerTickGrafcet(benchmark::State& state) {
    if (!Shown(state, "grafcet.gro", "Image1")) return;
    for (auto _ : state)
        program->Tick();
}
BENCHMARK(TimerTickGrafcet)->Unit(benchmark::kMicrosecond);

void TimerTickFlowchart(benchmark::State& state) {
    if (!Shown(state, "flow.gro", "Image22")) return;
    for (auto _ : state)
        program->Tick();
}
BENCHMARK(TimerTickFlowchart)->Unit(benchmark::kMicrosecond);

void Mouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButtons held) {
    QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// A click with the vertical line tool on an empty cell of the odd columns,
// through the picture's widget, then the paint it asks for.
void LineToolClickFlowchart(benchmark::State& state) {
    if (!Shown(state, "flow.gro", "Image22")) return;
    TForm1& form = program->windows->Form1;
    QWidget* picture = Widget("Image22");
    program->host.Dispatch([&] { form.SpeedButton25.SetDown(true); });
    int cell = 0;
    for (auto _ : state) {
        int c = 1 + 2 * ((cell / 40) % 10), r = cell % 40;
        ++cell;
        QPoint at(c * form.FlowCellWidth + 10, r * form.FlowCellHeight + 10);
        Mouse(picture, QEvent::MouseMove, at, Qt::NoButton);
        Mouse(picture, QEvent::MouseButtonPress, at, Qt::LeftButton);
        Mouse(picture, QEvent::MouseButtonRelease, at, Qt::NoButton);
        QApplication::processEvents();
    }
}
BENCHMARK(LineToolClickFlowchart)->Unit(benchmark::kMillisecond)->Iterations(200);

void SaveFlowchart(benchmark::State& state) {
    if (!Shown(state, "flow.gro", "Image22")) return;
    TForm1& form = program->windows->Form1;
    for (auto _ : state) {
        program->host.Dispatch([&] { form.Enregistrer1.UserClick(); });
        QApplication::processEvents();
    }
}
BENCHMARK(SaveFlowchart)->Unit(benchmark::kMillisecond);

long HeapInUse() {
    struct mallinfo2 m = mallinfo2();
    return static_cast<long>(m.uordblks + m.hblkhd);
}

// Monitor ticks of a connection to a board that sends 80 variables, with the
// I/O window shown, and the heap that the run adds to what the first 100
// ticks left.
void MonitorTicksEightyVariables(benchmark::State& state) {
    program->Open("session.gro");
    TForm1& form = program->windows->Form1;
    TForm23& io = program->windows->Form23;
    program->host.Dispatch([&] {
        // What a compile with the debug link leaves.
        form.CodeText.Append("// program");
        program->windows->Form22.RadioButton1.SetChecked(true);
        for (int slot = 1; slot <= 80; ++slot)
            form.MonitoredNameTable[slot] = "VAR" + std::to_string(slot);
        form.Connection1Click();
        static_cast<Form&>(io).Show();
    });
    auto tick = [&] {
        program->host.Dispatch([&] { form.Timer2.Fire(); });
        QApplication::processEvents();
    };
    for (int warm = 0; warm < 100; ++warm)
        tick();
    if (!form.DconnectionavecleC1.Enabled) {
        state.SkipWithError("the simulated board did not answer");
        return;
    }
    const long heap = HeapInUse();
    for (auto _ : state)
        tick();
    state.counters["heap_growth_KiB"] = static_cast<double>(HeapInUse() - heap) / 1024.0;
    state.counters["io_text_runs"] = static_cast<double>(io.Surface.Canvas.Texts().size());
    program->host.Dispatch([&] {
        io.Hide();
        form.DconnectionavecleC1Click();
    });
}
BENCHMARK(MonitorTicksEightyVariables)->Unit(benchmark::kMicrosecond)->Iterations(10000);

} // namespace
} // namespace quorvel

int main(int argc, char** argv) {
    // The same projects for the idle measure of the real program.
    if (argc == 3 && std::string(argv[1]) == "--write-projects") {
        quorvel::Write(std::string(argv[2]) + "/grafcet.gro", quorvel::GrafcetProject());
        quorvel::Write(std::string(argv[2]) + "/flow.gro", quorvel::FlowchartProject());
        quorvel::Write(std::string(argv[2]) + "/session.gro", quorvel::SessionProject());
        return 0;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qt(argc, argv);
    benchmark::Initialize(&argc, argv);
    quorvel::Program program;
    quorvel::program = &program;
    // The benchmarks run inside the event loop, once the start-up is over
    // and the splash window has closed itself.
    QTimer::singleShot(3000, [&] {
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        program.fake.app.Terminate();
    });
    return program.host.Run(program.windows->Form1);
}
