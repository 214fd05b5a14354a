/*
 * Launches child programs and keeps account of them until their exit status has been collected.
 * StartProcess checks the request and builds the argument vector, and Spawn launches it and enters
 * the new id in running_. The id stays there until a waitpid call in ReapEnded or WaitForProcess
 * hands the status to Collected, which moves it to exits_ for ExitOf to read. Text from the core
 * arrives as Windows-1252 and becomes UTF-8 before it reaches the system.
 */
#include "platform/linux/linux_shell.h"

#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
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

bool IsExecutable(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
           ::access(path.c_str(), X_OK) == 0;
}

bool IsFolder(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

constexpr std::uint32_t kEndWaitMs = 2000;

void SleepBriefly() {
    timespec pause{0, 10 * 1000 * 1000};
    ::nanosleep(&pause, nullptr);
}

} // namespace

// A name with a slash is checked as it stands and not searched for. Otherwise the first folder
// that holds an executable regular file wins; empty entries are skipped, so "/opt/bin::/usr/bin"
// tries two folders.
std::string FindOnPath(const std::string& program) {
    if (program.find('/') != std::string::npos)
        return IsExecutable(program) ? program : std::string();
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    std::size_t start = 0;
    while (start <= dirs.size()) {
        std::size_t end = dirs.find(':', start);
        if (end == std::string::npos) end = dirs.size();
        std::string candidate = dirs.substr(start, end - start) + "/" + program;
        if (end > start && IsExecutable(candidate)) return candidate;
        start = end + 1;
    }
    return {};
}

ProcessId LinuxShell::Spawn(const std::vector<std::string>& argv, const StartOptions& options,
                            int& errorNumber) {
    // Children that have ended are collected at each new start, so a caller that never waits does
    // not pile up zombies.
    ReapEnded();
    std::vector<char*> args;
    for (const auto& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    const std::string folder = Cp1252ToUtf8(options.WorkingFolder);
    if (!folder.empty()) ::posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    // A log that cannot be made leaves the error output where it was.
    int log = -1;
    // The log is opened here in the parent, so a relative log path counts from this program's
    // folder and not from the child's working folder.
    if (!options.ErrorLog.empty())
        log = ::open(Cp1252ToUtf8(options.ErrorLog).c_str(),
                     O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    // The copy made by dup2 loses the close-on-exec flag, so the child keeps the log as its error
    // output while the original descriptor closes at exec.
    if (log >= 0) ::posix_spawn_file_actions_adddup2(&actions, log, STDERR_FILENO);
    posix_spawnattr_t attributes;
    ::posix_spawnattr_init(&attributes);
    ::posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    pid_t pid = 0;
    // posix_spawnp returns the error number itself and does not report through errno.
    errorNumber = ::posix_spawnp(&pid, args[0], &actions, &attributes, args.data(), environ);
    ::posix_spawnattr_destroy(&attributes);
    ::posix_spawn_file_actions_destroy(&actions);
    if (log >= 0) ::close(log);
    if (errorNumber != 0) return 0;
    running_.insert(pid);
    return pid;
}

void LinuxShell::Collected(ProcessId process, int status) {
    running_.erase(process);
    ProcessExit& exit = exits_[process];
    if (WIFEXITED(status)) exit.Code = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) exit.Signal = WTERMSIG(status);
}

void LinuxShell::ReapEnded() {
    for (auto it = running_.begin(); it != running_.end();) {
        // The iterator moves on before Collected erases the entry, since erasing would invalidate
        // it.
        const ProcessId process = *it++;
        int status = 0;
        // With WNOHANG, 0 means still running; any other result, an error included, takes the
        // process off the list.
        if (::waitpid(static_cast<pid_t>(process), &status, WNOHANG) != 0)
            Collected(process, status);
    }
}

ProcessId LinuxShell::StartProcess(const std::string& program,
                                   const std::vector<std::string>& arguments,
                                   const StartOptions& options, StartFailure& failure) {
    const std::string native = Cp1252ToUtf8(program);
    failure = {StartFailure::Cause::System, program, options.WorkingFolder, 0};
    if (native.empty()) {
        failure.Why = StartFailure::Cause::NoProgramNamed;
        return 0;
    }
    struct stat st {};
    // Without a slash the program is looked up on the PATH by posix_spawnp, so a missing one is
    // reported later through Spawn's error number.
    if (native.find('/') != std::string::npos && ::stat(native.c_str(), &st) != 0) {
        failure.ErrorNumber = errno;
        return 0;
    }
    if (!options.WorkingFolder.empty() && !IsFolder(Cp1252ToUtf8(options.WorkingFolder))) {
        failure.Why = StartFailure::Cause::NoWorkingFolder;
        return 0;
    }
    std::vector<std::string> argv;
    if (EndsWithExe(native)) {
        std::string wine = FindOnPath("wine");
        if (wine.empty()) {
            failure.Why = StartFailure::Cause::NoWine;
            return 0;
        }
        argv.push_back(wine);
    }
    argv.push_back(native);
    for (const auto& a : arguments)
        argv.push_back(Cp1252ToUtf8(a));
    return Spawn(argv, options, failure.ErrorNumber);
}

bool LinuxShell::WaitForProcess(ProcessId process, std::uint32_t timeoutMs) {
    if (running_.count(process) == 0) return true;
    // The wait polls in steps of 10 ms. A timeout of 25 checks at 0, 10, 20 and 30 and then gives
    // up; a timeout of 0 checks once.
    for (std::uint32_t waited = 0;; waited += 10) {
        int status = 0;
        if (::waitpid(static_cast<pid_t>(process), &status, WNOHANG) != 0) {
            Collected(process, status);
            return true;
        }
        if (waited >= timeoutMs) return false;
        SleepBriefly();
    }
}

ProcessExit LinuxShell::ExitOf(ProcessId process) {
    auto it = exits_.find(process);
    return it == exits_.end() ? ProcessExit{} : it->second;
}

// The process leads its own session and group: one signal reaches all it
// started and has not moved elsewhere.
void LinuxShell::EndProcess(ProcessId process) {
    // Once a process is collected the kernel may give its id to an unrelated one, so ids outside
    // running_ must not be signalled.
    if (running_.count(process) == 0) return;
    const pid_t pid = static_cast<pid_t>(process);
    ::kill(-pid, SIGKILL);
    ::kill(pid, SIGKILL);
    // A process held in the kernel ends when it comes back; it is collected
    // then, without holding the window any longer.
    WaitForProcess(process, kEndWaitMs);
}

bool LinuxShell::OpenDocument(const std::string& path, StartFailure& failure) {
    // ENOENT is preset for a missing opener; when Spawn runs it overwrites the number.
    failure = {StartFailure::Cause::System, "xdg-open", {}, ENOENT};
    std::string opener = FindOnPath("xdg-open");
    if (opener.empty()) return false;
    return Spawn({opener, Cp1252ToUtf8(path)}, {}, failure.ErrorNumber) != 0;
}

bool LinuxShell::CloseWindowByTitle(const std::string& title) {
    return RequestWindowClose(Cp1252ToUtf8(title));
}

} // namespace quorvel
