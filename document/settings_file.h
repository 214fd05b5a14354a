#pragma once
// The settings file "repertoire.txt" of the program folder: five lines,
// no keys. Every command loads it whole, changes its own line and writes
// it whole back.
#include <cstddef>
#include <optional>
#include <string>

#include "document/language_table.h"
#include "document/text_files.h"
#include "platform/line_buffer.h"

namespace quorvel {

inline constexpr const char* kSettingsFileName = "repertoire.txt";

enum SettingsLine : int {
    SettingsCodeVisionCFile = 0,
    SettingsCodeVisionProgram = 1,
    SettingsLanguage = 2,
    SettingsProgrammerOptions = 3,
    SettingsBoard = 4,
};

inline constexpr std::size_t kSettingsLineCount = 5;

inline std::string SettingsFilePath(const std::string& programFolder) {
    return programFolder + kSettingsFileName;
}

// Replaces one line; a buffer shorter than five lines first gets empty
// lines at its end up to five. Every other line is kept as it is.
void ReplaceSettingsLine(LineBuffer& settings, SettingsLine line, std::string text);

// The language word of line 2: "Français", "Anglais" or "Espagnol".
std::string LanguageWord(Language language);
// The language a word names; the word may also be spelt in UTF-8 (a file
// re-saved by an editor). Nothing for any other word.
std::optional<Language> LanguageOfWord(const std::string& word);

// Loads the whole settings file before a command changes its lines.
// A file that does not exist is reported and replaced by five lines holding
// the given language and board words, which the command then writes as the
// new file. A file that exists but cannot be read is reported and false is
// returned: nothing may then be written over it.
bool LoadSettingsForChange(const TextFileAccess& access, const std::string& path,
                           LineBuffer& settings, const std::string& languageWord,
                           const std::string& boardWord);

// The message shown when the settings file is missing and will be created.
std::string SettingsFileCreatedText(Language language, const std::string& path);

} // namespace quorvel
