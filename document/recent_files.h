#pragma once
// The recent-files list "Fichier.txt" of the program folder: lines 0 to 3
// hold the four most recently added distinct project paths, oldest first;
// lines after 3 are kept as they are.
#include <string>

#include "document/text_files.h"
#include "platform/line_buffer.h"

namespace quorvel {

inline constexpr const char* kRecentFilesName = "Fichier.txt";

inline std::string RecentFilesPath(const std::string& programFolder) {
    return programFolder + kRecentFilesName;
}

// Loads the list; a missing or short file reads as four empty lines. A file
// that exists but cannot be read is reported, reads as four empty lines and
// gives false, so that nothing is written over it.
bool LoadRecentFiles(const TextFileAccess& access, const std::string& path, LineBuffer& list);

// Records a path: a path already in lines 0 to 3 changes nothing (and the
// file is not rewritten); otherwise the lines move up and the path becomes
// line 3. False when the file could not be read or written.
bool PushRecentFile(const TextFileAccess& access, const std::string& path, LineBuffer& list,
                    const std::string& projectPath);

} // namespace quorvel
