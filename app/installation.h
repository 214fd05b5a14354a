#pragma once
// What an installation is: its chip family and working mode, read from
// "installation.txt" in the program folder ("family=AVR" or "family=PIC",
// "mode=Normal" or "mode=VESTRA"). AVR and "Normal" when the file or a line
// is absent. "compile-wait=N" sets how many seconds a PIC compile may take.
#include <string>

#include "document/language_table.h"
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

// The VESTRA robot board carries a PIC16F877: the mode is refused on the AVR
// family, whose chip tables have no such board.
bool AsksVestraOnAvr(const Installation& installation);
// Why such an installation cannot start, naming its file and the line to
// change.
std::string VestraOnAvrText(Language language, const std::string& installationPath);

} // namespace quorvel
