// The settings commands of the Projet menu: the directory dialog and the
// board choice. Each loads the whole settings file, replaces its own line
// and writes the file back.
#include "app/app_windows.h"
#include "app/form1.h"
#include "document/settings_file.h"

namespace quorvel {
namespace {

// Changes single lines of the settings file while keeping the rest. A command loads the file into
// SettingsBuffer of Form16, replaces its lines there and saves the whole buffer; if loading fails
// it stops before writing. The board index ties everything together: these words, both arrays of
// menu items and the click handlers must keep the same order, 0 to 3.
const char* const kBoardWords[] = {"LPT", "USB", "WIFI", "AUTRE"};
constexpr std::size_t kUsbBoard = 1;

} // namespace

bool TForm1::LoadSettingsForChange() {
    return LoadSettingsForChange(Windows().Form16.SettingsBuffer);
}

// Passes the language and board now in force along with the buffer. The board word stays empty
// when no item is ticked, and the language word when no language has been applied yet.
bool TForm1::LoadSettingsForChange(LineBuffer& settings) {
    std::string board;
    MenuItem* boards[] = {&BREVANLPT1, &BREVANUSB1, &BREVANWIFI1, &AUTRECARTE1};
    for (std::size_t i = 0; i < 4; ++i)
        if (boards[i]->Checked) board = kBoardWords[i];
    std::string language = Texts.Applied() ? LanguageWord(Texts.Current()) : std::string();
    // Qualified because the member overloads hide the free function.
    return quorvel::LoadSettingsForChange(FileAccess(), SettingsFilePath(ProgramFolder), settings,
                                          language, board);
}

bool TForm1::SaveSettings() {
    return SaveSettings(Windows().Form16.SettingsBuffer);
}

bool TForm1::SaveSettings(const LineBuffer& settings) {
    return SaveTextFile(FileAccess(), SettingsFilePath(ProgramFolder), settings);
}

void TForm1::Rpertoire1Click() {
    TForm16& dialog = Windows().Form16;
    if (!LoadSettingsForChange()) return;
    dialog.Edit1.Text = dialog.SettingsBuffer.Get(SettingsCodeVisionCFile);
    dialog.Edit2.Text = dialog.SettingsBuffer.Get(SettingsCodeVisionProgram);
    dialog.ShowModal(); // however it is closed, both lines are written
    // The buffer takes the new values before the write, so it holds them even if saving fails.
    ReplaceSettingsLine(dialog.SettingsBuffer, SettingsCodeVisionCFile, dialog.Edit1.Text);
    ReplaceSettingsLine(dialog.SettingsBuffer, SettingsCodeVisionProgram, dialog.Edit2.Text);
    SaveSettings();
}

// Ticks one item and unticks the other three, so at most one board is checked.
void TForm1::CheckBoard(std::size_t board) {
    MenuItem* boards[] = {&BREVANLPT1, &BREVANUSB1, &BREVANWIFI1, &AUTRECARTE1};
    for (std::size_t i = 0; i < 4; ++i)
        boards[i]->Checked = i == board;
}

void TForm1::ChooseBoard(std::size_t board) {
    // Done before the settings are loaded, so the debugging state is reset even when the load then
    // fails.
    if (board != kUsbBoard) ResetDebuggingState();
    if (!LoadSettingsForChange()) return;
    ReplaceSettingsLine(Windows().Form16.SettingsBuffer, SettingsBoard, kBoardWords[board]);
    // The tick moves only once the file is written; after a failed save the menu still shows the
    // former board.
    if (SaveSettings()) CheckBoard(board);
}

void TForm1::BREVANLPT1Click() {
    ChooseBoard(0);
}
void TForm1::BREVANUSB1Click() {
    ChooseBoard(kUsbBoard);
}
void TForm1::BREVANWIFI1Click() {
    ChooseBoard(2);
}
void TForm1::AUTRECARTE1Click() {
    ChooseBoard(3);
}

// An unknown or empty word matches nothing and leaves the ticks as they are. "WIFI" matches index
// 2, which ticks BREVANWIFI1 alone.
void TForm1::ApplyStartupBoard(const std::string& word) {
    for (std::size_t i = 0; i < 4; ++i)
        if (word == kBoardWords[i]) CheckBoard(i);
}

} // namespace quorvel
