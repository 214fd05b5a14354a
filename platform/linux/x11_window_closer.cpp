/*
 * Finds a window by its title and asks it to close, over an XCB connection that lives for one
 * request. RequestWindowClose opens the display, goes through the top-level windows in order and
 * stops at the first match. The request then goes through the window manager or straight to the
 * window, depending on what the manager says it supports. Display owns the connection and the
 * atoms, so they are released on whichever path the function returns.
 */
#include "platform/linux/x11_window_closer.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>
#include <xcb/xcb.h>
#include <xcb/xcb_ewmh.h>

namespace quorvel {
namespace {

// The atoms are wiped before the connection goes, and only if they were loaded. A copy would
// release both a second time, so it is passed by reference.
struct Display {
    xcb_connection_t* connection = nullptr;
    int screen = 0;
    xcb_ewmh_connection_t ewmh{};
    bool atoms = false;
    ~Display() {
        if (atoms) xcb_ewmh_connection_wipe(&ewmh);
        if (connection) xcb_disconnect(connection);
    }
};

bool Open(Display& d) {
    const char* name = std::getenv("DISPLAY");
    if (!name || !*name) return false;
    d.connection = xcb_connect(nullptr, &d.screen);
    // xcb_connect returns a connection object even when it fails, and that object must be
    // disconnected too; the destructor of Display does it.
    if (xcb_connection_has_error(d.connection)) return false;
    xcb_intern_atom_cookie_t* cookies = xcb_ewmh_init_atoms(d.connection, &d.ewmh);
    d.atoms = xcb_ewmh_init_atoms_replies(&d.ewmh, cookies, nullptr) != 0;
    return d.atoms;
}

// Usable only after Open has succeeded, since the screens are filled in together with the atoms.
xcb_window_t Root(const Display& d) {
    return d.ewmh.screens[d.screen]->root;
}

// The windows the window manager lists; without one, the root's children.
std::vector<xcb_window_t> TopLevelWindows(Display& d) {
    std::vector<xcb_window_t> windows;
    xcb_ewmh_get_windows_reply_t list{};
    if (xcb_ewmh_get_client_list_reply(&d.ewmh, xcb_ewmh_get_client_list(&d.ewmh, d.screen), &list,
                                       nullptr)) {
        // The list points into the reply, so it is copied before the reply is wiped.
        windows.assign(list.windows, list.windows + list.windows_len);
        xcb_ewmh_get_windows_reply_wipe(&list);
    }
    if (!windows.empty()) return windows;
    std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)> tree(
        xcb_query_tree_reply(d.connection, xcb_query_tree(d.connection, Root(d)), nullptr),
        &std::free);
    if (!tree) return windows;
    xcb_window_t* children = xcb_query_tree_children(tree.get());
    windows.assign(children, children + xcb_query_tree_children_length(tree.get()));
    return windows;
}

// Prefers the UTF-8 _NET_WM_NAME and falls back to the older WM_NAME, whose bytes are returned as
// they are. The length 1024 counts 32-bit units, so at most 4096 bytes are read.
std::string Title(Display& d, xcb_window_t window) {
    xcb_ewmh_get_utf8_strings_reply_t name{};
    if (xcb_ewmh_get_wm_name_reply(&d.ewmh, xcb_ewmh_get_wm_name(&d.ewmh, window), &name,
                                   nullptr)) {
        std::string title(name.strings, name.strings_len);
        xcb_ewmh_get_utf8_strings_reply_wipe(&name);
        return title;
    }
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(d.connection,
                               xcb_get_property(d.connection, 0, window, XCB_ATOM_WM_NAME,
                                                XCB_GET_PROPERTY_TYPE_ANY, 0, 1024),
                               nullptr),
        &std::free);
    if (!reply) return {};
    const char* bytes = static_cast<const char*>(xcb_get_property_value(reply.get()));
    return std::string(bytes, xcb_get_property_value_length(reply.get()));
}

// Looks for _NET_CLOSE_WINDOW in the list of supported atoms on the root window. Without such a
// list the answer is false, and the window is addressed directly.
bool ManagerCloses(Display& d) {
    xcb_ewmh_get_atoms_reply_t supported{};
    if (!xcb_ewmh_get_supported_reply(&d.ewmh, xcb_ewmh_get_supported(&d.ewmh, d.screen),
                                      &supported, nullptr))
        return false;
    bool found = false;
    for (std::uint32_t i = 0; i < supported.atoms_len; ++i)
        found = found || supported.atoms[i] == d.ewmh._NET_CLOSE_WINDOW;
    xcb_ewmh_get_atoms_reply_wipe(&supported);
    return found;
}

xcb_atom_t Atom(Display& d, const char* name) {
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(
            d.connection,
            xcb_intern_atom(d.connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
            nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// What a window manager does on _NET_CLOSE_WINDOW, for a display without one.
void SendDeleteWindow(Display& d, xcb_window_t window) {
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = Atom(d, "WM_PROTOCOLS");
    event.data.data32[0] = Atom(d, "WM_DELETE_WINDOW");
    event.data.data32[1] = XCB_CURRENT_TIME;
    // With an empty event mask the server delivers the event to the client that created the
    // window.
    xcb_send_event(d.connection, 0, window, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&event));
}

} // namespace

bool RequestWindowClose(const std::string& utf8Title) {
    Display d;
    if (!Open(d)) return false;
    for (xcb_window_t window : TopLevelWindows(d)) {
        if (Title(d, window) != utf8Title) continue;
        if (ManagerCloses(d))
            xcb_ewmh_request_close_window(&d.ewmh, d.screen, window, XCB_CURRENT_TIME,
                                          XCB_EWMH_CLIENT_SOURCE_TYPE_NORMAL);
        else
            SendDeleteWindow(d, window);
        // A round trip, so that the request has reached the server before
        // the connection closes.
        std::free(
            xcb_get_input_focus_reply(d.connection, xcb_get_input_focus(d.connection), nullptr));
        // True means that the request was sent; the other program may still ask its user or stay
        // open.
        return true;
    }
    return false;
}

} // namespace quorvel
