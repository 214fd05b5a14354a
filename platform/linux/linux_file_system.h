#pragma once
#include "platform/file_system.h"

namespace quorvel {

// The real file system. Core paths are Windows-1252; on disk they are UTF-8.
class LinuxFileSystem : public FileSystem {
  public:
    bool Exists(const std::string& path) override;
    std::optional<std::string> ReadFile(const std::string& path, std::string& error) override;
    bool WriteFileAtomic(const std::string& path, std::string_view bytes,
                         std::string& error) override;
    bool Remove(const std::string& path) override;
    bool Rename(const std::string& from, const std::string& to, std::string& error) override;
    std::optional<std::vector<std::string>> EntryNames(const std::string& folder) override;
};

// The same atomic write for native (UTF-8) paths, shared with the other
// Linux services that keep files of their own. Through a symbolic link the
// linked file is replaced and the link stays. A file that the user may not
// write (for root: one whose permissions give root's class no write
// permission) is refused with "Permission denied". Temporary files that an
// earlier, killed save of the same file left behind are removed; those of
// another program saving it at the same moment are not.
bool WriteNativeFileAtomic(const std::string& nativePath, std::string_view bytes,
                           std::string& error);
std::optional<std::string> ReadNativeFile(const std::string& nativePath, std::string& error);

} // namespace quorvel
