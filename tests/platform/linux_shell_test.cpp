// Starting, waiting for and closing other programs on Linux.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include "platform/linux/linux_shell.h"

namespace quorvel {
namespace {

// Sets an environment variable for one test and restores it after.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        const char* old = std::getenv(name);
        had_ = old != nullptr;
        if (had_) old_ = old;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~ScopedEnv() {
        if (had_)
            ::setenv(name_, old_.c_str(), 1);
        else
            ::unsetenv(name_);
    }

  private:
    const char* name_;
    bool had_ = false;
    std::string old_;
};

class LinuxShellTest : public ::testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/quorvel-shell-XXXXXX";
        folder = std::string(::mkdtemp(pattern)) + "/";
    }
    std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    void Script(const std::string& name, const std::string& body) {
        std::ofstream(folder + name) << "#!/bin/sh\n" << body;
        ::chmod((folder + name).c_str(), 0755);
    }
    std::string folder;
    LinuxShell shell;
    std::string error;
};

TEST_F(LinuxShellTest, ProgramRunsInItsWorkingFolderAndIsWaitedFor) {
    ::mkdir((folder + "work").c_str(), 0755);
    Script("tool", "sleep 0.3; pwd > where.txt; echo \"$1\" > arg.txt\n");
    ProcessId id = shell.StartProcess(folder + "tool", {"a b;c"}, folder + "work", error);
    ASSERT_NE(id, 0) << error;
    EXPECT_FALSE(shell.WaitForProcess(id, 0));
    EXPECT_TRUE(shell.WaitForProcess(id, 10000));
    EXPECT_EQ(Read(folder + "work/where.txt"), folder + "work\n");
    EXPECT_EQ(Read(folder + "work/arg.txt"), "a b;c\n");
    // Once collected it stays ended, and an unknown process counts as ended.
    EXPECT_TRUE(shell.WaitForProcess(id, 0));
    EXPECT_TRUE(shell.WaitForProcess(999999, 0));
}

TEST_F(LinuxShellTest, AFailedStartNamesTheProgramAndTheReason) {
    struct Case {
        std::string program, folder, reason;
    };
    Script("ok", "exit 0\n");
    Script("tool.exe", "exit 0\n");
    const Case cases[] = {
        {folder + "missing", "", "No such file or directory"},
        {"quorvel-no-such-program", "", "No such file or directory"},
        {folder + "ok", folder + "nowhere", "working folder"},
        {folder + "tool.exe", "", "wine is not installed"},
    };
    ScopedEnv path("PATH", folder.c_str()); // no wine in a folder of our own
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program);
        error.clear();
        EXPECT_EQ(shell.StartProcess(c.program, {}, c.folder, error), 0);
        EXPECT_NE(error.find(c.program), std::string::npos) << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

TEST_F(LinuxShellTest, WithoutADisplayNoWindowIsFound) {
    ScopedEnv display("DISPLAY", nullptr);
    EXPECT_FALSE(shell.CloseWindowByTitle("CodeVisionAVR"));
}

// Runs only on a display (a plain Xvfb without a window manager will do).
TEST_F(LinuxShellTest, TheWindowWithExactlyThatTitleIsAskedToClose) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    int screenNumber = 0;
    xcb_connection_t* c = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(c)) GTEST_SKIP() << "display not reachable";
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    auto atom = [c](const char* name) {
        xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(
            c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(strlen(name)), name), nullptr);
        xcb_atom_t a = r->atom;
        free(r);
        return a;
    };
    xcb_atom_t protocols = atom("WM_PROTOCOLS"), del = atom("WM_DELETE_WINDOW");
    auto window = [&](const std::string& title) {
        xcb_window_t w = xcb_generate_id(c);
        xcb_create_window(c, XCB_COPY_FROM_PARENT, w, screen->root, 0, 0, 50, 50, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                            static_cast<std::uint32_t>(title.size()), title.data());
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, protocols, XCB_ATOM_ATOM, 32, 1, &del);
        xcb_map_window(c, w);
        return w;
    };
    window("CodeVisionAVR - projet");
    xcb_window_t target = window("CodeVisionAVR");
    xcb_flush(c);
    EXPECT_FALSE(shell.CloseWindowByTitle("CodeVision"));
    ASSERT_TRUE(shell.CloseWindowByTitle("CodeVisionAVR"));
    bool asked = false;
    for (int i = 0; i < 200 && !asked; ++i) {
        while (xcb_generic_event_t* e = xcb_poll_for_event(c)) {
            if ((e->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
                auto* m = reinterpret_cast<xcb_client_message_event_t*>(e);
                asked = asked || (m->window == target && m->data.data32[0] == del);
            }
            free(e);
        }
        ::usleep(10000);
    }
    EXPECT_TRUE(asked);
    xcb_disconnect(c);
}

} // namespace
} // namespace quorvel
