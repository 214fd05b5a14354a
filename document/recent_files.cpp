#include "document/recent_files.h"

namespace quorvel {

bool LoadRecentFiles(const TextFileAccess& access, const std::string& path, LineBuffer& list) {
    list.Clear();
    bool loaded = !access.files.Exists(path) || LoadTextFile(access, path, list);
    while (list.Count() < 4)
        list.Append("");
    return loaded;
}

bool PushRecentFile(const TextFileAccess& access, const std::string& path, LineBuffer& list,
                    const std::string& projectPath) {
    if (!LoadRecentFiles(access, path, list)) return false;
    // The comparison is exact, so the same path in other letter case counts as new.
    for (std::size_t i = 0; i < 4; ++i)
        if (list.Get(i) == projectPath) return true;
    // Going upwards reads each line before it is overwritten.
    for (std::size_t i = 0; i < 3; ++i)
        list.Set(i, list.Get(i + 1));
    list.Set(3, projectPath);
    return SaveTextFile(access, path, list);
}

} // namespace quorvel
