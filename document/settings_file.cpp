/*
 * Translates between languages and the words stored for them, changes single settings lines in
 * memory, and prepares the buffer before a command edits it. LoadSettingsForChange either loads
 * the existing file or builds a new set of lines through ReplaceSettingsLine. Writing the buffer
 * to disk is left to the caller.
 */
#include "document/settings_file.h"

namespace quorvel {

void ReplaceSettingsLine(LineBuffer& settings, SettingsLine line, std::string text) {
    // Without the padding, the index of a late line could lie past the end of a short file's
    // buffer.
    while (settings.Count() < kSettingsLineCount)
        settings.Append("");
    settings.Set(static_cast<std::size_t>(line), std::move(text));
}

std::string LanguageWord(Language language) {
    switch (language) {
    case Language::English:
        return "Anglais";
    case Language::Spanish:
        return "Espagnol";
    default:
        // The literal is split because "a" is a hex digit and would otherwise be read as part of
        // the \xe7 escape.
        return "Fran\xe7"
               "ais";
    }
}

std::optional<Language> LanguageOfWord(const std::string& word) {
    for (Language language : {Language::French, Language::English, Language::Spanish})
        if (word == LanguageWord(language)) return language;
    // In UTF-8 the c with cedilla takes two bytes, so this spelling never equals the one-byte word
    // compared above.
    if (word == "Fran\xc3\xa7"
                "ais")
        return Language::French;
    return std::nullopt;
}

std::string SettingsFileCreatedText(Language language, const std::string& path) {
    switch (language) {
    case Language::English:
        return "The settings file \"" + path + "\" does not exist. It is created now.";
    case Language::Spanish:
        return "El archivo de configuraci\xf3n \"" + path + "\" no existe. Se crea ahora.";
    default:
        return "Le fichier de r\xe9glages \"" + path +
               "\" n'existe pas. Il est cr\xe9\xe9 maintenant.";
    }
}

bool LoadSettingsForChange(const TextFileAccess& access, const std::string& path,
                           LineBuffer& settings, const std::string& languageWord,
                           const std::string& boardWord) {
    // For an existing file the two given words are not used.
    if (access.files.Exists(path)) return LoadTextFile(access, path, settings);
    access.dialogs.MessageBox(SettingsFileCreatedText(access.language, path), "QUORVEL",
                              MsgIcon::Warning, MsgButtons::Ok);
    settings.Clear();
    ReplaceSettingsLine(settings, SettingsLanguage, languageWord);
    ReplaceSettingsLine(settings, SettingsBoard, boardWord);
    return true;
}

} // namespace quorvel
