/*
 * Keeps a sorted map from path to contents in place of a disk, so code using the file interface
 * runs without touching real files. Reading, writing, removing and renaming consult the failure
 * sets, and a refused call leaves the map as it was.
 */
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

bool MemoryFileSystem::Rename(const std::string& from, const std::string& to, std::string& error) {
    auto it = Files.find(from);
    if (it == Files.end() || FailWrites.count(to)) {
        error = it == Files.end() ? "No such file or directory" : "No space left on device";
        return false;
    }
    // The bytes are taken out and the source entry erased before the target is stored, so renaming
    // a path to itself keeps its contents.
    std::string bytes = std::move(it->second);
    Files.erase(it);
    Files[to] = std::move(bytes);
    return true;
}

std::optional<std::vector<std::string>> MemoryFileSystem::EntryNames(const std::string& folder) {
    std::vector<std::string> names;
    // The map is sorted, so the paths that begin with the folder lie side by side: the scan starts
    // at the first candidate and stops at the first mismatch. With folder "d/", the path "d/x"
    // gives "x", while "d/sub/y" is passed over for its separator.
    for (auto it = Files.lower_bound(folder); it != Files.end(); ++it) {
        const std::string& path = it->first;
        if (path.compare(0, folder.size(), folder) != 0) break;
        std::string name = path.substr(folder.size());
        if (!name.empty() && name.find_first_of("/\\") == std::string::npos) names.push_back(name);
    }
    return names;
}

} // namespace quorvel
