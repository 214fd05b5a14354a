#include "platform/fake/memory_file_system.h"

namespace quorvel {

std::optional<std::string> MemoryFileSystem::ReadFile(const std::string& path, std::string& error) {
    auto it = Files.find(path);
    if (it == Files.end()) {
        error = "No such file or directory";
        return std::nullopt;
    }
    if (FailReads.count(path)) {
        error = "Permission denied";
        return std::nullopt;
    }
    return it->second;
}

bool MemoryFileSystem::WriteFileAtomic(const std::string& path, std::string_view bytes,
                                       std::string& error) {
    if (FailWrites.count(path)) {
        error = "No space left on device";
        return false;
    }
    Files[path] = std::string(bytes);
    ++WriteCount;
    return true;
}

bool MemoryFileSystem::Remove(const std::string& path) {
    if (FailRemoves.count(path)) return false;
    return Files.erase(path) != 0;
}

} // namespace quorvel
