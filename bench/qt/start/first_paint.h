#pragma once
// The moment a window is first painted, for the start-up timing: the probe
// and its baseline watch every paint of the application, pick the first one
// of their main window that counts, and once that paint is done print the
// wall-clock time in microseconds on standard output and end the process on
// the spot (what comes after the first paint is not part of the figure).
#include <QCoreApplication>
#include <QEvent>
#include <QMainWindow>
#include <QObject>
#include <QTimer>

#include <cstdio>
#include <ctime>
#include <functional>
#include <unistd.h>

namespace quorvel {

class FirstPaintProbe : public QObject {
  public:
    // counts: whether this paint of the main window is the one sought.
    explicit FirstPaintProbe(std::function<bool(const QMainWindow&)> counts)
        : counts_(std::move(counts)) {
        QCoreApplication::instance()->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!seen_ && event->type() == QEvent::Paint) {
            auto* window = qobject_cast<QMainWindow*>(watched);
            if (window && counts_(*window)) {
                seen_ = true;
                // A zero timer fires once the paint and its flush are done.
                QTimer::singleShot(0, [] { Report(); });
            }
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    static void Report() {
        timespec now{};
        clock_gettime(CLOCK_REALTIME, &now);
        std::printf("%lld\n", static_cast<long long>(now.tv_sec) * 1000000 + now.tv_nsec / 1000);
        std::fflush(stdout);
        _exit(0);
    }

    std::function<bool(const QMainWindow&)> counts_;
    bool seen_ = false;
};

} // namespace quorvel
