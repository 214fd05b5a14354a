#include "document/recent_files.h"

namespace quorvel {

void LoadRecentFiles(const TextFileAccess& access, const std::string& path, LineBuffer& list) {
    std::string error;
    auto bytes = access.files.ReadFile(path, error);
    if (bytes)
        list.LoadFromText(*bytes);
    else
        list.Clear();
    while (list.Count() < 4)
        list.Append("");
}

bool PushRecentFile(const TextFileAccess& access, const std::string& path, LineBuffer& list,
                    const std::string& projectPath) {
    LoadRecentFiles(access, path, list);
    for (std::size_t i = 0; i < 4; ++i)
        if (list.Get(i) == projectPath) return true;
    for (std::size_t i = 0; i < 3; ++i)
        list.Set(i, list.Get(i + 1));
    list.Set(3, projectPath);
    return SaveTextFile(access, path, list);
}

} // namespace quorvel
