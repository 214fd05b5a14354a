// The program itself, started as the user starts it, ending at the first
// paint of its main window that shows the caption the start-up sequence
// gives it. That paint comes while the splash window is up, so the splash's
// own wait is not part of the figure. Run it from a copy of a program folder.
#include "app/app_windows.h"
#include "app/qt/program_entry.h"
#include "bench/qt/start/first_paint.h"
#include "platform/qt/qt_form_view.h"

#include <memory>

int main(int argc, char** argv) {
    std::unique_ptr<quorvel::FirstPaintProbe> probe;
    return quorvel::RunProgram(argc, argv, [&probe](quorvel::AppWindows& windows) {
        const quorvel::TForm1& form = windows.Form1;
        probe = std::make_unique<quorvel::FirstPaintProbe>([&form](const QMainWindow& window) {
            return !form.CaptionPrefix.empty() &&
                   window.windowTitle() == quorvel::ToQt(form.Caption) &&
                   form.Caption == form.CaptionPrefix;
        });
    });
}
