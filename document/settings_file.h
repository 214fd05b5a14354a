#pragma once
// The settings file "repertoire.txt" of the program folder: five lines,
// no keys. Every command loads it whole, changes its own line and writes
// it whole back.
#include <string>

namespace quorvel {

inline constexpr const char* kSettingsFileName = "repertoire.txt";

enum SettingsLine : int {
    SettingsCodeVisionCFile = 0,
    SettingsCodeVisionProgram = 1,
    SettingsLanguage = 2,
    SettingsProgrammerOptions = 3,
    SettingsBoard = 4,
};

inline std::string SettingsFilePath(const std::string& programFolder) {
    return programFolder + kSettingsFileName;
}

} // namespace quorvel
