#pragma once
// Whole-file access. Paths, and the reasons of failures, are Windows-1252
// texts, as the rest of the core holds them. Writes are atomic: a crash or a
// full disk leaves the old file.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

class FileSystem {
  public:
    virtual ~FileSystem() = default;
    virtual bool Exists(const std::string& path) = 0;
    // The file's bytes, or nothing with a reason in error.
    virtual std::optional<std::string> ReadFile(const std::string& path, std::string& error) = 0;
    // Writes beside the file, then renames over it. A file that the user may
    // not write is left as it is, with the reason in error.
    virtual bool WriteFileAtomic(const std::string& path, std::string_view bytes,
                                 std::string& error) = 0;
    virtual bool Remove(const std::string& path) = 0;
    // Moves a file to another name, replacing what was there.
    virtual bool Rename(const std::string& from, const std::string& to, std::string& error) = 0;
    // The names of the entries directly in a folder (a path ending with its
    // separator), in no particular order; nothing when the folder cannot be
    // listed, and so by default.
    virtual std::optional<std::vector<std::string>> EntryNames(const std::string& folder) {
        (void)folder;
        return std::nullopt;
    }
};

} // namespace quorvel
