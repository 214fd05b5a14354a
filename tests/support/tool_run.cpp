/*
 * Starts a program with its output captured, and manages temporary folders for tests. RunTool
 * points the child's standard output and error at one pipe, reads that pipe to its end and only
 * then waits, so a child that prints a lot cannot block on a full pipe. Started and ExitCode keep
 * their defaults when nothing was launched.
 */
#include "tests/support/tool_run.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>

extern char** environ;

namespace quorvel::testtools {

ToolRun RunTool(const std::vector<std::string>& argv, const std::string& folder) {
    ToolRun run;
    if (argv.empty()) return run;
    int pipeEnds[2];
    // The dup2 copies on 1 and 2 lose the close-on-exec flag, so the child keeps those and not the
    // original pipe ends.
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0) return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 1);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 2);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    if (!folder.empty()) posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    int rc = ::posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    if (rc == 0) {
        run.Started = true;
        char buffer[4096];
        ssize_t n;
        // The read reaches end of file only because the parent has closed its own write end above.
        while ((n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0)
            run.Output.append(buffer, n);
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        // A child killed by a signal leaves ExitCode at -1.
        if (WIFEXITED(status)) run.ExitCode = WEXITSTATUS(status);
    } else {
        run.Output = "cannot start " + argv[0];
    }
    ::close(pipeEnds[0]);
    return run;
}

TempFolder::TempFolder(const std::string& prefix) {
    // mkdtemp replaces the XXXXXX in place; on failure path_ stays empty, which Write and the
    // destructor test for.
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data())) path_ = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}

bool TempFolder::Write(const std::string& name, const std::string& text) const {
    if (path_.empty()) return false;
    std::ofstream out(path_ + "/" + name, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out.flush());
}

std::string SupportIncludeFolder() {
    return std::string(QUORVEL_TEST_SUPPORT_DIR) + "/include";
}

const std::vector<std::string> kStrictCDiagnostics = {
    "-Wall",
    "-Werror=implicit-function-declaration",
    "-Werror=implicit-int",
    "-Werror=int-conversion",
    "-Werror=incompatible-pointer-types",
    "-Werror=return-type",
};

} // namespace quorvel::testtools
