/*
 * Shows a Form and its controls as Qt widgets and keeps the two in step. The constructor creates
 * the widgets and records them in widgets_; Sync then copies the model into them, while Qt's
 * signals carry the user's actions back through host_.Dispatch. shown_, shownMenus_ and
 * shownGeometry_ hold the state last copied, and Sync passes over what has not changed since.
 * Where Qt has changed a widget by itself, the remembered state must be erased, or Sync would take
 * the widget for up to date.
 */
#include "platform/qt/qt_form_view.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabBar>
#include <QToolButton>
#include <bit>
#include <functional>
#include <utility>

#include "platform/qt/qt_host.h"
#include "platform/text_codec.h"

namespace quorvel {

QString ToQt(const std::string& cp1252) {
    return QString::fromStdString(Cp1252ToUtf8(cp1252));
}

namespace {
// Menu texts show as they are: no "&" of a file name becomes a shortcut.
QString MenuText(const std::string& caption) {
    return ToQt(caption).replace('&', QStringLiteral("&&"));
}
} // namespace

std::string FromQt(const QString& text) {
    return Utf8ToCp1252(text.toStdString());
}

// The lowest byte is red: 0x00FF8000 gives red 0, green 128 and blue 255.
QColor ToQColor(TColor color) {
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

// The image can point straight into the canvas's memory without owning it. The canvas must outlive
// it and must not be resized or redrawn while the image is in use; ToQImage gives a copy that may
// be kept.
QImage CanvasImage(const TCanvas& canvas) {
    const int w = canvas.Width(), h = canvas.Height();
    if (const std::uint8_t* slotRows = canvas.SlotRows()) {
        QImage image(slotRows, w, h, canvas.Stride(), QImage::Format_Indexed8);
        QList<QRgb> table;
        table.reserve(static_cast<qsizetype>(canvas.Palette().size()));
        for (TColor colour : canvas.Palette())
            table.push_back(ToQColor(colour).rgb());
        image.setColorTable(table);
        return image;
    }
    // The stride counts pixels. With palette slots that is also the number of bytes, but a colour
    // takes four, so a stride of 100 becomes 400 bytes per line.
    if (const TColor* colours = canvas.ColourRows()) {
        // $BBGGRR words lie in memory as red, green, blue and a spare byte.
        static_assert(std::endian::native == std::endian::little);
        return QImage(reinterpret_cast<const uchar*>(colours), w, h, canvas.Stride() * 4,
                      QImage::Format_RGBX8888);
    }
    return {};
}

QImage ToQImage(const TCanvas& canvas) {
    if (canvas.Width() <= 0 || canvas.Height() <= 0) return {};
    if (!canvas.HoldsPixels()) {
        QImage white(canvas.Width(), canvas.Height(), QImage::Format_RGB32);
        white.fill(Qt::white);
        return white;
    }
    // Neither of CanvasImage's formats is RGB32, so the conversion makes new pixels and the result
    // no longer depends on the canvas.
    return CanvasImage(canvas).convertToFormat(QImage::Format_RGB32);
}

QFont ToQFont(const TFont& font) {
    QFont f(ToQt(font.Name == "MS Sans Serif" ? "Sans Serif" : font.Name));
    if (font.Name == "Courier" || font.Name == "Courier New" || font.Name == "Terminal")
        f.setStyleHint(QFont::Monospace);
    // A font that has both the default name and the default height gets the view's own pixel size.
    // Any other height is taken as pixels but not below 6, so a height of 4 is shown as 6.
    const bool standard = font.Name == TFont{}.Name && font.Height == TFont{}.Height;
    f.setPixelSize(standard ? kDefaultFontPixels : std::max(6, font.Height));
    f.setBold(font.Bold);
    f.setUnderline(font.Underline);
    f.setItalic(font.Italic);
    return f;
}

namespace {

QIcon ToIcon(const TCanvas& glyph) {
    if (glyph.Width() == 0) return {};
    return QIcon(QPixmap::fromImage(ToQImage(glyph)));
}

// A label whose click runs the control's reaction (the web links).
class ClickableLabel : public QLabel {
  public:
    ClickableLabel(QtHost& host, Control& model, QWidget* parent)
        : QLabel(parent), host_(host), model_(model) {}

  protected:
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton && model_.OnClick)
            host_.Dispatch([this] { model_.UserClick(); });
        QLabel::mouseReleaseEvent(e);
    }

  private:
    QtHost& host_;
    Control& model_;
};

// The picture of an Image control, with its mouse events.
class ImageWidget : public QWidget {
  public:
    ImageWidget(QtHost& host, Image& model, QWidget* parent)
        : QWidget(parent), host_(host), model_(model) {
        // Without tracking, Qt reports moves only while a button is held, and the model would miss
        // the plain movement of the mouse.
        setMouseTracking(true);
    }
    // Shows again what the model drew since the last look; a hidden picture
    // is shown whole when it appears, so its changes are simply dropped.
    void Refresh() {
        std::vector<TRect> changed = model_.Canvas.TakeChangedRects();
        if (changed.empty() || !isVisible()) return;
        // In a stretched picture the canvas's rectangles do not match widget coordinates, so the
        // whole widget is repainted.
        if (model_.Stretch) {
            update();
            return;
        }
        for (const TRect& r : changed)
            update(r.Left, r.Top, r.Width(), r.Height());
    }

  protected:
    // The canvas's pixels are read in place, only where the widget is exposed.
    void paintEvent(QPaintEvent* e) override {
        const TCanvas& canvas = model_.Canvas;
        if (canvas.Width() <= 0 || canvas.Height() <= 0) return;
        QPainter p(this);
        if (!canvas.HoldsPixels()) { // nothing drawn yet: white
            p.fillRect(model_.Stretch ? rect() : e->rect(), Qt::white);
            return;
        }
        QImage image = CanvasImage(canvas);
        if (model_.Stretch) {
            p.drawImage(rect(), image);
            return;
        }
        // An unstretched picture lies at the widget's origin, so one rectangle serves as source
        // and destination. If columns 90 to 129 are exposed and the image is 100 wide, columns 90
        // to 99 are drawn.
        QRect exposed = e->rect().intersected(image.rect());
        if (!exposed.isEmpty()) p.drawImage(exposed.topLeft(), image, exposed);
    }
    void mousePressEvent(QMouseEvent* e) override {
        host_.Dispatch([&] { model_.UserPress(ButtonOf(e), e->pos().x(), e->pos().y()); });
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        host_.Dispatch([&] { model_.UserRelease(ButtonOf(e), e->pos().x(), e->pos().y()); });
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        host_.Dispatch([&] { model_.UserMove(e->pos().x(), e->pos().y()); });
    }

  private:
    static MouseButton ButtonOf(QMouseEvent* e) {
        return e->button() == Qt::RightButton    ? MouseButton::Right
               : e->button() == Qt::MiddleButton ? MouseButton::Middle
                                                 : MouseButton::Left;
    }
    QtHost& host_;
    Image& model_;
};

// A tab control: a tab bar on top of a container whose children are the
// model's children.
class TabWidget : public QWidget {
  public:
    // forget: the bar's shown state no longer follows the model.
    TabWidget(QtHost& host, TabControl& model, QWidget* parent, std::function<void()> forget)
        : QWidget(parent), bar(new QTabBar(this)) {
        bar->setGeometry(0, 0, 2000, 24);
        bar->setExpanding(false);
        QObject::connect(bar, &QTabBar::currentChanged, this,
                         [&host, &model, forget = std::move(forget)](int index) {
                             // Adding or removing tabs in SyncControl can raise this signal too,
                             // because the blocker there covers the container and not the bar.
                             if (host.Syncing()) return;
                             // The bar has already moved to the new tab. Forgetting its state
                             // first lets the next Sync put it back if the model did not follow.
                             forget();
                             host.Dispatch([&] { model.UserSelect(index); });
                         });
    }
    QTabBar* bar;
};

class MainWindow : public QMainWindow {
  public:
    MainWindow(QtHost& host, Form& form) : host_(host), form_(form) {}

  protected:
    void resizeEvent(QResizeEvent* e) override {
        QMainWindow::resizeEvent(e);
        // For the main window the size flows from the window to the model; Sync leaves it alone,
        // unlike that of a dialog.
        host_.Dispatch([&] {
            form_.Width = frameGeometry().width();
            form_.Height = frameGeometry().height(); // with its title bar, as the toolkit counts
            form_.Resized();
        });
    }
    void closeEvent(QCloseEvent* e) override {
        bool close = form_.services().app.Terminated();
        // The answer is read right after Dispatch, and the lambda holds references to locals, so
        // the action has to have run by the time Dispatch returns. Once the application is
        // terminated the form is not asked.
        if (!close) host_.Dispatch([&] { close = form_.CloseQuery(); });
        if (close)
            e->accept();
        else
            e->ignore();
    }

  private:
    QtHost& host_;
    Form& form_;
};

class DialogWindow : public QDialog {
  public:
    DialogWindow(QtHost& host, Form& form, QWidget* parent)
        : QDialog(parent), host_(host), form_(form) {}
    std::function<void()> OnShown; // the frame is known from here on

  protected:
    void showEvent(QShowEvent* e) override {
        QDialog::showEvent(e);
        if (OnShown) OnShown();
    }
    // Escape presses the form's cancel button when it has one.
    void keyPressEvent(QKeyEvent* e) override {
        if (e->key() == Qt::Key_Escape) {
            // The first visible button marked Cancel wins. Without one the key goes on to QDialog,
            // whose own handling of Escape ends in reject below.
            for (const auto& control : form_.Controls()) {
                if (control->Kind() != ControlKind::Button ||
                    !static_cast<Button&>(*control).Cancel || !control->Visible)
                    continue;
                host_.Dispatch([&] { control->UserClick(); });
                return;
            }
        }
        QDialog::keyPressEvent(e);
    }
    // The close box ends the form with Cancel and runs no button.
    void reject() override {
        // In the form's modal loop the model is closed in place of the dialog, so that the form's
        // own closing ends the loop.
        if (form_.InModalLoop())
            host_.Dispatch([&] { form_.Close(); });
        else
            QDialog::reject();
    }

  private:
    QtHost& host_;
    Form& form_;
};

QKeySequence ShortcutOf(const std::string& text) {
    if (text == "Del") return QKeySequence(Qt::Key_Delete);
    return QKeySequence(QString::fromStdString(text));
}

} // namespace

namespace {

// Takes a snapshot of the model values that SyncControl copies. Sync skips a control whose
// snapshot equals the last one, so a property newly handled in SyncControl must be entered here as
// well, or a change to it alone would not reach the widget.
ControlState StateOf(const Control& c) {
    ControlState s;
    s.left = c.Left, s.top = c.Top, s.width = c.Width, s.height = c.Height;
    s.visible = c.Visible, s.enabled = c.Enabled, s.showHint = c.ShowHint;
    s.parentColor = c.ParentColor, s.cursor = c.Cursor;
    s.caption = c.Caption, s.hint = c.Hint, s.font = c.Font, s.colour = c.ColorValue;
    switch (c.Kind()) {
    case ControlKind::Label:
        s.flag = static_cast<const Label&>(c).HandCursor;
        break;
    case ControlKind::Button:
        s.glyph = static_cast<const Button&>(c).Glyph.Revision();
        break;
    case ControlKind::SpeedButton: {
        auto& b = static_cast<const SpeedButton&>(c);
        s.flag = b.Down();
        s.index = b.GroupIndex;
        s.glyph = b.Glyph.Revision();
        break;
    }
    case ControlKind::Edit: {
        auto& e = static_cast<const Edit&>(c);
        s.readOnly = e.ReadOnly;
        s.length = e.MaxLength;
        break;
    }
    case ControlKind::Memo: {
        auto& m = static_cast<const Memo&>(c);
        // The revision number stands for the text, so long memos are not compared line by line at
        // each Sync.
        s.lines = m.Lines.Revision();
        s.readOnly = m.ReadOnly;
        break;
    }
    case ControlKind::CheckBox:
        s.flag = static_cast<const CheckBox&>(c).Checked();
        break;
    case ControlKind::RadioButton:
        s.flag = static_cast<const RadioButton&>(c).Checked();
        break;
    case ControlKind::ComboBox:
    case ControlKind::ListBox: {
        // A list box is held by a ComboBox model too; Create and SyncControl make the same cast.
        auto& b = static_cast<const ComboBox&>(c);
        s.items = b.Items();
        s.index = b.ItemIndex();
        break;
    }
    case ControlKind::SpinEdit: {
        auto& e = static_cast<const SpinEdit&>(c);
        s.index = e.Value;
        s.low = e.MinValue;
        s.high = e.MaxValue;
        break;
    }
    case ControlKind::ScrollBox: {
        auto& b = static_cast<const ScrollBox&>(c);
        s.low = b.ScrollX;
        s.high = b.ScrollY;
        // Moving or resizing a child changes the area to scroll although the box's own fields stay
        // the same, so the extent is part of the state.
        for (const Control* child : c.Children()) {
            s.contentWidth = std::max(s.contentWidth, child->Left + child->Width);
            s.contentHeight = std::max(s.contentHeight, child->Top + child->Height);
        }
        break;
    }
    case ControlKind::TabControl: {
        auto& t = static_cast<const TabControl&>(c);
        s.items = t.Tabs;
        s.index = t.TabIndex;
        break;
    }
    default:
        break;
    }
    return s;
}

} // namespace

template <class F> void FormView::UserAction(Control& control, F&& action) {
    // By now Qt has changed the widget, for example ticked a box. If the model refuses the click
    // its state equals the one last shown, and without this erase Sync would skip the control and
    // leave the tick standing.
    shown_.erase(&control);
    host_.Dispatch(std::forward<F>(action));
}

FormView::FormView(QtHost& host, Form& form, bool mainWindow)
    : host_(host), form_(form), mainWindow_(mainWindow) {
    if (mainWindow) {
        auto* window = new MainWindow(host, form);
        // The menu bar takes part of a main window, so the controls go into a central widget; in a
        // dialog the window itself is their parent.
        client_ = new QWidget(window);
        window->setCentralWidget(client_);
        if (form.MainMenu) BuildMenuBar(window->menuBar(), *form.MainMenu);
        window_ = window;
    } else {
        auto* dialog = new DialogWindow(host, form, nullptr);
        // A window not yet shown reports no frame, so a first pass can count it as 0. The geometry
        // is worked out again on showing, when the frame can be measured.
        dialog->OnShown = [this] { SyncGeometry(); };
        dialog->setModal(true);
        client_ = dialog;
        window_ = dialog;
    }
    if (form.Icon.Width() > 0) window_->setWindowIcon(ToIcon(form.Icon));
    // Build creates bare widgets; their texts, positions and visibility come from the Sync that
    // follows.
    for (Control* child : form.Children())
        Build(*child, client_);
    Sync();
}

FormView::~FormView() {
    // Qt deletes the child widgets, menus and actions along with their parent window. The form and
    // its controls are not touched.
    delete window_;
}

void FormView::BuildMenuBar(QMenuBar* bar, MenuItem& root) {
    for (MenuItem* top : root.Items()) {
        QMenu* menu = bar->addMenu(MenuText(top->Caption));
        // The maps are keyed by the items' addresses and the signal handlers capture them, so the
        // menu items must stay where they are for as long as this view lives.
        menus_[top] = menu;
        actions_[top] = menu->menuAction();
        // A top-level item's OnClick runs each time its menu is about to open, before the entries
        // are seen. Submenus made in FillMenu have no such call.
        QObject::connect(menu, &QMenu::aboutToShow, menu, [this, top] {
            if (top->OnClick) host_.Dispatch([top] { top->OnClick(); });
        });
        FillMenu(menu, *top);
    }
}

// Walks the items once and calls itself for submenus. SyncMenu later updates the actions entered
// here; it does not create new ones.
void FormView::FillMenu(QMenu* menu, MenuItem& item) {
    for (MenuItem* child : item.Items()) {
        if (child->IsSeparator()) {
            actions_[child] = menu->addSeparator();
            continue;
        }
        if (!child->Items().empty()) {
            QMenu* sub = menu->addMenu(MenuText(child->Caption));
            menus_[child] = sub;
            actions_[child] = sub->menuAction();
            FillMenu(sub, *child);
            continue;
        }
        QAction* action = menu->addAction(MenuText(child->Caption));
        if (!child->ShortCut.empty()) {
            action->setShortcut(ShortcutOf(child->ShortCut));
            action->setShortcutContext(Qt::WindowShortcut);
        }
        QObject::connect(action, &QAction::triggered, action, [this, child] {
            shownMenus_.erase(child); // a checkable action has checked itself
            host_.Dispatch([child] { child->UserClick(); });
        });
        actions_[child] = action;
    }
}

void FormView::ShowPopup(PopupMenu& popup, QWidget* at, int x, int y) {
    // The menu is built afresh from the model at each opening, so it shows the current captions
    // and states and needs no part in Sync.
    QMenu menu;
    std::map<QAction*, MenuItem*> items;
    for (MenuItem* item : popup.Root.Items()) {
        if (!item->Visible) continue;
        if (item->IsSeparator()) {
            menu.addSeparator();
            continue;
        }
        QAction* action = menu.addAction(MenuText(item->Caption));
        action->setEnabled(item->Enabled);
        items[action] = item;
    }
    QAction* chosen = host_.RunModalLoop([&] { return menu.exec(at->mapToGlobal(QPoint(x, y))); });
    // Dismissing the menu gives a null action, which is not in the map, so nothing runs. A chosen
    // item runs after the menu's loop has ended.
    if (auto it = items.find(chosen); it != items.end())
        host_.Dispatch([item = it->second] { item->UserClick(); });
}

QWidget* FormView::Create(Control& control, QWidget* parent) {
    // The handlers hold references to the model's controls, which must therefore outlive the
    // widgets. clicked, textEdited and activated come from the user alone. textChanged,
    // editTextChanged, currentRowChanged and valueChanged also fire when code sets the value, so
    // their handlers check host_.Syncing() first, or copying the model would look like input.
    switch (control.Kind()) {
    case ControlKind::Label: {
        auto* label = new ClickableLabel(host_, control, parent);
        label->setTextFormat(Qt::PlainText);
        return label;
    }
    case ControlKind::Button: {
        auto* button = new QPushButton(parent);
        QObject::connect(button, &QPushButton::clicked, button,
                         [this, &control] { UserAction(control, [&] { control.UserClick(); }); });
        return button;
    }
    case ControlKind::SpeedButton: {
        auto* button = new QToolButton(parent);
        button->setAutoRaise(false);
        button->setIconSize(QSize(28, 28));
        QObject::connect(button, &QToolButton::clicked, button,
                         [this, &control] { UserAction(control, [&] { control.UserClick(); }); });
        return button;
    }
    case ControlKind::Edit: {
        auto* edit = new QLineEdit(parent);
        auto& model = static_cast<Edit&>(control);
        QObject::connect(edit, &QLineEdit::textEdited, edit, [this, &model](const QString& t) {
            UserAction(model, [&] { model.UserSetText(FromQt(t)); });
        });
        return edit;
    }
    case ControlKind::Memo: {
        auto* memo = new QPlainTextEdit(parent);
        memo->setLineWrapMode(QPlainTextEdit::NoWrap);
        auto& model = static_cast<Memo&>(control);
        QObject::connect(memo, &QPlainTextEdit::textChanged, memo, [this, memo, &model] {
            if (host_.Syncing() || model.ReadOnly) return;
            std::vector<std::string> lines;
            // Splitting keeps empty pieces: "a", a line break, "b" and a final line break give
            // three lines, the last one empty, and an empty memo gives one empty line.
            for (const QString& line : memo->toPlainText().split('\n'))
                lines.push_back(FromQt(line));
            // A refused text is put back from the model by the next copy.
            UserAction(model, [&] { model.UserSetLines(std::move(lines)); });
        });
        return memo;
    }
    case ControlKind::CheckBox: {
        auto* box = new QCheckBox(parent);
        QObject::connect(box, &QCheckBox::clicked, box,
                         [this, &control] { UserAction(control, [&] { control.UserClick(); }); });
        return box;
    }
    case ControlKind::RadioButton: {
        auto* radio = new QRadioButton(parent);
        // The model decides which button of a group is on. Qt's own exclusion would switch off
        // siblings without erasing their remembered state, and it refuses to uncheck the button
        // that is on, which SyncControl needs to do.
        radio->setAutoExclusive(false);
        QObject::connect(radio, &QRadioButton::clicked, radio,
                         [this, &control] { UserAction(control, [&] { control.UserClick(); }); });
        return radio;
    }
    case ControlKind::ComboBox: {
        auto* combo = new QComboBox(parent);
        auto& model = static_cast<ComboBox&>(control);
        combo->setEditable(model.Editable);
        QObject::connect(
            combo, QOverload<int>::of(&QComboBox::activated), combo,
            [this, &model](int i) { UserAction(model, [&] { model.UserSelect(i); }); });
        if (model.Editable)
            QObject::connect(combo, &QComboBox::editTextChanged, combo,
                             [this, &model](const QString& t) {
                                 // Picking an entry in an editable box changes its text as well,
                                 // so one choice can reach the model both as UserSelect and as
                                 // UserSetText.
                                 if (!host_.Syncing())
                                     UserAction(model, [&] { model.UserSetText(FromQt(t)); });
                             });
        return combo;
    }
    case ControlKind::ListBox: {
        auto* list = new QListWidget(parent);
        auto& model = static_cast<ComboBox&>(control);
        QObject::connect(list, &QListWidget::currentRowChanged, list, [this, &model](int row) {
            if (!host_.Syncing()) UserAction(model, [&] { model.UserSelect(row); });
        });
        return list;
    }
    case ControlKind::SpinEdit: {
        auto* spin = new QSpinBox(parent);
        auto& model = static_cast<SpinEdit&>(control);
        QObject::connect(spin, QOverload<int>::of(&QSpinBox::valueChanged), spin,
                         [this, &model](int v) {
                             if (!host_.Syncing())
                                 UserAction(model, [&] { model.UserSetValue(v); });
                         });
        return spin;
    }
    case ControlKind::GroupBox:
        return new QGroupBox(parent);
    case ControlKind::Panel: {
        auto* frame = new QFrame(parent);
        return frame;
    }
    case ControlKind::ScrollBox: {
        auto* area = new QScrollArea(parent);
        // The inner widget gets its size from SyncControl, which measures the children; Qt must
        // not fit it to the visible area.
        area->setWidgetResizable(false);
        area->setWidget(new QWidget);
        // The user's scrolling goes back to the model, which the next sync
        // would otherwise undo.
        auto& model = static_cast<ScrollBox&>(control);
        // The position is written without Dispatch or an erase. The next Sync sees a changed state
        // and copies back the same value, which moves nothing.
        QObject::connect(area->horizontalScrollBar(), &QScrollBar::valueChanged, area,
                         [&model](int value) { model.ScrollX = value; });
        QObject::connect(area->verticalScrollBar(), &QScrollBar::valueChanged, area,
                         [&model](int value) { model.ScrollY = value; });
        return area;
    }
    case ControlKind::Image: {
        auto& model = static_cast<Image&>(control);
        auto* image = new ImageWidget(host_, model, parent);
        if (model.Popup) {
            PopupMenu* popup = model.Popup;
            // The handler is told which image was clicked and looks up its widget at that moment,
            // so one popup menu can serve several images.
            popup->OnPopup = [this, popup](Image& at, int x, int y) {
                if (auto it = widgets_.find(&at); it != widgets_.end() && it->second)
                    ShowPopup(*popup, it->second, x, y);
            };
        }
        return image;
    }
    case ControlKind::TabControl:
        return new TabWidget(host_, static_cast<TabControl&>(control), parent,
                             [this, &control] { shown_.erase(&control); });
    default:
        return nullptr; // timers, dialogs, hidden line stores
    }
}

void FormView::Build(Control& control, QWidget* parent) {
    if (control.Kind() == ControlKind::LineStore) return;
    QWidget* widget = Create(control, parent);
    // A control without a widget ends the descent here, and its children are not built either.
    if (!widget) return;
    widget->setObjectName(QString::fromStdString(control.Name()));
    widgets_[&control] = widget;
    QWidget* inner = widget;
    // The children of a scroll box belong to its inner widget; placed on the area itself they
    // would not move with the scrolling.
    if (control.Kind() == ControlKind::ScrollBox)
        inner = static_cast<QScrollArea*>(widget)->widget();
    for (Control* child : control.Children())
        Build(*child, inner);
}

void FormView::SyncControl(Control& c, QWidget* w) {
    // Copying the model must not look like a user's action.
    QSignalBlocker blocker(w);
    // Negative sizes in the model become 0, so a width of -5 does not make an invalid rectangle.
    QRect geometry(c.Left, c.Top, std::max(0, c.Width), std::max(0, c.Height));
    if (w->geometry() != geometry) w->setGeometry(geometry);
    if (w->isEnabled() != c.Enabled) w->setEnabled(c.Enabled);
    QString hint = c.ShowHint ? ToQt(c.Hint) : QString();
    if (w->toolTip() != hint) w->setToolTip(hint);
    if (c.Cursor == CursorShape::HandPoint) {
        if (w->cursor().shape() != Qt::PointingHandCursor) w->setCursor(Qt::PointingHandCursor);
    } else if (w->testAttribute(Qt::WA_SetCursor)) {
        w->unsetCursor(); // the widget's own cursor again
    }
    QString caption = ToQt(c.Caption);
    switch (c.Kind()) {
    case ControlKind::Label: {
        auto* label = static_cast<QLabel*>(w);
        if (label->text() != caption) label->setText(caption);
        // This has to follow the general cursor step above, which unsets the hand again when the
        // label's Cursor is not HandPoint.
        if (static_cast<const Label&>(c).HandCursor) label->setCursor(Qt::PointingHandCursor);
        label->setFont(ToQFont(c.Font));
        QPalette pal = label->palette();
        pal.setColor(QPalette::WindowText, ToQColor(c.Font.Color));
        label->setPalette(pal);
        break;
    }
    case ControlKind::Button: {
        auto* button = static_cast<QPushButton*>(w);
        auto& model = static_cast<Button&>(c);
        if (button->text() != caption) button->setText(caption);
        if (model.Glyph.Width() > 0 && button->icon().isNull()) {
            button->setIcon(ToIcon(model.Glyph));
            button->setIconSize(QSize(model.Glyph.Width(), model.Glyph.Height()));
        }
        break;
    }
    case ControlKind::SpeedButton: {
        auto* button = static_cast<QToolButton*>(w);
        auto& model = static_cast<SpeedButton&>(c);
        // A glyph takes the place of the caption, which is shown when there is no glyph.
        if (model.Glyph.Width() > 0) {
            if (button->icon().isNull()) button->setIcon(ToIcon(model.Glyph));
        } else if (button->text() != caption) {
            button->setText(caption);
        }
        // Qt ignores setChecked on a button that is not checkable, so this comes first. With
        // GroupIndex 0 the button cannot stay down.
        button->setCheckable(model.GroupIndex != 0);
        if (button->isChecked() != model.Down()) button->setChecked(model.Down());
        break;
    }
    case ControlKind::Edit: {
        auto* edit = static_cast<QLineEdit*>(w);
        auto& model = static_cast<Edit&>(c);
        // setText moves the cursor to the end and drops the selection, so writing an equal text
        // again would disturb someone who is typing.
        if (edit->text() != caption) edit->setText(caption);
        edit->setReadOnly(model.ReadOnly);
        // A MaxLength of 0 or less means no limit of the model's own; 32767 is QLineEdit's
        // default.
        edit->setMaxLength(model.MaxLength > 0 ? model.MaxLength : 32767);
        break;
    }
    case ControlKind::Memo: {
        auto* memo = static_cast<QPlainTextEdit*>(w);
        auto& model = static_cast<Memo&>(c);
        QStringList lines;
        for (const std::string& line : model.Lines.Lines())
            lines << ToQt(line);
        QString text = lines.join('\n');
        // setPlainText resets the cursor and the undo history, hence the comparison first.
        if (memo->toPlainText() != text) memo->setPlainText(text);
        memo->setReadOnly(model.ReadOnly);
        // The text views of the generated program keep their fixed columns.
        if (!(c.Font == TFont{}) && memo->font() != ToQFont(c.Font)) memo->setFont(ToQFont(c.Font));
        if (!c.ParentColor) {
            QPalette pal = memo->palette();
            pal.setColor(QPalette::Base, ToQColor(c.ColorValue));
            memo->setPalette(pal);
        }
        break;
    }
    case ControlKind::CheckBox: {
        auto* box = static_cast<QCheckBox*>(w);
        if (box->text() != caption) box->setText(caption);
        bool checked = static_cast<CheckBox&>(c).Checked();
        if (box->isChecked() != checked) box->setChecked(checked);
        break;
    }
    case ControlKind::RadioButton: {
        auto* radio = static_cast<QRadioButton*>(w);
        if (radio->text() != caption) radio->setText(caption);
        bool checked = static_cast<RadioButton&>(c).Checked();
        if (radio->isChecked() != checked) radio->setChecked(checked);
        break;
    }
    case ControlKind::ComboBox: {
        auto* combo = static_cast<QComboBox*>(w);
        auto& model = static_cast<ComboBox&>(c);
        QStringList items;
        for (const std::string& item : model.Items())
            items << ToQt(item);
        QStringList shown;
        for (int i = 0; i < combo->count(); ++i)
            shown << combo->itemText(i);
        if (shown != items) {
            combo->clear();
            combo->addItems(items);
        }
        // The order matters: refilling the list changes the current index, and setting the index
        // writes that entry's text into an editable box. The caption is therefore put in last, so
        // that typed text matching no entry survives.
        if (combo->currentIndex() != model.ItemIndex()) combo->setCurrentIndex(model.ItemIndex());
        if (combo->isEditable() && combo->currentText() != caption) combo->setEditText(caption);
        break;
    }
    case ControlKind::ListBox: {
        auto* list = static_cast<QListWidget*>(w);
        auto& model = static_cast<ComboBox&>(c);
        QStringList items;
        for (const std::string& item : model.Items())
            items << ToQt(item);
        // The counts are compared first because item(i) is null past the end of the list.
        bool same = list->count() == items.size();
        for (int i = 0; same && i < items.size(); ++i)
            same = list->item(i)->text() == items[i];
        if (!same) {
            list->clear();
            list->addItems(items);
        }
        if (list->currentRow() != model.ItemIndex()) list->setCurrentRow(model.ItemIndex());
        break;
    }
    case ControlKind::SpinEdit: {
        auto* spin = static_cast<QSpinBox*>(w);
        auto& model = static_cast<SpinEdit&>(c);
        // The range goes first because setValue clips to it: when 0 to 10 grows to 0 to 100, a
        // value of 50 set too early would end as 10. A maximum below the minimum is raised to it,
        // so 5 and 0 give the range 5 to 5.
        spin->setRange(model.MinValue, std::max(model.MinValue, model.MaxValue));
        if (spin->value() != model.Value) spin->setValue(model.Value);
        break;
    }
    case ControlKind::GroupBox: {
        auto* group = static_cast<QGroupBox*>(w);
        if (group->title() != caption) group->setTitle(caption);
        break;
    }
    case ControlKind::ScrollBox: {
        auto* area = static_cast<QScrollArea*>(w);
        int width = 0, height = 0;
        // The content reaches to the farthest right and bottom edge: children at Left 10 with
        // Width 100 and at Left 200 with Width 50 need a width of 250.
        for (Control* child : c.Children()) {
            width = std::max(width, child->Left + child->Width);
            height = std::max(height, child->Top + child->Height);
        }
        if (area->widget()->size() != QSize(width, height)) area->widget()->resize(width, height);
        auto& model = static_cast<ScrollBox&>(c);
        // A scroll bar clips its value to its range, which follows the content's size, so the
        // positions are set after the resize.
        area->horizontalScrollBar()->setValue(model.ScrollX);
        area->verticalScrollBar()->setValue(model.ScrollY);
        break;
    }
    case ControlKind::TabControl: {
        auto* tabs = static_cast<TabWidget*>(w);
        auto& model = static_cast<TabControl&>(c);
        QTabBar* bar = tabs->bar;
        // Surplus tabs go from the end, then the rest are renamed in place or added. With A and X
        // shown and A, B, C in the model, X becomes B and C is added.
        while (bar->count() > static_cast<int>(model.Tabs.size()))
            bar->removeTab(bar->count() - 1);
        for (std::size_t i = 0; i < model.Tabs.size(); ++i) {
            QString text = ToQt(model.Tabs[i]);
            if (static_cast<int>(i) >= bar->count())
                bar->addTab(text);
            else if (bar->tabText(static_cast<int>(i)) != text)
                bar->setTabText(static_cast<int>(i), text);
            bar->setTabTextColor(static_cast<int>(i), ToQColor(model.Font.Color));
        }
        if (bar->currentIndex() != model.TabIndex && model.TabIndex < bar->count()) {
            // The blocker at the top covers the container only, so the bar needs one of its own.
            // An index past the last tab is ignored.
            QSignalBlocker barBlocker(bar);
            bar->setCurrentIndex(model.TabIndex);
        }
        break;
    }
    default:
        break;
    }
    // isVisible is false for as long as the window itself is hidden, so it cannot be compared with
    // the model. isVisibleTo tells whether the widget would show along with its parent.
    if (w->isVisibleTo(w->parentWidget()) != c.Visible) w->setVisible(c.Visible);
}

void FormView::SyncMenu(MenuItem& item) {
    for (MenuItem* child : item.Items()) {
        auto it = actions_.find(child);
        MenuState state{child->Caption, child->Enabled, child->Visible, child->Checked};
        auto seen = shownMenus_.find(child);
        if (seen != shownMenus_.end() && seen->second == state) {
            // An unchanged item is still descended into, since an entry of its submenu can change
            // on its own.
            SyncMenu(*child);
            continue;
        }
        shownMenus_.insert_or_assign(child, std::move(state));
        if (it != actions_.end() && it->second) {
            QAction* action = it->second;
            if (!child->IsSeparator()) {
                QString caption = MenuText(child->Caption);
                if (action->text() != caption) action->setText(caption);
                action->setEnabled(child->Enabled);
                if (child->Checked != action->isChecked()) {
                    // An action becomes checkable the first time it has to show a check and stays
                    // so. From then on Qt toggles it at a click, which is why FillMenu erases its
                    // remembered state.
                    action->setCheckable(true);
                    action->setChecked(child->Checked);
                }
            }
            action->setVisible(child->Visible);
        }
        SyncMenu(*child);
    }
}

// The client size is ClientWidth x ClientHeight, unless Width or Height
// says otherwise: they count the window's frame, as the toolkit does. Left
// and Top place the frame; both 0 leave the place to the window system.
void FormView::SyncGeometry() {
    const Form& f = form_;
    QWidget* w = window_;
    FormGeometry g{f.Left,
                   f.Top,
                   f.Width,
                   f.Height,
                   f.ClientWidth,
                   f.ClientHeight,
                   w->frameGeometry().width() - w->width(),
                   w->frameGeometry().height() - w->height()};
    // The comparison covers the model's values and the frame, not the window's current size. A
    // size the user gave a sizeable dialog therefore stays until the form's geometry or the frame
    // changes.
    if (shownGeometry_ == g) return;
    shownGeometry_ = g;
    // With Width 400, ClientWidth 300 and a frame of 8 the client becomes 392 wide. With Width 0,
    // or equal to ClientWidth, it is 300 or that common value, and the frame is not subtracted.
    const int width =
        g.width > 0 && g.width != g.clientWidth ? g.width - g.frameWidth : g.clientWidth;
    const int height =
        g.height > 0 && g.height != g.clientHeight ? g.height - g.frameHeight : g.clientHeight;
    const QSize size(std::max(width, 120), std::max(height, 60));
    // A fixed size sets the minimum and the maximum alike, so the user cannot drag the borders of
    // such a form.
    if (f.Border != BorderStyle::Sizeable)
        w->setFixedSize(size);
    else if (w->size() != size)
        w->resize(size);
    if ((g.left != 0 || g.top != 0) && w->pos() != QPoint(g.left, g.top)) w->move(g.left, g.top);
}

void FormView::Sync() {
    if (!window_) return;
    if (!mainWindow_) SyncGeometry(); // the main window's size is the user's
    QString caption = ToQt(form_.Caption);
    if (window_->windowTitle() != caption) window_->setWindowTitle(caption);
    for (auto& [control, widget] : widgets_) {
        if (!widget) continue;
        // Drawn pixels are not part of ControlState, so pictures are refreshed at each Sync,
        // before an equal state can skip the control.
        if (control->Kind() == ControlKind::Image)
            static_cast<ImageWidget*>(widget.data())->Refresh();
        ControlState state = StateOf(*control);
        auto seen = shown_.find(control);
        if (seen != shown_.end() && seen->second == state) continue;
        SyncControl(*control, widget);
        shown_.insert_or_assign(control, std::move(state));
    }
    if (form_.MainMenu) SyncMenu(*form_.MainMenu);
}

} // namespace quorvel
