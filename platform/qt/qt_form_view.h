#pragma once
// The widgets of one form model.
#include <QImage>
#include <QPointer>
#include <QWidget>
#include <map>

#include "platform/form.h"

class QAction;
class QMenu;
class QMenuBar;

namespace quorvel {

class QtHost;

QString ToQt(const std::string& cp1252);
std::string FromQt(const QString& text);
QColor ToQColor(TColor color);
// The canvas's pixels as an image that reads them in place (valid while the
// canvas keeps its size), and as a copy of its own.
QImage CanvasImage(const TCanvas& canvas);
QImage ToQImage(const TCanvas& canvas);
QFont ToQFont(const TFont& font);

class FormView {
  public:
    FormView(QtHost& host, Form& form, bool mainWindow);
    ~FormView();

    QWidget* Window() const { return window_; }
    Form& Model() const { return form_; }
    // Copies the model into the widgets.
    void Sync();

  private:
    void Build(Control& control, QWidget* parent);
    QWidget* Create(Control& control, QWidget* parent);
    void BuildMenuBar(QMenuBar* bar, MenuItem& root);
    void FillMenu(QMenu* menu, MenuItem& item);
    void SyncControl(Control& control, QWidget* widget);
    void SyncMenu(MenuItem& item);
    void ShowPopup(PopupMenu& popup, QWidget* at, int x, int y);

    QtHost& host_;
    Form& form_;
    QPointer<QWidget> window_;
    QWidget* client_ = nullptr;
    std::map<Control*, QPointer<QWidget>> widgets_;
    std::map<MenuItem*, QPointer<QAction>> actions_;
    std::map<MenuItem*, QPointer<QMenu>> menus_;
};

} // namespace quorvel
