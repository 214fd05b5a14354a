// The program entry: the window toolkit, the outside services, every
// window in its order, and the event loop.
#include <QApplication>
#include <QScreen>

#include "app/app_windows.h"
#include "platform/linux/ini_registry.h"
#include "platform/linux/linux_file_system.h"
#include "platform/linux/linux_shell.h"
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

    quorvel::AppWindows windows(services);
    return host.Run(windows.Form1);
}
