// The program itself on a display, with the test board of QUORVEL_TEST_BOARD
// behind its port, through a debugging session as a user goes through it:
// the project of the command line compiled with the debug link, handed to
// the tool chain, connected, and the I/O window opened. The window stays
// open for QUORVEL_SESSION_SECONDS (300) while the program's memory is read
// every 30 s, and is then closed with its OK button. Each step is a click on
// the widget a user clicks; what the probe saw goes to standard output. Run
// it from a copy of a program folder (bench/session_memory.sh does).
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/app_windows.h"
#include "app/qt/program_entry.h"
#include "platform/qt/qt_form_view.h"

namespace quorvel {
namespace {

QWidget* WindowOf(const Form& form) {
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible() && top->windowTitle() == ToQt(form.Caption)) return top;
    return nullptr;
}

QAbstractButton* ButtonOf(const Form& form, const char* name) {
    QWidget* window = WindowOf(form);
    return window ? window->findChild<QAbstractButton*>(name) : nullptr;
}

bool Clickable(const Form& form, const char* name) {
    QAbstractButton* button = ButtonOf(form, name);
    return button && button->isEnabled();
}

// A click from an event of its own: a click that opens a modal window
// returns only when the window closes, and the probe goes on meanwhile.
void Click(const Form& form, const char* name) {
    if (QAbstractButton* button = ButtonOf(form, name))
        QTimer::singleShot(0, button, [button] { button->click(); });
}

void Choose(const char* utf8) {
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* main = qobject_cast<QMainWindow*>(top))
            for (QAction* action : main->menuBar()->findChildren<QAction*>())
                if (action->text() == QString::fromUtf8(utf8) && action->isEnabled())
                    QTimer::singleShot(0, action, [action] { action->trigger(); });
}

double MemoryMiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
    return 0;
}

QString Placed(const QRect& r) {
    return QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

class SessionScript {
  public:
    explicit SessionScript(AppWindows& w) : w_(w) {
        const char* seconds = std::getenv("QUORVEL_SESSION_SECONDS");
        seconds_ = seconds ? std::atoi(seconds) : 300;
        TForm1& f1 = w.Form1;
        steps_ = {
            {"project shown", [&f1, &w] { return f1.ProjectKind == 2 && !w.Form18.Showing(); },
             [&w] { Click(w.Form1, "SpeedButton6"); }},
            {"debug-build choice", [&w] { return w.Form22.Showing() && WindowOf(w.Form22); },
             [&w] {
                 Click(w.Form22, "RadioButton1");
                 Click(w.Form22, "BitBtn1");
             }},
            {"compiled",
             [&f1, &w] {
                 return !w.Form22.Showing() && !f1.CodeText.Get(0).empty() &&
                        Clickable(w.Form1, "BitBtn1");
             },
             [&w] { Click(w.Form1, "BitBtn1"); }},
            {"handed over", [&f1] { return f1.Miseaupoint1.Enabled && f1.Connection1.Enabled; },
             [] { Choose("Connexion avec le µC"); }},
            {"connected", [&f1] { return f1.DconnectionavecleC1.Enabled; },
             [] { Choose("Visualisation E/S + Variables"); }},
            {"I/O window shown", [&w] { return w.Form23.Showing() && WindowOf(w.Form23); },
             [this] { Opened(); }},
            {"session over", [this] { return Elapsed() >= seconds_; },
             [&w] { Click(w.Form23, "BitBtn1"); }, false},
            {"I/O window closed", [&w] { return !w.Form23.Showing(); }, [this] { Closed(); }},
        };
        QObject::connect(&poll_, &QTimer::timeout, [this] { Poll(); });
        poll_.start(100);
        stepStart_ = Clock::now();
    }

  private:
    using Clock = std::chrono::steady_clock;
    struct Step {
        const char* name;
        std::function<bool()> ready;
        std::function<void()> act;
        bool bounded = true; // given up when not ready within a minute
    };

    double Elapsed() const {
        return std::chrono::duration<double>(Clock::now() - sessionStart_).count();
    }

    void Poll() {
        if (next_ >= steps_.size()) return;
        if (sessionStart_ != Clock::time_point{} && Elapsed() >= nextReading_) {
            std::printf("memory at %3.0f s: %.1f MiB\n", nextReading_, MemoryMiB());
            std::fflush(stdout);
            nextReading_ += 30;
        }
        if (steps_[next_].ready()) {
            std::function<void()> act = steps_[next_++].act;
            stepStart_ = Clock::now();
            act();
        } else if (steps_[next_].bounded && Clock::now() - stepStart_ > std::chrono::seconds(60)) {
            std::printf("FAILED: no \"%s\" within 60 s\n", steps_[next_].name);
            End();
        }
    }

    void Opened() {
        QWidget* window = WindowOf(w_.Form23);
        QAbstractButton* ok = ButtonOf(w_.Form23, "BitBtn1");
        const bool inside = ok && ok->isVisibleTo(window) &&
                            QRect(QPoint(), window->size()).contains(ok->geometry());
        std::printf("I/O window at %s (frame), OK button at %s: %s\n",
                    qPrintable(Placed(window->frameGeometry())),
                    ok ? qPrintable(Placed(ok->geometry())) : "none",
                    inside ? "inside the window" : "NOT inside the window");
        sessionStart_ = Clock::now();
        std::fflush(stdout);
    }

    void Closed() {
        std::printf("I/O window closed with its OK button after %.0f s; memory %.1f MiB\n",
                    Elapsed(), MemoryMiB());
        End();
    }

    void End() {
        std::fflush(stdout);
        poll_.stop();
        w_.Form1.services().app.Terminate();
    }

    AppWindows& w_;
    int seconds_ = 300;
    std::vector<Step> steps_;
    std::size_t next_ = 0;
    QTimer poll_;
    Clock::time_point stepStart_, sessionStart_;
    double nextReading_ = 0;
};

} // namespace
} // namespace quorvel

int main(int argc, char** argv) {
    std::unique_ptr<quorvel::SessionScript> script;
    return quorvel::RunProgram(argc, argv, [&script](quorvel::AppWindows& windows) {
        script = std::make_unique<quorvel::SessionScript>(windows);
    });
}
