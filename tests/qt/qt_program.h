#pragma once
// The whole program's services on the offscreen display: the real file
// system in the program folder given, the other outside services faked.
#include <string>
#include <vector>

#include "platform/fake/fake_services.h"
#include "platform/linux/linux_file_system.h"
#include "platform/qt/qt_dialogs.h"
#include "platform/qt/qt_host.h"

namespace quorvel {

struct QtProgramServices {
    // With qtBoxes the message boxes and file dialogs are Qt's own.
    QtProgramServices(const std::string& folder, std::vector<std::string> arguments,
                      ParallelPort* port = nullptr, bool qtBoxes = false)
        : host(app), qtDialogs(&host),
          services{app,       host,         qtBoxes ? static_cast<Dialogs&>(qtDialogs) : dialogs,
                   shell,     registry,     clock,
                   files,     desktop,      printer,
                   clipboard, {1280, 1024}, port} {
        app.Title = "QUORVEL";
        app.ExeName = folder + "quorvel";
        app.Arguments = std::move(arguments);
    }
    QtProgramServices(const QtProgramServices&) = delete;

    Application app;
    FakeClock clock;
    LinuxFileSystem files;
    FakeShell shell;
    FakeRegistry registry;
    FakeDesktop desktop;
    FakeDialogs dialogs;
    QtHost host;
    QtDialogs qtDialogs;
    FakePrinter printer;
    FakeClipboard clipboard;
    Services services;
};

} // namespace quorvel
