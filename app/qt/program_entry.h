#pragma once
// The whole program behind main(): the window toolkit, the outside services,
// every window in its order, and the event loop. A caller may look at the
// windows once they all exist, just before the main window is shown (the
// start-up timing probe watches the first paint from there).
#include <functional>

namespace quorvel {

class AppWindows;

int RunProgram(int argc, char** argv, const std::function<void(AppWindows&)>& beforeShow = {});

} // namespace quorvel
