/*
 * Starts programs, waits for them and passes on requests to close a window. StartProcess converts
 * its Windows-1252 texts to UTF-8, checks them and hands an argument vector to Spawn, which
 * OpenDocument uses as well. Spawn notes each child it has started in running_, and WaitForProcess
 * and ReapEnded take it out again once waitpid has collected it. A process id of 0 means that
 * nothing was started, with the reason in the error text.
 */
#include "platform/linux/linux_shell.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include "platform/linux/x11_window_closer.h"
#include "platform/text_codec.h"

extern char** environ;

namespace quorvel {
namespace {

bool EndsWithExe(const std::string& path) {
    if (path.size() < 4) return false;
    std::string tail = path.substr(path.size() - 4);
    for (char& c : tail)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return tail == ".exe";
}

// Folders carry the execute permission too, so the test for a regular file is what keeps them out.
bool IsExecutable(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
           ::access(path.c_str(), X_OK) == 0;
}

bool IsFolder(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

void SleepBriefly() {
    timespec pause{0, 10 * 1000 * 1000};
    ::nanosleep(&pause, nullptr);
}

} // namespace

// A name with a slash is tested as it stands and the PATH is not searched.
std::string FindOnPath(const std::string& program) {
    if (program.find('/') != std::string::npos)
        return IsExecutable(program) ? program : std::string();
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    std::size_t start = 0;
    // With "/bin:/usr/bin" the first colon is at 4, so start moves to 5; the second entry ends at
    // 13, and start 14 ends the loop. Empty entries are skipped.
    while (start <= dirs.size()) {
        std::size_t end = dirs.find(':', start);
        if (end == std::string::npos) end = dirs.size();
        std::string candidate = dirs.substr(start, end - start) + "/" + program;
        if (end > start && IsExecutable(candidate)) return candidate;
        start = end + 1;
    }
    return {};
}

ProcessId LinuxShell::Spawn(const std::vector<std::string>& argv, const std::string& folder,
                            std::string& error) {
    ReapEnded();
    std::vector<char*> args;
    // The pointers refer to the strings in argv, which must stay unchanged until the spawn call
    // returns.
    for (const auto& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    if (!folder.empty()) ::posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    pid_t pid = 0;
    int rc = ::posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    ::posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns the error number itself and does not report through errno.
    if (rc != 0) {
        error = std::strerror(rc);
        return 0;
    }
    running_.insert(pid);
    return pid;
}

void LinuxShell::ReapEnded() {
    for (auto it = running_.begin(); it != running_.end();) {
        pid_t rc = ::waitpid(static_cast<pid_t>(*it), nullptr, WNOHANG);
        // 0 means still running. Anything else, a failed waitpid included, drops the id; erase
        // returns the next iterator, which keeps the loop valid.
        it = rc == 0 ? std::next(it) : running_.erase(it);
    }
}

ProcessId LinuxShell::StartProcess(const std::string& program,
                                   const std::vector<std::string>& arguments,
                                   const std::string& workingFolder, std::string& error) {
    const std::string native = Cp1252ToUtf8(program);
    const std::string folder = Cp1252ToUtf8(workingFolder);
    const std::string named = "\"" + program + "\": ";
    if (native.empty()) {
        error = named + "no program is named";
        return 0;
    }
    struct stat st {};
    // A bare name is not checked here, because posix_spawnp looks it up on the PATH.
    if (native.find('/') != std::string::npos && ::stat(native.c_str(), &st) != 0) {
        error = named + std::strerror(errno);
        return 0;
    }
    if (!folder.empty() && !IsFolder(folder)) {
        error = named + "the working folder \"" + workingFolder + "\" does not exist";
        return 0;
    }
    std::vector<std::string> argv;
    if (EndsWithExe(native)) {
        std::string wine = FindOnPath("wine");
        if (wine.empty()) {
            error = named + "a Windows program, and wine is not installed";
            return 0;
        }
        argv.push_back(wine);
    }
    argv.push_back(native);
    for (const auto& a : arguments)
        argv.push_back(Cp1252ToUtf8(a));
    ProcessId id = Spawn(argv, folder, error);
    if (id == 0) error = named + error;
    return id;
}

bool LinuxShell::WaitForProcess(ProcessId process, std::uint32_t timeoutMs) {
    if (running_.count(process) == 0) return true;
    // Polls about every 10 ms: a timeout of 25 checks at 0, 10, 20 and 30 and then gives up, and a
    // timeout of 0 checks once.
    for (std::uint32_t waited = 0;; waited += 10) {
        pid_t rc = ::waitpid(static_cast<pid_t>(process), nullptr, WNOHANG);
        if (rc != 0) {
            running_.erase(process);
            return true;
        }
        if (waited >= timeoutMs) return false;
        SleepBriefly();
    }
}

bool LinuxShell::OpenDocument(const std::string& path, std::string& error) {
    std::string opener = FindOnPath("xdg-open");
    if (opener.empty()) {
        error = "xdg-open is not installed";
        return false;
    }
    // True says only that the opener was started; its result is not awaited.
    return Spawn({opener, Cp1252ToUtf8(path)}, {}, error) != 0;
}

bool LinuxShell::CloseWindowByTitle(const std::string& title) {
    return RequestWindowClose(Cp1252ToUtf8(title));
}

} // namespace quorvel
