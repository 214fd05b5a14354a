// Starting, waiting for and closing other programs on Linux.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include "platform/linux/linux_shell.h"
#include "tests/platform/scoped_env.h"

namespace quorvel {
namespace {

// Each test has its own folder for scripts and output, and its own shell, so the processes a shell
// knows are those of one test.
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
    // Writes an executable shell script. The unnamed stream is closed at the end of its statement,
    // which matters because Linux refuses to run a file that is still open for writing.
    void Script(const std::string& name, const std::string& body) {
        std::ofstream(folder + name) << "#!/bin/sh\n" << body;
        ::chmod((folder + name).c_str(), 0755);
    }
    std::string folder;
    LinuxShell shell;
    StartFailure failure;
};

TEST_F(LinuxShellTest, ProgramRunsInItsWorkingFolderAndIsWaitedFor) {
    ::mkdir((folder + "work").c_str(), 0755);
    // The pause keeps the tool running for the first wait below. Its output names are relative, so
    // they show which folder it ran in.
    Script("tool", "sleep 0.3; pwd > where.txt; echo \"$1\" > arg.txt\n");
    // The third argument gives the working folder and the log for the error output; here there is
    // no log.
    ProcessId id = shell.StartProcess(folder + "tool", {"a b;c"}, {folder + "work", {}}, failure);
    ASSERT_NE(id, 0) << failure.ErrorNumber;
    // A limit of 0 only asks whether the process has ended, and it is still in its pause.
    EXPECT_FALSE(shell.WaitForProcess(id, 0));
    EXPECT_TRUE(shell.WaitForProcess(id, 10000));
    EXPECT_EQ(Read(folder + "work/where.txt"), folder + "work\n");
    // The space and the semicolon arrive inside the first argument, so no shell took the command
    // apart.
    EXPECT_EQ(Read(folder + "work/arg.txt"), "a b;c\n");
    // Once collected it stays ended, and an unknown process counts as ended.
    EXPECT_TRUE(shell.WaitForProcess(id, 0));
    EXPECT_TRUE(shell.WaitForProcess(999999, 0));
}

TEST_F(LinuxShellTest, TheErrorOutputGoesToItsLogAndTheExitIsKept) {
    struct Case {
        std::string body;
        int code, signal;
    };
    // The third script ends itself by a signal, which leaves no exit code: Code stays 0 and Signal
    // holds SIGTERM. Either one alone counts as a failure.
    const Case cases[] = {
        {"echo fine\n", 0, 0},
        {"echo first >&2; echo last >&2; exit 53\n", 53, 0},
        {"kill -TERM $$\n", 0, SIGTERM},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        Script("tool", c.body);
        // Text from before the start must be gone afterwards, so the log has to be emptied and not
        // appended to.
        std::ofstream(folder + "tool.log") << "an earlier run\n";
        ProcessId id =
            shell.StartProcess(folder + "tool", {}, {folder, folder + "tool.log"}, failure);
        ASSERT_TRUE(shell.WaitForProcess(id, 10000));
        EXPECT_EQ(shell.ExitOf(id).Code, c.code);
        EXPECT_EQ(shell.ExitOf(id).Signal, c.signal);
        EXPECT_EQ(shell.ExitOf(id).Failed(), c.code != 0 || c.signal != 0);
        // Only the second script writes to the error output. The word "fine" goes to the ordinary
        // output and must not appear in the log.
        EXPECT_EQ(Read(folder + "tool.log"), c.code == 53 ? "first\nlast\n" : "");
    }
    // For a process it never started the shell reports no failure.
    EXPECT_FALSE(shell.ExitOf(999999).Failed());
}

TEST_F(LinuxShellTest, EndingAProgramEndsAllItStarted) {
    // The tool's child writes a file later, unless it is ended with it.
    Script("tool", "( sleep 0.4; echo late > late.txt ) &\nsleep 5\n");
    ProcessId id = shell.StartProcess(folder + "tool", {}, {folder, {}}, failure);
    ASSERT_NE(id, 0);
    shell.EndProcess(id);
    // A wait of 0 already succeeds, so EndProcess has collected the tool before it returns.
    EXPECT_TRUE(shell.WaitForProcess(id, 0));
    EXPECT_EQ(shell.ExitOf(id).Signal, SIGKILL);
    ::usleep(700000);
    // By now 0.7 seconds have passed, more than the 0.4 after which the child would have written
    // its file, so a missing file means the child was ended too.
    EXPECT_NE(::access((folder + "late.txt").c_str(), F_OK), 0);
    shell.EndProcess(id); // an ended process is left alone
}

TEST_F(LinuxShellTest, AFailedStartSaysWhy) {
    using Cause = StartFailure::Cause;
    struct Case {
        std::string program, folder;
        Cause why;
        int number;
    };
    Script("ok", "exit 0\n");
    Script("tool.exe", "exit 0\n");
    std::ofstream(folder + "plain") << "x\n";
    // An error number goes only with Cause::System; the causes the shell finds by itself leave it
    // 0. The file "plain" exists but has no execute permission, hence EACCES.
    const Case cases[] = {
        {folder + "missing", "", Cause::System, ENOENT},
        {"quorvel-no-such-program", "", Cause::System, ENOENT},
        {folder + "plain", "", Cause::System, EACCES},
        {folder + "ok", folder + "nowhere", Cause::NoWorkingFolder, 0},
        {folder + "tool.exe", "", Cause::NoWine, 0},
        {"", "", Cause::NoProgramNamed, 0},
    };
    ScopedEnv path("PATH", folder.c_str()); // no wine in a folder of our own
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program);
        // Emptied for each case, so that nothing is left over from the one before.
        failure = {};
        EXPECT_EQ(shell.StartProcess(c.program, {}, {c.folder, {}}, failure), 0);
        EXPECT_EQ(failure.Program, c.program);
        EXPECT_EQ(failure.Why, c.why);
        EXPECT_EQ(failure.ErrorNumber, c.number);
    }
    // The last case named no working folder, so none is reported.
    EXPECT_EQ(failure.Folder, "");
    shell.StartProcess(folder + "ok", {}, {folder + "nowhere", {}}, failure);
    EXPECT_EQ(failure.Folder, folder + "nowhere");
}

TEST_F(LinuxShellTest, AWindowsProgramRunsThroughTheWineOnThePath) {
    // A stand-in wine of this test's own, whatever this machine has installed.
    ::mkdir((folder + "bin").c_str(), 0755);
    // It notes its arguments and then lets the program take its place by exec, so the exit code
    // that comes back is the program's own 7. Both commands are built into the shell, as PATH
    // holds nothing else.
    Script("bin/wine", "echo \"$@\" > " + folder + "wine.txt\nexec \"$@\"\n");
    Script("tool.exe", "exit 7\n");
    ScopedEnv path("PATH", (folder + "bin").c_str());
    ProcessId id = shell.StartProcess(folder + "tool.exe", {"-a"}, {folder, {}}, failure);
    ASSERT_TRUE(shell.WaitForProcess(id, 10000));
    EXPECT_EQ(shell.ExitOf(id).Code, 7);
    // The program's full path comes first, followed by its own argument.
    EXPECT_EQ(Read(folder + "wine.txt"), folder + "tool.exe -a\n");
}

TEST_F(LinuxShellTest, WithoutADisplayNoWindowIsFound) {
    // A null value removes the variable, so there is no display to connect to.
    ScopedEnv display("DISPLAY", nullptr);
    EXPECT_FALSE(shell.CloseWindowByTitle("CodeVisionAVR"));
}

// Runs only on a display: without a manager the window gets WM_DELETE_WINDOW
// itself; a manager that offers _NET_CLOSE_WINDOW (played here by the test on
// a plain Xvfb, the display's own on a desktop) gets the request. A display
// that a window manager holds keeps its root's properties untouched.
TEST_F(LinuxShellTest, TheWindowWithExactlyThatTitleIsAskedToClose) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    int screenNumber = 0;
    xcb_connection_t* c = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(c)) GTEST_SKIP() << "display not reachable";
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_window_t root = screen->root;
    // The 0 asks the server to make the atom if it does not exist. The reply belongs to the caller
    // and has to be freed.
    auto atom = [c](const char* name) {
        xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(
            c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(strlen(name)), name), nullptr);
        xcb_atom_t a = r->atom;
        free(r);
        return a;
    };
    const xcb_atom_t protocols = atom("WM_PROTOCOLS"), del = atom("WM_DELETE_WINDOW");
    const xcb_atom_t supported = atom("_NET_SUPPORTED"), clients = atom("_NET_CLIENT_LIST");
    const xcb_atom_t close = atom("_NET_CLOSE_WINDOW");
    auto window = [&](const std::string& title) {
        xcb_window_t w = xcb_generate_id(c);
        xcb_create_window(c, XCB_COPY_FROM_PARENT, w, root, 0, 0, 50, 50, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                            static_cast<std::uint32_t>(title.size()), title.data());
        // Announces that the window understands WM_DELETE_WINDOW and so can be asked to close by a
        // message.
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, protocols, XCB_ATOM_ATOM, 32, 1, &del);
        xcb_map_window(c, w);
        return w;
    };
    // Whether a client message of that kind reached the window.
    auto received = [&](xcb_window_t target, xcb_atom_t type, std::uint32_t first) {
        // Looks up to 200 times, 10 ms apart, for about two seconds. Other events are freed and
        // passed over.
        for (int i = 0; i < 200; ++i) {
            while (xcb_generic_event_t* e = xcb_poll_for_event(c)) {
                bool hit = false;
                // The top bit marks an event sent by another client: 0xA1 with the mask gives
                // 0x21, the number of a client message.
                if ((e->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
                    auto* m = reinterpret_cast<xcb_client_message_event_t*>(e);
                    hit = m->window == target && m->type == type && m->data.data32[0] == first;
                }
                free(e);
                if (hit) return true;
            }
            ::usleep(10000);
        }
        return false;
    };
    // Only one client may redirect the root's children: the manager, if any.
    std::uint32_t redirect =
        XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    // The server answers this request with an error if another client already holds the
    // redirection; a null result means that the test got it.
    xcb_generic_error_t* held = xcb_request_check(
        c, xcb_change_window_attributes_checked(c, root, XCB_CW_EVENT_MASK, &redirect));
    const bool managed = held != nullptr;
    std::free(held);
    const std::uint32_t none = 0;
    // Gives the redirection back, because the first half has to run without a manager.
    if (!managed) xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &none);
    // Whether the manager lists the window among its clients yet.
    auto listed = [&](xcb_window_t w) {
        xcb_get_property_reply_t* r = xcb_get_property_reply(
            c, xcb_get_property(c, 0, root, clients, XCB_ATOM_WINDOW, 0, 1024), nullptr);
        if (!r) return false;
        auto* first = static_cast<xcb_window_t*>(xcb_get_property_value(r));
        // The length is in bytes and a window id takes four, so 8 bytes make 2 windows.
        auto* last = first + xcb_get_property_value_length(r) / 4;
        const bool found = std::find(first, last, w) != last;
        std::free(r);
        return found;
    };

    // A window whose title only begins with the wanted one; closing by title must pass it over.
    window("CodeVisionAVR - projet");
    xcb_window_t target = window("CodeVisionAVR");
    xcb_flush(c);
    // A manager takes new windows in by its own time, so the test waits until its target is
    // listed. Without one the loop ends at once.
    for (int i = 0; managed && !listed(target) && i < 200; ++i)
        ::usleep(10000);
    // Part of a title is no match either.
    EXPECT_FALSE(shell.CloseWindowByTitle("CodeVision"));
    ASSERT_TRUE(shell.CloseWindowByTitle("CodeVisionAVR"));
    EXPECT_TRUE(received(target, protocols, del));
    if (managed) {
        xcb_disconnect(c);
        return;
    }

    // A close request goes to the root window and is delivered to clients that selected these
    // events there, so the test takes them on again.
    xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &redirect);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, root, supported, XCB_ATOM_ATOM, 32, 1, &close);
    // The message still carries the target as its window, although it is sent to the root.
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, root, clients, XCB_ATOM_WINDOW, 32, 1, &target);
    // Requests wait in a local buffer, and the shell must find these properties on the server.
    xcb_flush(c);
    ASSERT_TRUE(shell.CloseWindowByTitle("CodeVisionAVR"));
    // In this message the first data word is a time, not a protocol as in WM_PROTOCOLS.
    EXPECT_TRUE(received(target, close, XCB_CURRENT_TIME));
    xcb_delete_property(c, root, supported);
    xcb_delete_property(c, root, clients);
    xcb_disconnect(c);
}

} // namespace
} // namespace quorvel
