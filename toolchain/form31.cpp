/*
 * Edits one entry of the settings in a small dialog. Activation loads the whole settings buffer
 * and shows the entry, and closing puts the text back and saves the buffer.
 */
#include "toolchain/form31.h"

#include "document/settings_file.h"

namespace quorvel {

TForm31::TForm31(Services& services) : Form(services, "TForm31") {
    Caption = "Config IC-PROG";
    Border = BorderStyle::Dialog;
    Position = FormPosition::ScreenCenter;
    ClientWidth = 168;
    ClientHeight = 121;
    GroupBox1.Caption = "Config ICPROG";
    GroupBox1.SetBounds(16, 8, 137, 57);
    Edit3.SetBounds(8, 24, 121, 21);
    Memo1.Visible = false;
    BitBtn1.Caption = "OK";
    BitBtn1.SetBounds(43, 81, 89, 33);
    BitBtn1.ModalResult = 1;
    BitBtn1.Default = true;
}

void TForm31::FormActivate() {
    // An unset LoadSettings counts as a failed load, so the box stays empty and FormClose saves
    // nothing.
    loaded_ = LoadSettings && LoadSettings(SettingsBuffer);
    Edit3.Text = loaded_ ? SettingsBuffer.Get(SettingsProgrammerOptions) : std::string();
}

void TForm31::FormClose() {
    if (!loaded_ || !SaveSettings) return;
    ReplaceSettingsLine(SettingsBuffer, SettingsProgrammerOptions, Edit3.Text);
    SaveSettings(SettingsBuffer);
}

} // namespace quorvel
