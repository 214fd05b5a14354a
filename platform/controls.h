#pragma once
// The control model: plain holders of the properties the windows use, with
// the event semantics of the window toolkit, kept here once for every form:
// - setting a check box or radio button from code runs its click reaction
//   when the state changes, and nothing when it already has that state;
// - checking a radio button clears the other radio buttons of its container;
// - selecting a list item from code runs nothing; emptying a list also
//   empties the text it shows;
// - a group of speed buttons keeps exactly one down.
// The views (Qt, or the headless host of the tests) read and write these
// objects and call the User* functions for what a user does.
#include <functional>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/line_buffer.h"

namespace quorvel {

class Form;
class PopupMenu;

enum class ControlKind {
    Form,
    Label,
    Button,
    SpeedButton,
    Edit,
    Memo,
    LineStore,
    CheckBox,
    RadioButton,
    ComboBox,
    ListBox,
    SpinEdit,
    GroupBox,
    Panel,
    ScrollBox,
    Image,
    TabControl,
    Timer,
    FileDialog,
    PrintDialog,
};

enum class MouseButton { Left, Right, Middle };

// The mouse cursor shown over a control.
enum class CursorShape { Default, HandPoint };

class Control {
  public:
    Control(Form* owner, std::string name, Control* parent, ControlKind kind);
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const std::string& Name() const { return name_; }
    ControlKind Kind() const { return kind_; }
    Form* Owner() const { return owner_; }
    Control* Parent() const { return parent_; }
    const std::vector<Control*>& Children() const { return children_; }

    void SetBounds(int left, int top, int width, int height);

    int Left = 0, Top = 0, Width = 0, Height = 0;
    bool Visible = true;
    bool Enabled = true;
    std::string Caption; // also the Text of edit-like controls
    std::string Hint;
    bool ShowHint = true; // the hint pops up over the control
    CursorShape Cursor = CursorShape::Default;
    TFont Font;
    TColor ColorValue = clSilver;
    bool ParentColor = true;
    int Tag = 0;

    std::function<void()> OnClick;

    // A user's click: runs the reaction when the control is enabled.
    virtual void UserClick();

  private:
    Form* owner_;
    std::string name_;
    Control* parent_;
    ControlKind kind_;
    std::vector<Control*> children_;
};

class Label : public Control {
  public:
    Label(Form* o, std::string n, Control* p) : Control(o, std::move(n), p, ControlKind::Label) {}
    bool Transparent = true;
    bool AutoSize = true;
    bool HandCursor = false; // a link: the pointing hand over it
};

class Button : public Control {
  public:
    Button(Form* o, std::string n, Control* p) : Control(o, std::move(n), p, ControlKind::Button) {}
    // A button that closes its modal form with this result (0: none).
    int ModalResult = 0;
    // The view presses the default button on Enter and the cancel button on Escape.
    bool Default = false;
    bool Cancel = false;
    TCanvas Glyph; // picture drawn on the button, empty when none
    void UserClick() override;
};

class SpeedButton : public Control {
  public:
    SpeedButton(Form* o, std::string n, Control* p)
        : Control(o, std::move(n), p, ControlKind::SpeedButton) {}
    int GroupIndex = 0;
    bool AllowAllUp = false;
    bool Flat = false;
    TCanvas Glyph;
    bool Down() const { return down_; }
    // Pressing one button of a group releases the others of the group.
    void SetDown(bool down);
    void UserClick() override;

  private:
    bool down_ = false;
};

class Edit : public Control {
  public:
    Edit(Form* o, std::string n, Control* p) : Control(o, std::move(n), p, ControlKind::Edit) {}
    std::string& Text = Caption;
    int MaxLength = 0; // 0: no limit
    bool ReadOnly = false;
    bool UpperCase = false; // letters become capitals as they are typed
    std::function<void()> OnChange;
    // A user's typing: the length limit and the capitals apply; a disabled
    // or read-only box takes none.
    void UserSetText(std::string text);
};

// Typed text as a box with these limits takes it.
std::string TypedText(std::string text, int maxLength, bool upperCase);

// A visible multi-line text, or (LineStore) a hidden list of lines.
class Memo : public Control {
  public:
    Memo(Form* o, std::string n, Control* p, ControlKind kind = ControlKind::Memo)
        : Control(o, std::move(n), p, kind) {}
    LineBuffer Lines;
    bool ReadOnly = false;
    bool WordWrap = false;
    // Limits of what a user may type (0: none). Lines past MaxLines may
    // exist only while they are empty.
    int MaxLines = 0;
    int MaxLineLength = 0;
    enum class Limit { Lines, LineLength };
    // Told when a user's typing was refused because it broke a limit.
    std::function<void(Limit)> OnLimitRefused;
    // A user's typing: the whole text, line by line. Text that breaks a
    // limit is refused as a whole (the memo keeps what it held) and
    // OnLimitRefused runs; nothing is cut. Returns whether it was taken.
    bool UserSetLines(std::vector<std::string> lines);
};

class CheckBox : public Control {
  public:
    CheckBox(Form* o, std::string n, Control* p)
        : Control(o, std::move(n), p, ControlKind::CheckBox) {}
    bool Checked() const { return checked_; }
    void SetChecked(bool checked);
    void UserClick() override;

  private:
    bool checked_ = false;
};

class RadioButton : public Control {
  public:
    RadioButton(Form* o, std::string n, Control* p)
        : Control(o, std::move(n), p, ControlKind::RadioButton) {}
    bool Checked() const { return checked_; }
    // Checking clears the other radio buttons of the same container.
    void SetChecked(bool checked);
    void UserClick() override;

  private:
    bool checked_ = false;
};

class ComboBox : public Control {
  public:
    ComboBox(Form* o, std::string n, Control* p, ControlKind kind = ControlKind::ComboBox)
        : Control(o, std::move(n), p, kind) {}
    std::string& Text = Caption;
    bool Editable = true; // a drop-down whose text can be typed
    int DropDownCount = 8;
    int MaxLength = 0;      // of typed text; 0: no limit
    bool UpperCase = false; // letters become capitals as they are typed

    const std::vector<std::string>& Items() const { return items_; }
    int ItemIndex() const { return itemIndex_; }
    // Selecting from code runs nothing; -1 selects nothing.
    void SetItemIndex(int index);
    void AddItem(std::string item);
    void SetItems(std::vector<std::string> items);
    void ClearItems(); // also empties the text
    // Text set from code: runs nothing, selects the item of that text if any.
    void SetText(std::string text);
    int IndexOf(const std::string& item) const;

    std::function<void()> OnChange;
    // A user's choice of an item runs OnClick, then OnChange.
    void UserSelect(int index);
    void UserSetText(std::string text);

  private:
    std::vector<std::string> items_;
    int itemIndex_ = -1;
};

class ListBox : public ComboBox {
  public:
    ListBox(Form* o, std::string n, Control* p)
        : ComboBox(o, std::move(n), p, ControlKind::ListBox) {}
};

class SpinEdit : public Control {
  public:
    SpinEdit(Form* o, std::string n, Control* p)
        : Control(o, std::move(n), p, ControlKind::SpinEdit) {}
    int Value = 0, MinValue = 0, MaxValue = 100;
    int Increment = 1; // the step of the arrows
    std::function<void()> OnChange;
    void UserSetValue(int value);
};

class GroupBox : public Control {
  public:
    GroupBox(Form* o, std::string n, Control* p)
        : Control(o, std::move(n), p, ControlKind::GroupBox) {}
};

class Panel : public Control {
  public:
    Panel(Form* o, std::string n, Control* p) : Control(o, std::move(n), p, ControlKind::Panel) {}
};

class ScrollBox : public Control {
  public:
    ScrollBox(Form* o, std::string n, Control* p)
        : Control(o, std::move(n), p, ControlKind::ScrollBox) {}
    int ScrollX = 0, ScrollY = 0;
};

class Image : public Control {
  public:
    Image(Form* o, std::string n, Control* p) : Control(o, std::move(n), p, ControlKind::Image) {}
    TCanvas Canvas;
    bool Stretch = false;
    PopupMenu* Popup = nullptr;
    std::function<void(MouseButton, int x, int y)> OnMouseDown;
    std::function<void(MouseButton, int x, int y)> OnMouseUp;
    // leftHeld: the left button is down while the mouse moves.
    std::function<void(bool leftHeld, int x, int y)> OnMouseMove;
    // A user's press and release at (x, y): every button runs the press and
    // the release handlers; the release of a left press runs the click first
    // when it comes within the picture, and the release of the right button
    // opens the popup menu after the release handler (no click).
    void UserPress(MouseButton button, int x, int y);
    void UserRelease(MouseButton button, int x, int y);
    void UserMove(int x, int y);
    bool LeftHeld() const { return leftHeld_; }

  private:
    bool leftHeld_ = false;
};

class TabControl : public Control {
  public:
    TabControl(Form* o, std::string n, Control* p)
        : Control(o, std::move(n), p, ControlKind::TabControl) {}
    std::vector<std::string> Tabs;
    int TabIndex = -1;
    std::function<void()> OnChange;
    const std::string& SelectedCaption() const;
    void UserSelect(int index);
};

class Timer : public Control {
  public:
    Timer(Form* o, std::string n, Control* p) : Control(o, std::move(n), p, ControlKind::Timer) {}
    int Interval = 1000; // ms
    std::function<void()> OnTimer;
    void Fire() {
        if (Enabled && OnTimer) OnTimer();
    }
};

class FileDialog : public Control {
  public:
    FileDialog(Form* o, std::string n, Control* p, bool save)
        : Control(o, std::move(n), p, ControlKind::FileDialog), Save(save) {}
    const bool Save;
    std::string Filter;
    std::string FileName;
    std::string Title;
    bool HideReadOnly = false;
    bool EnableSizing = false;
    bool NoChangeDir = false;
    std::string InitialDir;        // where the dialog opens when FileName names no folder
    std::string UnsavableNameText; // in the interface language
    // Shows the dialog; true with FileName set to the choice.
    bool Execute();
};

class PrintDialog : public Control {
  public:
    PrintDialog(Form* o, std::string n, Control* p)
        : Control(o, std::move(n), p, ControlKind::PrintDialog) {}
    bool AllowPageNumbers = false;
    int MinPage = 0, MaxPage = 0;
    int Copies = 1;
    // Shows the dialog; true when a printer was chosen.
    bool Execute();
};

// Menu items are kept apart from controls: they have no geometry.
class MenuItem {
  public:
    MenuItem(std::string name, std::string caption)
        : Caption(std::move(caption)), name_(std::move(name)) {}
    MenuItem(const MenuItem&) = delete;
    MenuItem& operator=(const MenuItem&) = delete;

    const std::string& Name() const { return name_; }
    std::string Caption;
    std::string ShortCut; // "Ctrl+S", "Del", ...
    bool Enabled = true;
    bool Visible = true;
    bool Checked = false;
    bool IsSeparator() const { return Caption == "-"; }
    std::function<void()> OnClick;

    MenuItem& Add(MenuItem& child);
    const std::vector<MenuItem*>& Items() const { return items_; }
    MenuItem* Parent() const { return parent_; }
    // A user's choice: runs the reaction when the item and its menus are enabled.
    void UserClick();

  private:
    std::string name_;
    std::vector<MenuItem*> items_;
    MenuItem* parent_ = nullptr;
};

class PopupMenu {
  public:
    explicit PopupMenu(std::string name) : Root(name, ""), name_(std::move(name)) {}
    MenuItem Root;
    const std::string& Name() const { return name_; }
    // Set by the view: shows the menu at a point of an image.
    std::function<void(Image&, int x, int y)> OnPopup;

  private:
    std::string name_;
};

} // namespace quorvel
