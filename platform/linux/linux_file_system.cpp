/*
 * Gives whole-file access through POSIX calls. The class methods convert their Windows-1252 paths
 * to UTF-8 with Native and then call the system or the two native functions, which take paths
 * already in the system's form. A save resolves links, clears old temporaries, writes and syncs a
 * new temporary beside the target, and renames it into place last. Until that rename the old file
 * is untouched.
 */
#include "platform/linux/linux_file_system.h"

#include <cerrno>
#include <climits>
#include <cstring>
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

std::string Reason() {
    // This reads errno, so it must run before another system call can overwrite the cause.
    return std::strerror(errno);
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

constexpr std::string_view kTemporarySuffix = ".tmp";
constexpr std::size_t kTemporaryLetters = 6; // the XXXXXX of mkstemp

// Temporary files of earlier saves of this file that never reached their
// rename (the program was killed in between) are removed.
void RemoveLeftoverTemporaries(const std::string& path) {
    std::size_t slash = path.rfind('/');
    std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    std::string prefix = (slash == std::string::npos ? path : path.substr(slash + 1)) +
                         std::string(kTemporarySuffix);
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;
    std::vector<std::string> leftovers;
    while (const dirent* entry = ::readdir(dir)) {
        std::string_view name = entry->d_name;
        // Only the exact form made by a save matches: for "a.ini" that is "a.ini.tmp" plus six
        // letters or digits, so a plain "a.ini.tmp" is left alone.
        if (name.size() != prefix.size() + kTemporaryLetters || !name.starts_with(prefix)) continue;
        std::string_view letters = name.substr(prefix.size());
        bool made = true;
        for (char c : letters)
            made = made &&
                   ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'));
        // The name is copied because the entry's storage may be reused by the next readdir.
        // Deleting waits until the folder has been read and closed.
        if (made) leftovers.emplace_back(name);
    }
    ::closedir(dir);
    for (const std::string& name : leftovers) {
        std::string leftover = (slash == std::string::npos ? std::string() : folder) + name;
        struct stat st {};
        // lstat looks at the entry itself, so a link with a matching name is not removed; the file
        // must also be a regular one belonging to the effective user.
        if (::lstat(leftover.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid())
            ::unlink(leftover.c_str());
    }
}

} // namespace

std::optional<std::string> ReadNativeFile(const std::string& nativePath, std::string& error) {
    int fd = ::open(nativePath.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = Reason();
        return std::nullopt;
    }
    struct stat st {};
    // Linux lets a folder be opened for reading, so it is turned away here with a fitting reason.
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(fd);
        error = std::strerror(EISDIR);
        return std::nullopt;
    }
    std::string bytes;
    char chunk[65536];
    for (;;) {
        ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0) {
            if (errno == EINTR) continue;
            // The reason is taken before close, which may change errno.
            error = Reason();
            ::close(fd);
            return std::nullopt;
        }
        // Zero means the end of the file; an empty file thus returns an empty string, not nothing.
        if (n == 0) break;
        bytes.append(chunk, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return bytes;
}

bool WriteNativeFileAtomic(const std::string& path, std::string_view bytes, std::string& error) {
    const std::optional<std::string> target = FinalTarget(path);
    if (!target) {
        error = std::strerror(ELOOP);
        return false;
    }
    const std::string& nativePath = *target;
    RemoveLeftoverTemporaries(nativePath);
    // The temporary lies in the target's own folder because rename cannot move a file between file
    // systems. mkstemp replaces the six X's in this string, so temp then holds the real name.
    std::string temp = nativePath + std::string(kTemporarySuffix) + "XXXXXX";
    int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        error = Reason();
        return false;
    }
    struct stat old {};
    // mkstemp creates a file only its owner can use, so the final mode is worked out here: that of
    // the file being replaced, or the usual default for a new one.
    mode_t mode = 0644;
    if (::stat(nativePath.c_str(), &old) == 0)
        mode = old.st_mode & 07777;
    else {
        // The mask can only be read by setting it, so it is put back at once. A mask of 022 gives
        // a new file the mode 0644.
        mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    // The data is synced before the rename, so that the file's name does not come to stand for
    // contents that never reached the disk.
    bool ok = WriteAll(fd, bytes) && ::fchmod(fd, mode) == 0 && ::fsync(fd) == 0;
    if (!ok) error = Reason();
    // close can still report a write error, which must stop the rename; an earlier reason is not
    // overwritten.
    if (::close(fd) != 0 && ok) {
        error = Reason();
        ok = false;
    }
    if (ok && ::rename(temp.c_str(), nativePath.c_str()) != 0) {
        error = Reason();
        ok = false;
    }
    // After any failure the temporary is removed and the target keeps its old contents.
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
