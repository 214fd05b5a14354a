#pragma once
// The moment a main window is first painted, for the start-up timing: the
// probe and its baseline watch the application's events and, once the first
// event that paints their main window as it counts has been handled (its
// paint done and flushed to the display), print the wall-clock time in microseconds on
// standard output and end the process on the spot. Windows that are painted
// after it (the splash) are not part of the figure, nor is anything later.
#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QObject>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <ctime>
#include <functional>
#include <unistd.h>

namespace quorvel {

class FirstPaintProbe : public QObject {
  public:
    // counts: whether the window, as it is now, is the one whose paint is timed.
    explicit FirstPaintProbe(std::function<bool(const QMainWindow&)> counts)
        : counts_(std::move(counts)) {
        QCoreApplication::instance()->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (handling_) {
            if (event->type() == QEvent::Paint && watched == window_) painted_ = true;
            return false;
        }
        // A window paints when the display exposes it and, once exposed, at
        // the update requests that the changes of its widgets post.
        if (event->type() == QEvent::Expose)
            window_ = MainWindowOf(watched);
        else if (event->type() == QEvent::UpdateRequest)
            window_ = qobject_cast<QMainWindow*>(watched);
        else
            return false;
        if (!window_ || !counts_(*window_)) return false;
        // The event is handled here, whole, so that the time is taken after it.
        handling_ = true;
        QCoreApplication::sendEvent(watched, event);
        handling_ = false;
        if (painted_) Report();
        return true;
    }

  private:
    static QMainWindow* MainWindowOf(QObject* object) {
        auto* handle = qobject_cast<QWindow*>(object);
        if (!handle) return nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->windowHandle() == handle) return qobject_cast<QMainWindow*>(top);
        return nullptr;
    }

    static void Report() {
        timespec now{};
        clock_gettime(CLOCK_REALTIME, &now);
        std::printf("%lld\n", static_cast<long long>(now.tv_sec) * 1000000 + now.tv_nsec / 1000);
        std::fflush(stdout);
        _exit(0);
    }

    std::function<bool(const QMainWindow&)> counts_;
    QMainWindow* window_ = nullptr;
    bool handling_ = false, painted_ = false;
};

} // namespace quorvel
