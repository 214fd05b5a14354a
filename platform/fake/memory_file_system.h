#pragma once
// Files held in memory, with failures that a test can switch on.
#include <map>
#include <set>
#include <string>

#include "platform/file_system.h"

namespace quorvel {

class MemoryFileSystem : public FileSystem {
  public:
    std::map<std::string, std::string> Files;
    std::set<std::string> FailWrites; // paths whose writes fail (disk full)
    std::set<std::string> FailReads;  // paths that exist but cannot be read
    std::set<std::string> FailRemoves;
    int WriteCount = 0;

    bool Exists(const std::string& path) override { return Files.count(path) != 0; }
    std::optional<std::string> ReadFile(const std::string& path, std::string& error) override;
    bool WriteFileAtomic(const std::string& path, std::string_view bytes,
                         std::string& error) override;
    bool Remove(const std::string& path) override;
    // A move is no write; it fails where writing the target would.
    bool Rename(const std::string& from, const std::string& to, std::string& error) override;
    // The files whose path is the folder followed by a name without a separator.
    std::optional<std::vector<std::string>> EntryNames(const std::string& folder) override;
};

} // namespace quorvel
