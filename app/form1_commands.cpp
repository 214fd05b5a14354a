// The Edit menu's opening, the debugging display and run modes, the about
// box and Help.
#include "app/app_windows.h"
#include "app/form1.h"
#include "document/settings_file.h"
#include "toolchain/transfer_messages.h"

namespace quorvel {
namespace {

// French leaves the switch by break and shares the final return, so a value outside the three
// cases still gets a text.
std::string HelpMissingText(Language language, const std::string& path) {
    switch (language) {
    case Language::English:
        return "The help document cannot be found: " + path;
    case Language::Spanish:
        return "No se encuentra el documento de ayuda: " + path;
    case Language::French:
        break;
    }
    return "Le document d'aide est introuvable : " + path;
}

// The opener's failure follows in a sentence of its own.
std::string HelpNotOpenedText(Language language, const std::string& path,
                              const StartFailure& failure) {
    // The leading space separates the reason from the sentence it is appended to in each language.
    const std::string why = " " + ProgramNotStartedText(language, failure);
    switch (language) {
    case Language::English:
        return "The help document " + path + " could not be opened." + why;
    case Language::Spanish:
        return "No se pudo abrir el documento de ayuda " + path + "." + why;
    case Language::French:
        break;
    }
    return "Le document d'aide " + path +
           " n'a pas pu \xea"
           "tre ouvert." +
           why;
}

// Positions a window's close button when the window has one.
void PlaceCloseButton(Form& form, int top) {
    // The button is looked up by name because a plain Form reference does not expose it; a window
    // without one is left unchanged.
    if (Control* button = form.FindControl("BitBtn1")) button->Top = top;
}

} // namespace

// On a text tab both copy entries follow whether the first line of its text is filled. On a page
// tab they keep their last state.
void TForm1::Edition1Click() {
    TabRole role = SelectedPageTab().Role;
    if (role == TabRole::CText)
        Copiespciale1.Enabled = Copiervers1.Enabled = !CodeText.Get(0).empty();
    else if (role == TabRole::Algorithm)
        Copiespciale1.Enabled = Copiervers1.Enabled = !AlgorithmText.Get(0).empty();
}

// Size and place are set before ShowModal, which holds control until the window closes. On a 1024
// by 768 screen Form23 becomes 598 high with its button at 533, so the button stays 65 above the
// bottom edge at other heights too.
void TForm1::VisualisationES1Click() {
    AppWindows& w = Windows();
    const ScreenSize& screen = services().screen;
    if (WorkingMode == "VESTRA") {
        Form& board = w.Form30;
        board.Height = 400;
        board.Top = 136;
        // Leaves 13 pixels free at the right: a board 300 wide on a 1024 wide screen starts at
        // 711.
        board.Left = screen.Width - board.Width - 13;
        PlaceCloseButton(board, 320);
        board.ShowModal();
        return;
    }
    Form& display = w.Form23;
    display.Height = screen.Height - 170;
    display.Top = 136;
    display.Left = 13;
    PlaceCloseButton(display, screen.Height - 235);
    display.ShowModal();
}

void TForm1::Configuration1Click() {
    Windows().Form31.ShowModal();
}

// The two mode marks exclude each other, so both are written. The timer starts only while
// DconnectionavecleC1 is enabled.
void TForm1::Modecontinu1Click() {
    Modecontinu1.Checked = true;
    ModePasPas1.Checked = false;
    if (DconnectionavecleC1.Enabled) Timer2.Enabled = true;
}

// The running monitor stops by itself after its next exchange.
void TForm1::ModePasPas1Click() {
    Modecontinu1.Checked = false;
    ModePasPas1.Checked = true;
}

// Starts the same timer under the same condition but leaves the mode marks alone.
void TForm1::BitBtn7Click() {
    if (DconnectionavecleC1.Enabled) Timer2.Enabled = true;
}

void TForm1::Aproposde1Click() {
    Windows().Form11.ShowModal();
}

void TForm1::Aide2Click() {
    // A reference, so the load below refills the buffer that Form16 holds. If it fails, the
    // command ends without opening help.
    LineBuffer& settings = Windows().Form16.SettingsBuffer;
    if (!LoadTextFile(FileAccess(), SettingsFilePath(ProgramFolder), settings)) return;
    // A word that names no language gives the help of the language shown.
    Language language =
        LanguageOfWord(settings.Get(SettingsLanguage)).value_or(FileAccess().language);
    // Two documents serve three languages: a Spanish setting opens the English one, while the
    // messages below still use the language of FileAccess().
    const std::string path =
        ProgramFolder +
        (language == Language::French ? "Help/HELP FRENCH.pdf" : "Help/HELP ENGLISH.pdf");
    Services& s = services();
    // Checked first so that an absent document gets its own message instead of an opening failure.
    if (!s.files.Exists(path)) {
        s.dialogs.MessageBox(HelpMissingText(FileAccess().language, path), "QUORVEL",
                             MsgIcon::Warning, MsgButtons::Ok);
        return;
    }
    StartFailure failure;
    if (!s.shell.OpenDocument(path, failure))
        s.dialogs.MessageBox(HelpNotOpenedText(FileAccess().language, path, failure), "QUORVEL",
                             MsgIcon::Warning, MsgButtons::Ok);
}

} // namespace quorvel
