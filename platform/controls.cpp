/*
 * Holds the behaviour of the dialog controls: what a user's click, typing or choice does to their
 * state and which handlers then run. The User... methods stand for the user's actions and mostly
 * refuse them on a disabled control, while the Set... methods are for the program and do not look
 * at Enabled. State is changed before the handlers run, so a handler reads the new values. Groups
 * of buttons work through the parent's list of children, and the file and print dialogs pass their
 * request to the services of the owning form.
 */
#include "platform/controls.h"

#include "platform/form.h"

namespace quorvel {

Control::Control(Form* owner, std::string name, Control* parent, ControlKind kind)
    : owner_(owner), name_(std::move(name)), parent_(parent), kind_(kind) {
    // The parent keeps a plain pointer to the child. A control given itself as parent becomes one
    // without a parent, which keeps it out of its own child list.
    if (parent_ && parent_ != this)
        parent_->children_.push_back(this);
    else
        parent_ = nullptr;
}

void Control::SetBounds(int left, int top, int width, int height) {
    Left = left;
    Top = top;
    Width = width;
    Height = height;
}

void Control::UserClick() {
    if (Enabled && OnClick) OnClick();
}

void Button::UserClick() {
    if (!Enabled) return;
    // The handler runs first, so it can still change ModalResult, even to 0 to keep the form open.
    // The result is handed to the form before Close.
    if (OnClick) OnClick();
    Form* form = Owner();
    if (ModalResult != 0 && form && form->InModalLoop()) {
        form->ModalResult = ModalResult;
        form->Close();
    }
}

void SpeedButton::SetDown(bool down) {
    if (down == down_) return;
    if (!down && GroupIndex != 0 && !AllowAllUp) return; // a group always keeps one button down
    down_ = down;
    if (down && GroupIndex != 0 && Parent()) {
        for (Control* sibling : Parent()->Children()) {
            if (sibling == this || sibling->Kind() != ControlKind::SpeedButton) continue;
            auto* other = static_cast<SpeedButton*>(sibling);
            // The field is written directly, as SetDown(false) would be refused in a group that
            // must keep a button down.
            if (other->GroupIndex == GroupIndex) other->down_ = false;
        }
    }
}

void SpeedButton::UserClick() {
    if (!Enabled) return;
    // Without AllowAllUp a click on the button that is down leaves it down, yet OnClick still
    // runs.
    if (GroupIndex != 0) SetDown(AllowAllUp ? !down_ : true);
    if (OnClick) OnClick();
}

std::string TypedText(std::string text, int maxLength, bool upperCase) {
    // A maximum of 0 means no limit. The length counts bytes, and only a to z are raised, so
    // accented letters stay as typed.
    if (maxLength > 0 && static_cast<int>(text.size()) > maxLength)
        text.resize(static_cast<std::size_t>(maxLength));
    if (upperCase)
        for (char& c : text)
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

void Edit::UserSetText(std::string text) {
    if (!Enabled || ReadOnly) return;
    text = TypedText(std::move(text), MaxLength, UpperCase);
    if (text == Text) return;
    Text = std::move(text);
    if (OnChange) OnChange();
}

bool Memo::UserSetLines(std::vector<std::string> lines) {
    if (!Enabled || ReadOnly) return false;
    auto refuse = [this](Limit limit) {
        if (OnLimitRefused) OnLimitRefused(limit);
        return false;
    };
    // Every line is tested before any is stored, so a refused text leaves the memo as it was.
    // Empty lines past the limit pass: with MaxLines 3, five lines are accepted if the last two
    // are empty.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (MaxLineLength > 0 && static_cast<int>(lines[i].size()) > MaxLineLength)
            return refuse(Limit::LineLength);
        if (MaxLines > 0 && static_cast<int>(i) >= MaxLines && !lines[i].empty())
            return refuse(Limit::Lines);
    }
    Lines.Assign(std::move(lines));
    return true;
}

void CheckBox::SetChecked(bool checked) {
    if (checked == checked_) return;
    checked_ = checked;
    if (OnClick) OnClick();
}

void CheckBox::UserClick() {
    if (Enabled) SetChecked(!checked_);
}

void RadioButton::SetChecked(bool checked) {
    if (checked == checked_) return;
    checked_ = checked;
    if (checked && Parent()) {
        // The siblings are cleared without their OnClick, and before this button's own handler,
        // which thus finds one button checked.
        for (Control* sibling : Parent()->Children())
            if (sibling != this && sibling->Kind() == ControlKind::RadioButton)
                static_cast<RadioButton*>(sibling)->checked_ = false;
    }
    if (checked && OnClick) OnClick();
}

void RadioButton::UserClick() {
    if (!Enabled) return;
    // SetChecked would return at once here, so the click on a checked button is reported directly.
    if (checked_) {
        if (OnClick) OnClick();
        return;
    }
    SetChecked(true);
}

void ComboBox::SetItemIndex(int index) {
    if (index < 0 || index >= static_cast<int>(items_.size())) {
        itemIndex_ = -1;
        // An editable box keeps its typed text for an index past the end; a negative index clears
        // it in both kinds.
        if (!Editable || index < 0) Text.clear();
        return;
    }
    itemIndex_ = index;
    Text = items_[static_cast<std::size_t>(index)];
}

void ComboBox::AddItem(std::string item) {
    items_.push_back(std::move(item));
}

void ComboBox::SetItems(std::vector<std::string> items) {
    items_ = std::move(items);
    // An index still in range is kept, though it may now stand for another item; Text is not
    // touched.
    if (itemIndex_ >= static_cast<int>(items_.size())) itemIndex_ = -1;
}

void ComboBox::ClearItems() {
    items_.clear();
    itemIndex_ = -1;
    Text.clear();
}

int ComboBox::IndexOf(const std::string& item) const {
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (items_[i] == item) return static_cast<int>(i);
    return -1;
}

void ComboBox::UserSelect(int index) {
    if (!Enabled) return;
    SetItemIndex(index);
    if (OnClick) OnClick();
    if (OnChange) OnChange();
}

void ComboBox::SetText(std::string text) {
    Text = std::move(text);
    // Gives the first of equal items, or -1 for a text that is not in the list.
    itemIndex_ = IndexOf(Text);
}

void ComboBox::UserSetText(std::string text) {
    if (!Enabled) return;
    text = TypedText(std::move(text), MaxLength, UpperCase);
    if (text == Text) return;
    Text = std::move(text);
    itemIndex_ = IndexOf(Text);
    if (OnChange) OnChange();
}

void SpinEdit::UserSetValue(int value) {
    if (value < MinValue) value = MinValue;
    // The upper limit counts only when it is above the lower one: with both 0, a value of 500
    // stays 500.
    if (MaxValue > MinValue && value > MaxValue) value = MaxValue;
    if (value == Value) return;
    Value = value;
    if (OnChange) OnChange();
}

void Image::UserPress(MouseButton button, int x, int y) {
    if (!Enabled) return;
    if (button == MouseButton::Left) leftHeld_ = true;
    if (OnMouseDown) OnMouseDown(button, x, y);
}

void Image::UserRelease(MouseButton button, int x, int y) {
    // A click is a left press and release on the picture.
    bool click =
        button == MouseButton::Left && leftHeld_ && x >= 0 && y >= 0 && x < Width && y < Height;
    // Let go before the Enabled test, so an image disabled during a press does not stay held.
    if (button == MouseButton::Left) leftHeld_ = false;
    if (!Enabled) return;
    // On a release the click comes first, then OnMouseUp, then the popup for the right button.
    if (click && OnClick) OnClick();
    if (OnMouseUp) OnMouseUp(button, x, y);
    if (button == MouseButton::Right && Popup && Popup->OnPopup) Popup->OnPopup(*this, x, y);
}

void Image::UserMove(int x, int y) {
    if (Enabled && OnMouseMove) OnMouseMove(leftHeld_, x, y);
}

const std::string& TabControl::SelectedCaption() const {
    // Static, so that the returned reference stays valid after the call.
    static const std::string empty;
    if (TabIndex < 0 || TabIndex >= static_cast<int>(Tabs.size())) return empty;
    return Tabs[static_cast<std::size_t>(TabIndex)];
}

void TabControl::UserSelect(int index) {
    if (!Enabled || index == TabIndex) return;
    TabIndex = index;
    if (OnChange) OnChange();
}

bool FileDialog::Execute() {
    FileDialogRequest request;
    request.Save = Save;
    request.Title = Title;
    request.Filter = Filter;
    request.FileName = FileName;
    request.InitialFolder = InitialDir;
    request.ChangeCurrentFolder = !NoChangeDir;
    request.UnsavableNameText = UnsavableNameText;
    auto choice = Owner()->services().dialogs.FileDialog(request);
    // A cancelled dialog leaves FileName unchanged.
    if (!choice) return false;
    FileName = *choice;
    return true;
}

bool PrintDialog::Execute() {
    return Owner()->services().printer.ChoosePrinter({AllowPageNumbers, MinPage, MaxPage, Copies});
}

MenuItem& MenuItem::Add(MenuItem& child) {
    child.parent_ = this;
    // The menu stores the address, so the child must outlive it.
    items_.push_back(&child);
    return child;
}

void MenuItem::UserClick() {
    // A disabled or hidden item anywhere above blocks the click too.
    for (MenuItem* item = this; item; item = item->parent_)
        if (!item->Enabled || !item->Visible) return;
    if (OnClick) OnClick();
}

} // namespace quorvel
