/*
 * Holds the state of a window and leaves the displaying to the host. Showing, hiding and ending a
 * modal loop go through services_.host, while the form keeps the flags and the result. Controls,
 * menu items and popups are owned in lists and looked up by name.
 */
#include "platform/form.h"

namespace quorvel {

Form::Form(Services& services, std::string name)
    : Control(this, std::move(name), nullptr, ControlKind::Form), services_(services) {
    Visible = false;
    services_.app.Register(*this);
}

int Form::ShowModal() {
    return services_.host.RunModal(*this);
}

void Form::Show() {
    // The flags change before the host is called, so whatever runs from there already sees the
    // form as showing.
    Visible = true;
    showing_ = true;
    services_.host.ShowForm(*this);
}

void Form::Hide() {
    Visible = false;
    showing_ = false;
    services_.host.HideForm(*this);
}

void Form::Close() {
    if (modal_) {
        // A result set before the call is kept. CloseQuery is not asked on this path, only for a
        // form shown without a modal loop.
        if (ModalResult == 0) ModalResult = 2;
        services_.host.EndModal(*this);
        return;
    }
    if (!CloseQuery()) return;
    Hide();
}

MenuItem& Form::AddMenu(std::string name, std::string caption, MenuItem* parent) {
    // The form owns every item in one flat list, whatever its depth in the menu; the parent is
    // only handed a reference. The item is held by pointer, so that reference stays valid as the
    // list grows.
    menuItems_.push_back(std::make_unique<MenuItem>(std::move(name), std::move(caption)));
    MenuItem& item = *menuItems_.back();
    if (parent) parent->Add(item);
    return item;
}

PopupMenu& Form::AddPopup(std::string name) {
    popups_.push_back(std::make_unique<PopupMenu>(std::move(name)));
    return *popups_.back();
}

Control* Form::FindControl(const std::string& name) const {
    for (const auto& control : controls_)
        if (control->Name() == name) return control.get();
    return nullptr;
}

MenuItem* Form::FindMenuItem(const std::string& name) const {
    // The flat list also covers nested items; popup roots live inside their menus and need the
    // second search.
    for (const auto& item : menuItems_)
        if (item->Name() == name) return item.get();
    for (const auto& popup : popups_)
        if (popup->Root.Name() == name) return &popup->Root;
    return nullptr;
}

} // namespace quorvel
