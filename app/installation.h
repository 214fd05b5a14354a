#pragma once
// What an installation is: its chip family and working mode, read from
// "installation.txt" in the program folder ("family=AVR" or "family=PIC",
// "mode=Normal" or "mode=VESTRA"). AVR and "Normal" when the file or a line
// is absent. "compile-wait=N" sets how many seconds a PIC compile may take.
#include <string>

#include "platform/file_system.h"
#include "toolchain/pic_tool_chain.h"

namespace quorvel {

inline constexpr const char* kInstallationFileName = "installation.txt";

struct Installation {
    std::string ChipFamily = "AT";      // "AT" or "PI"
    std::string WorkingMode = "Normal"; // "Normal" or "VESTRA"
    int CompileWaitSeconds = kDefaultCompileWaitSeconds;
};

// Parses the file's text; unknown lines and values are ignored.
Installation ParseInstallation(const std::string& text);
Installation ReadInstallation(FileSystem& files, const std::string& programFolder);

} // namespace quorvel
