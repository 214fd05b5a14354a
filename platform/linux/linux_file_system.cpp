#include "platform/linux/linux_file_system.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

#include "platform/text_codec.h"

namespace quorvel {
namespace {

std::string Native(const std::string& path) {
    return Cp1252ToUtf8(path);
}

// The system's words for a failure, in the core's encoding: they follow the
// locale, in UTF-8, and reach the user's messages as core text.
std::string Reason(int number = errno) {
    return Utf8ToCp1252(std::strerror(number));
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // A write may take only part of the bytes: if 4 of 10 were written, the loop goes on with
        // the remaining 6.
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// The file a path finally names: a symbolic link is followed (a relative
// target from the link's folder) until a name that is no link, so that a
// save replaces the linked file and the link stays. Nothing for a loop of
// links.
std::optional<std::string> FinalTarget(std::string path) {
    // Up to 40 links in a row are followed; a longer chain is treated as a loop.
    for (int hops = 0; hops <= 40; ++hops) {
        char target[PATH_MAX];
        ssize_t n = ::readlink(path.c_str(), target, sizeof target - 1);
        // The name is no link or does not exist yet, so it is the final one; a new file takes this
        // way.
        if (n <= 0) return path;
        // readlink adds no terminating zero, so the length must come from its result.
        std::string next(target, static_cast<std::size_t>(n));
        if (next.front() != '/') {
            std::size_t slash = path.rfind('/');
            // For a link "/a/b" that points to "c", the next path is "/a/c".
            next = (slash == std::string::npos ? std::string() : path.substr(0, slash + 1)) + next;
        }
        path = std::move(next);
    }
    return std::nullopt;
}

// A temporary is named "<file>.tmp<process>-XXXXXX" after the process that
// writes it, so that a save can tell a live temporary of another program
// from one that a killed save left.
constexpr std::string_view kTemporarySuffix = ".tmp";
constexpr std::size_t kTemporaryLetters = 6; // the XXXXXX of mkstemp
// Earlier versions named no process ("<file>.tmpXXXXXX"); theirs are left
// for as long as a save could still be writing them.
constexpr time_t kUnnamedLeftoverAge = 10 * 60;

bool AreTemporaryLetters(std::string_view letters) {
    return letters.size() == kTemporaryLetters &&
           std::all_of(letters.begin(), letters.end(), [](char c) {
               return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
           });
}

// The writer named by what follows "<file>.tmp" in a temporary's name: its
// process, 0 for an earlier version's temporary, nothing for another name.
std::optional<pid_t> WriterOf(std::string_view tail) {
    if (AreTemporaryLetters(tail)) return 0;
    std::size_t dash = tail.find('-');
    if (dash == 0 || dash > 9 || !AreTemporaryLetters(tail.substr(dash + 1))) return std::nullopt;
    pid_t writer = 0;
    for (char c : tail.substr(0, dash)) {
        if (c < '0' || c > '9') return std::nullopt;
        writer = writer * 10 + (c - '0');
    }
    return writer > 0 ? std::optional<pid_t>(writer) : std::nullopt;
}

bool HasEnded(pid_t process) {
    return ::kill(process, 0) != 0 && errno == ESRCH;
}

// Temporary files of earlier saves of this file that never reached their
// rename (the program was killed in between) are removed; those of a save
// that may still be running are left to it.
void RemoveLeftoverTemporaries(const std::string& path) {
    std::size_t slash = path.rfind('/');
    std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    std::string prefix = (slash == std::string::npos ? path : path.substr(slash + 1)) +
                         std::string(kTemporarySuffix);
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;
    std::vector<std::pair<std::string, pid_t>> temporaries;
    while (const dirent* entry = ::readdir(dir)) {
        std::string_view name = entry->d_name;
        if (!name.starts_with(prefix)) continue;
        if (auto writer = WriterOf(name.substr(prefix.size())))
            temporaries.emplace_back(std::string(name), *writer);
    }
    ::closedir(dir);
    const time_t now = ::time(nullptr);
    for (const auto& [name, writer] : temporaries) {
        std::string temporary = (slash == std::string::npos ? std::string() : folder) + name;
        struct stat st {};
        if (::lstat(temporary.c_str(), &st) != 0 || !S_ISREG(st.st_mode) ||
            st.st_uid != ::geteuid())
            continue;
        if (writer == 0 ? now - st.st_mtime > kUnnamedLeftoverAge : HasEnded(writer))
            ::unlink(temporary.c_str());
    }
}

bool InGroup(gid_t group) {
    if (group == ::getegid()) return true;
    int count = ::getgroups(0, nullptr);
    std::vector<gid_t> groups(static_cast<std::size_t>(std::max(count, 0)));
    count = ::getgroups(count, groups.data());
    groups.resize(static_cast<std::size_t>(std::max(count, 0)));
    return std::find(groups.begin(), groups.end(), group) != groups.end();
}

// Whether the user may write the existing file, as the system sees it. Root
// may write any file; a file whose permissions give root's class (owner,
// group or others) no write permission was protected from it all the same.
int WriteRefusal(const std::string& path, const struct stat& st) {
    if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0)
        return errno == ENOENT ? 0 : errno;
    if (::geteuid() != 0) return 0;
    const mode_t bit = st.st_uid == 0 ? S_IWUSR : InGroup(st.st_gid) ? S_IWGRP : S_IWOTH;
    return (st.st_mode & bit) != 0 ? 0 : EACCES;
}

} // namespace

std::optional<std::string> ReadNativeFile(const std::string& nativePath, std::string& error) {
    int fd = ::open(nativePath.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = Reason();
        return std::nullopt;
    }
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(fd);
        error = Reason(EISDIR);
        return std::nullopt;
    }
    std::string bytes;
    char chunk[65536];
    for (;;) {
        ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0) {
            if (errno == EINTR) continue;
            error = Reason();
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        bytes.append(chunk, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return bytes;
}

bool WriteNativeFileAtomic(const std::string& path, std::string_view bytes, std::string& error) {
    const std::optional<std::string> target = FinalTarget(path);
    if (!target) {
        error = Reason(ELOOP);
        return false;
    }
    const std::string& nativePath = *target;
    struct stat old {};
    mode_t mode = 0644;
    if (::stat(nativePath.c_str(), &old) == 0) {
        // The rename would replace a file that the user may not write; the
        // user who made it read-only meant to keep it.
        if (int refusal = WriteRefusal(nativePath, old)) {
            error = Reason(refusal);
            return false;
        }
        mode = old.st_mode & 07777;
    } else {
        mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    RemoveLeftoverTemporaries(nativePath);
    std::string temp = nativePath + std::string(kTemporarySuffix) + std::to_string(::getpid()) +
                       "-" + std::string(kTemporaryLetters, 'X');
    int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        error = Reason();
        return false;
    }
    bool ok = WriteAll(fd, bytes) && ::fchmod(fd, mode) == 0 && ::fsync(fd) == 0;
    if (!ok) error = Reason();
    if (::close(fd) != 0 && ok) {
        error = Reason();
        ok = false;
    }
    if (ok && ::rename(temp.c_str(), nativePath.c_str()) != 0) {
        error = Reason();
        ok = false;
    }
    if (!ok) ::unlink(temp.c_str());
    return ok;
}

bool LinuxFileSystem::Exists(const std::string& path) {
    struct stat st {};
    // stat follows links, so a link whose target is gone does not exist here, and neither does a
    // folder.
    return ::stat(Native(path).c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

std::optional<std::string> LinuxFileSystem::ReadFile(const std::string& path, std::string& error) {
    return ReadNativeFile(Native(path), error);
}

bool LinuxFileSystem::WriteFileAtomic(const std::string& path, std::string_view bytes,
                                      std::string& error) {
    return WriteNativeFileAtomic(Native(path), bytes, error);
}

bool LinuxFileSystem::Remove(const std::string& path) {
    // unlink removes a link itself, not the file it points to, and fails for a folder.
    return ::unlink(Native(path).c_str()) == 0;
}

bool LinuxFileSystem::Rename(const std::string& from, const std::string& to, std::string& error) {
    // The system call replaces an existing target in one step. Links are not followed as they are
    // in a save: a link at either name is itself moved or replaced.
    if (::rename(Native(from).c_str(), Native(to).c_str()) == 0) return true;
    error = Reason();
    return false;
}

std::optional<std::vector<std::string>> LinuxFileSystem::EntryNames(const std::string& folder) {
    // An empty folder name lists the current folder.
    DIR* dir = ::opendir(folder.empty() ? "." : Native(folder).c_str());
    if (!dir) return std::nullopt;
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(dir)) {
        std::string_view name = entry->d_name;
        // Subfolders are listed along with files; names go back to Windows-1252, the form callers
        // use for paths.
        if (name != "." && name != "..") names.push_back(Utf8ToCp1252(std::string(name)));
    }
    ::closedir(dir);
    return names;
}

} // namespace quorvel
