// Applying a language to the program, and the language menu.
#include "app/app_windows.h"
#include "app/form1.h"
#include "document/interface_texts.h"
#include "document/settings_file.h"
#include "document/text_files.h"

namespace quorvel {
namespace {

// A language chosen from the menu is first written into the settings buffer and saved, and then
// applied to the running program; SetLanguage called directly applies it without touching the
// settings. Applying covers the interface texts, the message table, the toolkit and, where its
// registry key exists, the programmer software. In both code tables a language other than English
// or Spanish gets the French value.
const char* ToolkitLanguageCode(Language language) {
    switch (language) {
    case Language::English:
        return "en";
    case Language::Spanish:
        return "es";
    default:
        return "fr";
    }
}

// The programmer software's own numbers for its languages.
const char* ProgrammerLanguage(Language language) {
    switch (language) {
    case Language::English:
        return "0";
    case Language::Spanish:
        return "1";
    default:
        return "2";
    }
}

} // namespace

void TForm1::SetLanguage(Language language) {
    // The programmer's key is written only when it exists; it is never made.
    Registry& registry = services().registry;
    const std::string key = "\\IC-Prog\\Settings\\";
    if (registry.KeyExists(RegistryRoot::CurrentUser, key))
        registry.WriteString(RegistryRoot::CurrentUser, key, "Language",
                             ProgrammerLanguage(language), false);
    ApplyInterfaceTexts(services().app, language);
    Texts.Apply(language);
    OpenDialog1.UnsavableNameText = SaveDialog1.UnsavableNameText = UnsavableFileNameText(language);
    services().host.UseToolkitLanguage(ToolkitLanguageCode(language));
}

void TForm1::SetLanguageFrench() {
    SetLanguage(Language::French);
}
void TForm1::SetLanguageEnglish() {
    SetLanguage(Language::English);
}
void TForm1::SetLanguageSpanish() {
    SetLanguage(Language::Spanish);
}

void TForm1::ChooseLanguage(Language language) {
    // A failed load ends the choice here and a failed save skips the switch below, so the language
    // in use does not part from the stored one.
    if (!LoadSettingsForChange()) return;
    ReplaceSettingsLine(Windows().Form16.SettingsBuffer, SettingsLanguage, LanguageWord(language));
    if (SaveSettings()) SetLanguage(language);
}

void TForm1::Franais1Click() {
    ChooseLanguage(Language::French);
}
void TForm1::English1Click() {
    ChooseLanguage(Language::English);
}
void TForm1::Espagnol1Click() {
    ChooseLanguage(Language::Spanish);
}

} // namespace quorvel
