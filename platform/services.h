#pragma once
// Everything outside the program's own logic that a form may call on.
#include "platform/application.h"
#include "platform/clipboard.h"
#include "platform/clock.h"
#include "platform/desktop_integration.h"
#include "platform/dialogs.h"
#include "platform/file_system.h"
#include "platform/host.h"
#include "platform/parallel_port.h"
#include "platform/printer.h"
#include "platform/registry.h"
#include "platform/screen.h"
#include "platform/shell.h"

namespace quorvel {

struct Services {
    Application& app;
    Host& host;
    Dialogs& dialogs;
    Shell& shell;
    Registry& registry;
    Clock& clock;
    FileSystem& files;
    DesktopIntegration& desktop;
    Printer& printer;
    Clipboard& clipboard;
    ScreenSize screen;
    // The port of the debug link; none when the program has no port to use.
    ParallelPort* parallelPort = nullptr;
};

} // namespace quorvel
