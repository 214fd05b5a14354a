// The start-up sequence of the main window, run at its first activation.
#include "app/app_windows.h"
#include "app/form1.h"
#include "app/installation.h"
#include "config/chip_table.h"
#include "document/project_document.h"
#include "document/settings_file.h"

namespace quorvel {
namespace {

std::string CaptionPrefixFor(const std::string& workingMode, const std::string& chipFamily) {
    if (workingMode != "Normal") return "QUORVEL VESTRA 1.02-";
    return chipFamily == "PI" ? "QUORVEL PIC 1.09" : "QUORVEL ATMEL 1.18-";
}

std::string MissingSettingsText(const std::string& path, const std::string& reason) {
    return "Le fichier de r\xe9glages \"" + path +
           "\" ne peut pas \xea"
           "tre lu (" +
           reason +
           ").\r\nQUORVEL d\xe9marre en fran\xe7"
           "ais avec la carte AUTRE.";
}

} // namespace

void TForm1::FormActivate() {
    if (started_) return;
    started_ = true;
    Services& s = services();
    AppWindows& w = Windows();

    // 1. The installation.
    Installation installation = ReadInstallation(s.files, ProgramFolder);
    ChipFamily = installation.ChipFamily;
    WorkingMode = installation.WorkingMode;
    w.Form29.WaitLimitSeconds = installation.CompileWaitSeconds;
    UndoCounter = 0;

    // 2. Stale undo snapshots.
    DeleteUndoSnapshots(s.files, ProgramFolder);

    // 3. The project file type (AVR family only).
    if (ChipFamily == "AT") {
        const std::string& exe = s.app.ExeName;
        s.registry.WriteString(RegistryRoot::ClassesRoot, ".gro", "", Caption, true);
        s.registry.WriteString(RegistryRoot::ClassesRoot, ".gro\\shell\\open\\command", "",
                               exe + " %1", true);
        s.registry.WriteString(RegistryRoot::ClassesRoot, ".gro\\DefaultIcon", "", exe + ",0",
                               true);
        s.desktop.RegisterProjectFileType(exe, Caption);
    }

    // 4. The chip list.
    ComboBox& chips = w.Form2.ComboBox1;
    chips.ClearItems();
    chips.SetItems(ChipNames(ChipFamily));
    chips.SetItemIndex(ChipFamily == "PI" ? 11 : 7);

    // 5. File dialogs.
    for (FileDialog* dialog : {&OpenDialog1, &SaveDialog1}) {
        dialog->HideReadOnly = true;
        dialog->EnableSizing = true;
        dialog->NoChangeDir = ChipFamily == "PI";
    }

    // 6. Board items.
    bool pic = ChipFamily == "PI";
    BREVANLPT1.Visible = pic;
    BREVANWIFI1.Visible = pic;
    AUTRECARTE1.Visible = pic;
    BREVANUSB1.Visible = false;

    // 7. Family menus.
    Rpertoire1.Visible = !pic;
    Reset1.Visible = !pic;
    Configuration1.Visible = pic;
    Run1.Visible = pic;
    Stop1.Visible = pic;

    // 8. Working mode.
    CaptionPrefix = CaptionPrefixFor(WorkingMode, ChipFamily);
    bool normal = WorkingMode == "Normal";
    if (!normal) chips.SetItemIndex(11);
    w.Form11.Label10.Left = normal ? 74 : 48;
    w.Form18.Label10.Left = normal ? 50 : 32;

    // 9. The settings file. A missing file is reported once; the program
    // then starts in French with the designed board.
    LineBuffer& settings = w.Form16.SettingsBuffer;
    std::string path = SettingsFilePath(ProgramFolder);
    std::string error;
    if (auto bytes = s.files.ReadFile(path, error)) {
        settings.LoadFromText(*bytes);
    } else {
        settings.Clear();
        s.dialogs.MessageBox(MissingSettingsText(path, error), "QUORVEL", MsgIcon::Warning,
                             MsgButtons::Ok);
    }

    // 10, 11. Language and board.
    ApplyStartupLanguage(settings.Get(SettingsLanguage));
    // An installation that cannot run says so in the user's language and
    // ends before it shows anything of the mode it asks for.
    if (AsksVestraOnAvr(installation)) {
        s.dialogs.MessageBox(
            VestraOnAvrText(Texts.Current(), ProgramFolder + kInstallationFileName), "QUORVEL",
            MsgIcon::Error, MsgButtons::Ok);
        s.app.Terminate();
        return;
    }
    ApplyStartupBoard(settings.Get(SettingsBoard));

    // 12. Version labels.
    w.Form11.Label10.Caption = CaptionPrefix;
    w.Form18.Label10.Caption = CaptionPrefix;

    // 13. Screen check, then the caption.
    if (s.screen.Width < 1024)
        s.dialogs.MessageBox(Texts[MsgScreenResolution], "QUORVEL", MsgIcon::Warning,
                             MsgButtons::Ok);
    Caption = CaptionPrefix;

    // 14. The splash.
    w.Form18.SplashTicks = 0;
    w.Form18.ShowModal();

    // 15. The project named on the command line.
    std::string argument = s.app.Argument(0);
    if (s.app.ArgumentIsForeign(0)) {
        // Such a name cannot be held by the project's file name; say so
        // rather than open nothing without a word.
        const Language language = Texts.Current();
        const std::string reason = s.app.ArgumentIsUndecodable(0)
                                       ? UndecodableFileNameReason(language)
                                       : ForeignFileNameReason(language);
        s.dialogs.MessageBox(FileReadFailedText(language, argument, reason), "QUORVEL",
                             MsgIcon::Error, MsgButtons::Ok);
    } else if (!argument.empty() && s.files.Exists(argument)) {
        PageTabs.TabIndex = 0;
        CodeText.Clear();
        TraceCodeText.Clear();
        AlgorithmText.Clear();
        if (LoadProjectFile(argument)) PushRecentFile(argument);
    }
}

void TForm1::ApplyStartupLanguage(const std::string& word) {
    // Any other word gives French, so that the program never shows empty
    // texts. A word spelt in UTF-8 counts as the same word.
    switch (LanguageOfWord(word).value_or(Language::French)) {
    case Language::English:
        SetLanguageEnglish();
        break;
    case Language::Spanish:
        SetLanguageSpanish();
        break;
    default:
        SetLanguageFrench();
    }
}

} // namespace quorvel
