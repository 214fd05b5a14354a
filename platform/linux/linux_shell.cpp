#include "platform/linux/linux_shell.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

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

// Starts the process without waiting for it; children that have ended are
// collected at each start so that none lingers.
bool Spawn(const std::vector<std::string>& argv, std::string& error) {
    std::vector<char*> args;
    for (const auto& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    int rc = ::posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ);
    if (rc != 0) {
        error = std::strerror(rc);
        return false;
    }
    // Reap finished children without waiting for running ones.
    while (::waitpid(-1, nullptr, WNOHANG) > 0) {
    }
    return true;
}

} // namespace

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

bool LinuxShell::StartProgram(const std::string& program, const std::vector<std::string>& arguments,
                              std::string& error) {
    std::vector<std::string> argv;
    std::string native = Cp1252ToUtf8(program);
    struct stat st {};
    if (::stat(native.c_str(), &st) != 0 && native.find('/') != std::string::npos) {
        error = "\"" + program + "\": " + std::strerror(errno);
        return false;
    }
    if (EndsWithExe(native)) {
        std::string wine = FindOnPath("wine");
        if (wine.empty()) {
            error = "\"" + program + "\" is a Windows program and wine is not installed";
            return false;
        }
        argv.push_back(wine);
    }
    argv.push_back(native);
    for (const auto& a : arguments)
        argv.push_back(Cp1252ToUtf8(a));
    if (!Spawn(argv, error)) {
        error = "\"" + program + "\": " + error;
        return false;
    }
    return true;
}

bool LinuxShell::OpenDocument(const std::string& path, std::string& error) {
    std::string opener = FindOnPath("xdg-open");
    if (opener.empty()) {
        error = "xdg-open is not installed";
        return false;
    }
    return Spawn({opener, Cp1252ToUtf8(path)}, error);
}

bool LinuxShell::CloseWindowByTitle(const std::string&) {
    // Closing another program's window needs the window system; the Qt
    // layer provides it where a display is available.
    return false;
}

} // namespace quorvel
