#pragma once
// Every outside service faked, bundled for a test.
#include "platform/fake/fake_clipboard.h"
#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_dialogs.h"
#include "platform/fake/fake_printer.h"
#include "platform/fake/fake_registry.h"
#include "platform/fake/fake_shell.h"
#include "platform/fake/headless_host.h"
#include "platform/fake/memory_file_system.h"
#include "platform/services.h"

namespace quorvel {

struct FakeServices {
    explicit FakeServices(ScreenSize screen = {1024, 768})
        : host(app, clock), services(ShownBy(host, screen)) {}
    FakeServices(const FakeServices&) = delete;

    // The same fakes with another host, for the tests of a real view.
    Services ShownBy(Host& other, ScreenSize screen = {1024, 768}) {
        return {app,   other,   dialogs, shell,     registry, clock,
                files, desktop, printer, clipboard, screen};
    }

    Application app;
    FakeClock clock;
    HeadlessHost host;
    FakeDialogs dialogs;
    FakeShell shell;
    FakeRegistry registry;
    MemoryFileSystem files;
    FakeDesktop desktop;
    FakePrinter printer;
    FakeClipboard clipboard;
    Services services;
};

} // namespace quorvel
