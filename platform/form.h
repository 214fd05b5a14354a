#pragma once
// A window of the program: it owns its controls and menus, named as the
// window's handlers know them, and is shown modally or not by the host.
#include <memory>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/services.h"

namespace quorvel {

enum class BorderStyle { Sizeable, Dialog, Single, None };
enum class FormPosition { Designed, ScreenCenter };
enum class WindowState { Normal, Maximized };

class Form : public Control {
  public:
    Form(Services& services, std::string name);

    Services& services() const { return services_; }

    int ClientWidth = 0, ClientHeight = 0;
    BorderStyle Border = BorderStyle::Sizeable;
    FormPosition Position = FormPosition::Designed;
    WindowState State = WindowState::Normal;
    MenuItem* MainMenu = nullptr;
    TCanvas Icon; // the window's icon, empty for none
    int ModalResult = 0;

    // 1 for OK, 2 for Cancel; every timer keeps ticking while it is shown.
    int ShowModal();
    void Show();
    void Hide();
    // Closes the form; a modal form without a result returns 2.
    void Close();
    bool Showing() const { return showing_; }
    bool InModalLoop() const { return modal_; }
    bool IsActiveWindow() const { return services_.host.IsActiveForm(*this); }

    // The form's reactions to being shown and asked to close; the host calls
    // them. CloseQuery returns false to keep the form open.
    virtual void Activate() {}
    // When a modal form stops being the active window at the end of its loop.
    virtual void Deactivate() {}
    virtual bool CloseQuery() { return true; }
    // After the window's size changed (Width and Height hold the new size).
    virtual void Resized() {}

    template <class T, class... Args> T& Add(std::string name, Control* parent, Args&&... args) {
        auto control = std::make_unique<T>(this, std::move(name), parent ? parent : this,
                                           std::forward<Args>(args)...);
        T& ref = *control;
        controls_.push_back(std::move(control));
        return ref;
    }
    MenuItem& AddMenu(std::string name, std::string caption, MenuItem* parent);
    PopupMenu& AddPopup(std::string name);

    Control* FindControl(const std::string& name) const;
    MenuItem* FindMenuItem(const std::string& name) const;
    const std::vector<std::unique_ptr<Control>>& Controls() const { return controls_; }
    const std::vector<std::unique_ptr<MenuItem>>& MenuItems() const { return menuItems_; }
    const std::vector<std::unique_ptr<PopupMenu>>& PopupMenus() const { return popups_; }

    // Called by the host around a modal loop.
    void BeginModal() {
        modal_ = true;
        showing_ = true;
        ModalResult = 0;
    }
    void EndModal() {
        modal_ = false;
        showing_ = false;
    }
    void SetShowing(bool showing) { showing_ = showing; }

  private:
    Services& services_;
    std::vector<std::unique_ptr<Control>> controls_;
    std::vector<std::unique_ptr<MenuItem>> menuItems_;
    std::vector<std::unique_ptr<PopupMenu>> popups_;
    bool showing_ = false;
    bool modal_ = false;
};

} // namespace quorvel
