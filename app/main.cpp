// The program entry: the window toolkit, the outside services, every
// window in its order, and the event loop.
#include <QApplication>
#include <QScreen>

#include <cstdlib>
#include <memory>

#include "app/app_windows.h"
#include "app/simulated_board_program.h"
#include "platform/fake/simulated_board.h"
#include "platform/linux/ini_registry.h"
#include "platform/linux/linux_file_system.h"
#include "platform/linux/linux_shell.h"
#include "platform/linux/ppdev_parallel_port.h"
#include "platform/linux/steady_clock.h"
#include "platform/linux/xdg_desktop_integration.h"
#include "platform/qt/qt_clipboard.h"
#include "platform/qt/qt_dialogs.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/qt_printer.h"
#include "platform/text_codec.h"

int main(int argc, char** argv) {
    QApplication qt(argc, argv);
    QApplication::setApplicationName("QUORVEL");

    quorvel::Application app;
    app.Title = "QUORVEL";
    app.ExeName = quorvel::Utf8ToCp1252(QCoreApplication::applicationFilePath().toStdString());
    app.TakeCommandLine(std::vector<std::string>(argv + 1, argv + argc));

    quorvel::SteadyClock clock;
    quorvel::LinuxFileSystem files;
    quorvel::LinuxShell shell;
    quorvel::IniRegistry registry(quorvel::IniRegistry::UserConfigFolder() +
                                  "/quorvel/registry.ini");
    quorvel::XdgDesktopIntegration desktop;
    quorvel::QtDialogs dialogs;
    quorvel::QtHost host(app);
    quorvel::QtPrinter printer;
    quorvel::QtClipboard clipboard;
    QRect screenArea = QGuiApplication::primaryScreen()->geometry();
    quorvel::ScreenSize screen{screenArea.width(), screenArea.height()};
    quorvel::Services services{app,   host,    dialogs, shell,     registry, clock,
                               files, desktop, printer, clipboard, screen};

    // QUORVEL_TEST_BOARD=avr or pic puts a simulated board behind the port,
    // for the tests of the debug menu under a real display.
    std::unique_ptr<quorvel::ParallelPort> port;
    quorvel::SimulatedBoard* board = nullptr;
    if (const char* test = std::getenv("QUORVEL_TEST_BOARD")) {
        auto family = std::string(test) == "pic" ? quorvel::SimulatedBoard::Family::Pic
                                                 : quorvel::SimulatedBoard::Family::Avr;
        auto simulated = std::make_unique<quorvel::SimulatedBoard>(family, 1000);
        board = simulated.get();
        port = std::move(simulated);
    } else {
        port = std::make_unique<quorvel::PpdevParallelPort>();
    }
    services.parallelPort = port.get();

    quorvel::AppWindows windows(services);
    if (board) board->NextFrame = quorvel::SimulatedBoardProgram(windows.Form1);
    return host.Run(windows.Form1);
}
