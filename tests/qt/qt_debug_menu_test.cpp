// The debug menu of the real program on the offscreen display, with the
// simulated board behind the port: the menu items follow the connection and
// the I/O window and the step frames follow the board.
#include <QAbstractButton>
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <unistd.h>

#include "app/app_windows.h"
#include "app/simulated_board_program.h"
#include "platform/fake/simulated_board.h"
#include "qt_program.h"

namespace quorvel {
namespace {

// Looks through the menu bars of the main windows for an action with exactly this text and returns
// the first, or null if there is none.
QAction* MenuAction(const char* utf8) {
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* main = qobject_cast<QMainWindow*>(top))
            for (QAction* action : main->menuBar()->findChildren<QAction*>())
                if (action->text() == QString::fromUtf8(utf8)) return action;
    return nullptr;
}

struct MenuState {
    bool connect, disconnect, display, run, stop;
    bool operator==(const MenuState&) const = default;
};

// Takes a picture of the five items at once. A missing item counts as disabled, so a changed
// caption shows up as a wrong state and not as a crash.
MenuState Menu() {
    auto on = [](const char* text) {
        QAction* action = MenuAction(text);
        return action && action->isEnabled();
    };
    return {on("Connexion avec le µC"), on("Déconnexion avec le µC"),
            on("Visualisation E/S + Variables"), on("Run"), on("Stop")};
}

void Write(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

TEST(QtProgram, DebugMenuFollowsTheSimulatedBoard) {
    ASSERT_NE(QApplication::instance(), nullptr);
    char pattern[] = "/tmp/quorvel-qt-XXXXXX";
    std::string folder = std::string(::mkdtemp(pattern)) + "/";
    Write(folder + "repertoire.txt", "c\r\nd\r\nFran\xe7"
                                     "ais\r\n\r\nLPT\r\n");
    Write(folder + "Fichier.txt", "\r\n\r\n\r\n\r\n");
    Write(folder + "installation.txt", "family=PIC\nmode=Normal\n");
    LineBuffer doc;
    doc.Assign(std::vector<std::string>(9601));
    doc.Set(0, "G PIC16F877");
    std::string project = folder + "plan.gro";
    Write(project, doc.ToText());
    ::setenv("XDG_CONFIG_HOME", (folder + "config").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (folder + "data").c_str(), 1);

    SimulatedBoard board(SimulatedBoard::Family::Pic, 1000);
    QtProgramServices program(folder, {project}, &board);
    Application& app = program.app;
    FakeDialogs& dialogs = program.dialogs;
    AppWindows windows(program.services);
    board.NextFrame = SimulatedBoardProgram(windows.Form1);
    TForm1& f1 = windows.Form1;

    std::map<std::string, MenuState> seen;
    std::string label;
    TColor frame = 0;
    QRect ioFrame;
    bool okInside = false;
    // Each step waits for its condition, checked every 50 ms, then acts; what
    // a trigger changed is read at the next step, once the view has synced.
    struct Step {
        std::function<bool()> ready;
        std::function<void()> act;
    };
    auto connected = [] { return Menu().disconnect; };
    auto always = [] { return true; };
    std::vector<Step> steps = {
        {[&] { return f1.ProjectKind == 1 && !windows.Form18.Showing(); },
         [&] {
             // What a debug build of a Grafcet with step 1 at (2, 3) leaves.
             f1.CodeText.Append("// program");
             windows.Form22.RadioButton1.SetChecked(true);
             f1.StepColumn[1] = 2;
             f1.StepRow[1] = 3;
             f1.MonitoredNameTable[1] = "C1";
             windows.Form2.ComboBox1.SetText("PIC16F877");
             f1.Miseaupoint1.Enabled = true; // as the transfer command leaves it
             MenuAction("Connexion avec le µC")->trigger();
         }},
        {connected,
         [&] {
             seen["connected"] = Menu();
             label = windows.Form23.Label2.Caption;
             int G = f1.GrafcetCellSize;
             frame = f1.Image1.Canvas.Pixel(2 * G + 1, 3 * G + 1);
             // The I/O window is modal: it is opened from an event of its own.
             QTimer::singleShot(0, [] { MenuAction("Visualisation E/S + Variables")->trigger(); });
         }},
        {[&] { return windows.Form23.Showing() && QApplication::activeModalWidget(); },
         [&] {
             QWidget* io = QApplication::activeModalWidget();
             auto* ok = io->findChild<QAbstractButton*>("BitBtn1");
             ioFrame = io->frameGeometry();
             okInside = ok && ok->isVisibleTo(io) && io->rect().contains(ok->geometry());
             if (ok) ok->click();
         }},
        {[&] { return !windows.Form23.Showing(); }, [&] { MenuAction("Stop")->trigger(); }},
        {always,
         [&] {
             seen["stopped"] = Menu();
             MenuAction("Run")->trigger();
         }},
        {always,
         [&] {
             seen["running"] = Menu();
             MenuAction("Connexion avec le µC")->trigger();
         }},
        {connected,
         [&] {
             seen["again"] = Menu();
             MenuAction("Déconnexion avec le µC")->trigger();
         }},
        {always,
         [&] {
             seen["disconnected"] = Menu();
             app.Terminate();
         }},
    };
    std::size_t next = 0;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (next < steps.size() && steps[next].ready()) steps[next++].act();
    });
    poll.start(50);
    QTimer::singleShot(30000, [&] { app.Terminate(); }); // a board that never answers
    program.host.Run(f1);

    ASSERT_EQ(next, steps.size());
    EXPECT_EQ(seen["connected"], (MenuState{false, true, true, false, true}));
    EXPECT_EQ(seen["stopped"], (MenuState{true, false, true, true, false}));
    EXPECT_EQ(seen["running"], (MenuState{true, false, true, false, true}));
    EXPECT_EQ(seen["again"], (MenuState{false, true, true, false, true}));
    EXPECT_EQ(seen["disconnected"], (MenuState{true, false, false, false, false}));
    EXPECT_EQ(label.rfind("PORTB=", 0), 0u) << label;
    EXPECT_EQ(frame, clRed);
    // The I/O window where the menu puts it, closed by its OK button.
    EXPECT_EQ(ioFrame.topLeft(), QPoint(13, 136));
    EXPECT_EQ(ioFrame.height(), 1024 - 170);
    EXPECT_TRUE(okInside);
    EXPECT_GE(board.FramesFinished(), 2); // one at least for each connection
    EXPECT_FALSE(board.InHandler());
    EXPECT_TRUE(dialogs.Messages.empty());
}

} // namespace
} // namespace quorvel
