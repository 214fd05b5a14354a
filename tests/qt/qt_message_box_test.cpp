// Qt's own message boxes over the real program on the offscreen display:
// when a box opens, the window behind it already shows what the box is
// about (the marked cell, the faulty page and its tab).
#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QMainWindow>
#include <QMessageBox>
#include <QScreen>
#include <QTabBar>
#include <QTimer>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <unistd.h>

#include "app/app_windows.h"
#include "document/columns.h"
#include "document/configuration_lines.h"
#include "document/project_document.h"
#include "editor/cell_texts.h"
#include "editor/flowchart_cells.h"
#include "editor/grafcet_cells.h"
#include "editor/page_style.h"
#include "platform/qt/qt_form_view.h"
#include "qt_program.h"

namespace quorvel {
namespace {

using Lines = std::vector<std::pair<std::size_t, std::string>>;

void Write(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// A program folder of an AVR installation in French with the project given.
std::string ProgramFolder(const std::string& header, const Lines& lines) {
    char pattern[] = "/tmp/quorvel-qt-XXXXXX";
    std::string folder = std::string(::mkdtemp(pattern)) + "/";
    Write(folder + "repertoire.txt", folder + "projet.c\r\nd\r\nFran\xe7"
                                              "ais\r\n\r\nAUTRE\r\n");
    Write(folder + "Fichier.txt", "\r\n\r\n\r\n\r\n");
    Write(folder + "installation.txt", "family=AVR\nmode=Normal\n");
    LineBuffer doc;
    doc.Assign(std::vector<std::string>(9601));
    doc.Set(0, header);
    for (std::size_t row = 1; row <= 32; ++row)
        doc.Set(row, "E ");
    for (const auto& [index, text] : lines)
        doc.Set(index, text);
    Write(folder + "plan.gro", doc.ToText());
    ::setenv("XDG_CONFIG_HOME", (folder + "config").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (folder + "data").c_str(), 1);
    return folder;
}

QMainWindow* MainWindow() {
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* main = qobject_cast<QMainWindow*>(top)) return main;
    return nullptr;
}

// What the display holds of the main window: its flushed pixels, not a
// fresh rendering of its widgets.
QImage OnScreen(QMainWindow* main) {
    return QGuiApplication::primaryScreen()->grabWindow(main->winId()).toImage();
}

// Whether the picture on the display shows the model's pixels at each
// point given in the picture's coordinates.
::testing::AssertionResult ShowsTheModel(const Image& model, const std::vector<QPoint>& points) {
    QMainWindow* main = MainWindow();
    auto* picture =
        main ? main->findChild<QWidget*>(QString::fromStdString(model.Name())) : nullptr;
    if (!picture) return ::testing::AssertionFailure() << "no " << model.Name();
    QImage screen = OnScreen(main);
    for (QPoint p : points) {
        QPoint at = picture->mapTo(main, p);
        QRgb shown = screen.pixel(at) & 0xFFFFFF;
        QRgb drawn = ToQColor(model.Canvas.Pixel(p.x(), p.y())).rgb() & 0xFFFFFF;
        if (shown != drawn)
            return ::testing::AssertionFailure()
                   << "at (" << p.x() << ", " << p.y() << ") the display shows "
                   << QString::number(shown, 16).toStdString() << ", the picture holds "
                   << QString::number(drawn, 16).toStdString();
    }
    return ::testing::AssertionSuccess();
}

// Runs the program on the project and compiles it from the menu; every
// message box, when it opens, goes to onBox, and is then closed with OK.
void CompileAndWatchTheBoxes(const std::string& header, const Lines& lines,
                             const std::function<void(TForm1&, const QString&)>& onBox) {
    std::string folder = ProgramFolder(header, lines);
    QtProgramServices program(folder, {folder + "plan.gro"}, nullptr, true);
    AppWindows windows(program.services);
    TForm1& form = windows.Form1;
    bool compiled = false;
    int boxes = 0;
    // The watch only looks; what it starts runs after it has returned, since
    // a timer does not fire again inside the modal loops its own tick opened.
    auto later = [](std::function<void()> act) { QTimer::singleShot(0, act); };
    QTimer watch;
    watch.setInterval(20);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            ++boxes;
            onBox(form, box->text());
            later([box] { box->accept(); });
        } else if (modal && !windows.Form18.Showing()) {
            // The debug-build choice, as it is preset.
            if (auto* ok = modal->findChild<QAbstractButton*>("BitBtn1"))
                later([ok] { ok->click(); });
        } else if (!modal && !compiled && form.ProjectKind != 0 && !windows.Form18.Showing()) {
            compiled = true;
            later([&] { program.host.Dispatch([&] { form.Compiler1.OnClick(); }); });
        } else if (!modal && compiled) {
            program.app.Terminate();
        }
    });
    watch.start();
    QTimer::singleShot(20000, [&] { program.app.Terminate(); });
    program.host.Run(form);
    EXPECT_TRUE(compiled);
    EXPECT_GT(boxes, 0);
}

TEST(QtMessageBox, TheMarkerOfAGrafcetFaultIsOnTheDisplayWhenItsBoxOpens) {
    const Lines grafcet = {
        {GrafcetCellLine(0, 0), StepCellText(true, {1, {}, {}})},
        {GrafcetCellLine(0, 1), TransitionCellText("BP", "((BP))")},
        {GrafcetCellLine(0, 2), JumpCellText("X1")},
        {GrafcetCellLine(4, 7), "Droite*"}, // nothing right of it: the cell right of it is marked
    };
    std::vector<QString> texts;
    CompileAndWatchTheBoxes("G AT90S8535", grafcet, [&](TForm1& form, const QString& text) {
        texts.push_back(text);
        if (texts.size() > 1) return;
        const int G = form.GrafcetCellSize;
        const QPoint marked(5 * G + G / 2, 7 * G + 2);
        EXPECT_NE(form.Image1.Canvas.Pixel(marked.x(), marked.y()), kPageColour)
            << "the marker is drawn";
        EXPECT_TRUE(ShowsTheModel(form.Image1, {marked, {5 * G + 3, 8 * G - 3}, {G / 2, G / 2}}));
    });
    ASSERT_FALSE(texts.empty());
    EXPECT_TRUE(texts[0].startsWith(QString::fromUtf8("Erreur Compilation n°")))
        << texts[0].toStdString();
}

TEST(QtMessageBox, TheFaultyPageAndItsTabAreOnTheDisplayWhenItsBoxOpens) {
    Lines flowchart;
    std::string flags = PaddedTo("", 251);
    InsertAtColumn(flags, PeripheralFields()[3].FlagColumn, "*"); // RS232, at 9600 baud
    InsertAtColumn(flags, PeripheralFields()[3].IndexColumns[0], "4");
    InsertAtColumn(flags, kPageFormatColumn, "*");
    flowchart.push_back({PeripheralFlagsLine, flags});
    flowchart.push_back({ClockLine, "6"});
    flowchart.push_back({25, "E RX"});
    flowchart.push_back({26, "S TX"});
    // The main page is whole; the RX RS232 page is empty.
    flowchart.push_back({CellLineIndex(0, 1, 0, 0), std::string(kBeginMarker)});
    flowchart.push_back({CellLineIndex(0, 1, 0, 1), "Fin_org"});
    bool seen = false;
    CompileAndWatchTheBoxes("O ATmega16", flowchart, [&](TForm1& form, const QString&) {
        if (seen) return;
        seen = true;
        ASSERT_NE(form.PageTabs.TabIndex, 0) << "the model shows the interrupt page";
        auto* tabs = MainWindow()->findChild<QTabBar*>();
        ASSERT_NE(tabs, nullptr);
        EXPECT_EQ(tabs->currentIndex(), form.PageTabs.TabIndex);
        const int W = form.FlowCellWidth, H = form.FlowCellHeight;
        // Where the main page's start symbol stands, the empty page shows nothing.
        const QPoint begin(W / 2, 5);
        EXPECT_EQ(form.Image22.Canvas.Pixel(begin.x(), begin.y()), kPageColour);
        EXPECT_TRUE(ShowsTheModel(form.Image22, {begin, {W / 2, 28}, {W / 2, H + H / 2}}));
    });
    EXPECT_TRUE(seen);
}

} // namespace
} // namespace quorvel
