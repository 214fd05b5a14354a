// The yardstick of the start-up time: a minimal Qt program that shows a
// maximised main window with a menu bar and ends at its first paint.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>

#include "bench/qt/start/first_paint.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle("baseline");
    for (const char* title : {"Fichier", "Edition", "Affichage", "Aide"})
        window.menuBar()->addMenu(title)->addAction("Action");
    quorvel::FirstPaintProbe probe([](const QMainWindow&) { return true; });
    if (QScreen* screen = QGuiApplication::primaryScreen())
        window.setGeometry(screen->availableGeometry());
    window.showMaximized();
    return QApplication::exec();
}
