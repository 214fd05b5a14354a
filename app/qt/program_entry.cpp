/*
 * Builds the whole program from local objects and runs it: Qt first, then the application state
 * and the platform services, the parallel port, the windows, and last the event loop. The windows
 * are given the services, so these are declared before them and, as locals are destroyed in
 * reverse order, outlive them.
 */
#include "app/qt/program_entry.h"

#include <QApplication>
#include <QDir>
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

namespace quorvel {

int RunProgram(int argc, char** argv, const std::function<void(AppWindows&)>& beforeShow) {
    QApplication qt(argc, argv);
    QApplication::setApplicationName("QUORVEL");

    Application app;
    app.Title = "QUORVEL";
    app.ExeName = Utf8ToCp1252(QCoreApplication::applicationFilePath().toStdString());
    app.TakeCommandLine(std::vector<std::string>(argv + 1, argv + argc),
                        QDir::currentPath().toStdString());

    SteadyClock clock;
    LinuxFileSystem files;
    LinuxShell shell;
    IniRegistry registry(IniRegistry::UserConfigFolder() + "/quorvel/registry.ini");
    XdgDesktopIntegration desktop;
    QtHost host(app);
    QtDialogs dialogs(&host);
    QtPrinter printer(&host);
    QtClipboard clipboard;
    QRect screenArea = QGuiApplication::primaryScreen()->geometry();
    ScreenSize screen{screenArea.width(), screenArea.height()};
    Services services{app,   host,    dialogs, shell,     registry, clock,
                      files, desktop, printer, clipboard, screen};

    // QUORVEL_TEST_BOARD=avr or pic puts a simulated board behind the port,
    // for the tests of the debug menu under a real display.
    std::unique_ptr<ParallelPort> port;
    SimulatedBoard* board = nullptr;
    if (const char* test = std::getenv("QUORVEL_TEST_BOARD")) {
        // Anything but exactly "pic", an empty value included, selects the AVR board.
        auto family =
            std::string(test) == "pic" ? SimulatedBoard::Family::Pic : SimulatedBoard::Family::Avr;
        auto simulated = std::make_unique<SimulatedBoard>(family, 1000);
        simulated->RecordWrites = false;
        // Taken before the move: port owns the board from then on, and this plain pointer stays
        // null when the real port is used.
        board = simulated.get();
        port = std::move(simulated);
    } else {
        port = std::make_unique<PpdevParallelPort>();
    }
    services.parallelPort = port.get();

    AppWindows windows(services);
    // The simulated program is made from the main window, so it can be attached only once the
    // windows exist.
    if (board) board->NextFrame = SimulatedBoardProgram(windows.Form1);
    // The default argument is an empty function, which would throw if it were called.
    if (beforeShow) beforeShow(windows);
    return host.Run(windows.Form1);
}

} // namespace quorvel
