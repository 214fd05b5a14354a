#pragma once
// The whole program's services on the offscreen display: the real file
// system in the program folder given, the other outside services faked.
#include <string>
#include <vector>

#include "platform/fake/fake_services.h"
#include "platform/linux/linux_file_system.h"
#include "platform/qt/qt_host.h"

namespace quorvel {

struct QtProgramServices {
    QtProgramServices(const std::string& folder, std::vector<std::string> arguments,
                      ParallelPort* port = nullptr)
        : host(app), services{app,   host,    dialogs, shell,     registry,     clock,
                              files, desktop, printer, clipboard, {1280, 1024}, port} {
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
    FakePrinter printer;
    FakeClipboard clipboard;
    Services services;
};

} // namespace quorvel
