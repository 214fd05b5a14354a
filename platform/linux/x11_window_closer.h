#pragma once
// Closing another program's window on the X11 display.
#include <string>

namespace quorvel {

// Asks the first top-level window whose title is exactly this UTF-8 text to
// close: through the window manager (EWMH _NET_CLOSE_WINDOW) when it offers
// that, otherwise with the window's own WM_DELETE_WINDOW protocol. False when
// there is no display or no such window.
bool RequestWindowClose(const std::string& utf8Title);

} // namespace quorvel
