#pragma once
// The widgets of one form model.
#include <QImage>
#include <QPointer>
#include <QWidget>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/form.h"

class QAction;
class QMenu;
class QMenuBar;

namespace quorvel {

class QtHost;

QString ToQt(const std::string& cp1252);
std::string FromQt(const QString& text);
QColor ToQColor(TColor color);
// The canvas's pixels as an image that reads them in place (valid until the
// canvas draws again; a null image while it holds no pixels), and as a copy
// of its own.
QImage CanvasImage(const TCanvas& canvas);
QImage ToQImage(const TCanvas& canvas);
// The toolkit's default font (MS Sans Serif, 11 pixels) is shown in this
// many pixels of the system's sans serif font, whose letters are wider:
// the windows' layouts and their spaced-out legends hold at this size.
inline constexpr int kDefaultFontPixels = 12;
QFont ToQFont(const TFont& font);

// Everything of a control's model that its widget shows: a control whose
// state is the one last copied needs no copy.
struct ControlState {
    int left = 0, top = 0, width = 0, height = 0;
    bool visible = false, enabled = false, showHint = false, parentColor = false;
    CursorShape cursor = CursorShape::Default;
    std::string caption, hint;
    TFont font;
    TColor colour = 0;
    bool flag = false, readOnly = false; // checked or down; read-only
    int index = 0, low = 0, high = 0, length = 0, contentWidth = 0, contentHeight = 0;
    unsigned long lines = 0, glyph = 0;
    std::vector<std::string> items;
    bool operator==(const ControlState&) const = default;
};

// A dialog window's place and size as its form model holds them, with the
// size of the frame that the window system puts around it (known once the
// window is shown).
struct FormGeometry {
    int left = 0, top = 0, width = 0, height = 0, clientWidth = 0, clientHeight = 0;
    int frameWidth = 0, frameHeight = 0;
    bool operator==(const FormGeometry&) const = default;
};

struct MenuState {
    std::string caption;
    bool enabled = false, visible = false, checked = false;
    bool operator==(const MenuState&) const = default;
};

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
    // Places and sizes a dialog window as its model says, whenever the model
    // or the window's frame changes.
    void SyncGeometry();
    void SyncMenu(MenuItem& item);
    void ShowPopup(PopupMenu& popup, QWidget* at, int x, int y);
    // Runs a user's action on a control's widget.
    template <class F> void UserAction(Control& control, F&& action);

    QtHost& host_;
    Form& form_;
    const bool mainWindow_;
    QPointer<QWidget> window_;
    QWidget* client_ = nullptr;
    std::map<Control*, QPointer<QWidget>> widgets_;
    std::map<MenuItem*, QPointer<QAction>> actions_;
    std::map<MenuItem*, QPointer<QMenu>> menus_;
    // What was last copied into each widget; a user's action on a widget
    // drops its entry, so that the model is copied back whatever it did.
    std::map<Control*, ControlState> shown_;
    std::map<MenuItem*, MenuState> shownMenus_;
    std::optional<FormGeometry> shownGeometry_;
};

} // namespace quorvel
