// The transfer command: the saved program goes to CodeVisionAVR (AVR), or
// through the CC5X compiler to the programmer, the wireless companion or a
// success message (PIC); a compile without a hex file shows its listing.
#include "app/app_windows.h"
#include "app/form1.h"
#include "document/project_document.h"
#include "document/settings_file.h"
#include "toolchain/debug_menu_state.h"
#include "toolchain/pic_tool_chain.h"
#include "toolchain/transfer_messages.h"

namespace quorvel {

bool TForm1::DebugBuildChosen() const {
    return Windows().Form22.RadioButton1.Checked();
}

void TForm1::BitBtn1Click() {
    const bool pic = HeaderChipFamily(ProjectDocument.Get(0)) != "AT";
    SetDebugMenuAfterTransfer(DebugMenuItems(), pic, DebugBuildChosen());
    PageTabs.TabIndex = 0;
    RedrawPage();
    if (pic)
        TransferToPicBoard();
    else
        TransferToCodeVision();
}

bool TForm1::StartToolProgram(const std::string& program,
                              const std::vector<std::string>& arguments) {
    Services& s = services();
    std::string error;
    if (s.shell.StartProcess(program, arguments, ProgramFolder, error) != 0) return true;
    Warn(ProgramNotStartedText(FileAccess().language, error));
    return false;
}

void TForm1::TransferToCodeVision() {
    if (!LoadDirectoryPaths()) return;
    // The running CodeVisionAVR is asked to close so that the new start
    // reads the new file; when none runs, the start alone does.
    services().shell.CloseWindowByTitle(kCodeVisionTitle);
    StartToolProgram(Windows().Form16.Edit2.Text, {});
}

void TForm1::TransferToPicBoard() {
    AppWindows& w = Windows();
    Services& s = services();
    std::string stayed;
    if (!DeleteCompilerOutputs(s.files, ProgramFolder, stayed)) {
        Warn(OutputNotDeletedText(FileAccess().language, stayed));
        return;
    }
    TForm29& wait = w.Form29;
    wait.ProgramFolder = ProgramFolder;
    SaveDialog1.InitialDir = ProgramFolder;
    wait.ShowModal();
    switch (wait.Outcome) {
    case CompileOutcome::NotStarted:
        Warn(ProgramNotStartedText(FileAccess().language, wait.StartError));
        return;
    case CompileOutcome::Running:
        Warn(CompileUnfinishedText(FileAccess().language, 0));
        return;
    case CompileOutcome::TimedOut:
        Warn(CompileUnfinishedText(FileAccess().language, wait.WaitLimitSeconds));
        return;
    case CompileOutcome::Ended:
        break;
    }
    if (s.files.Exists(ProgramFolder + kHexFile))
        HandHexToBoard();
    else
        ShowCompilerListing();
}

void TForm1::HandHexToBoard() {
    TForm31& options = Windows().Form31;
    if (BREVANLPT1.Checked) {
        if (!LoadTextFile(FileAccess(), SettingsFilePath(ProgramFolder), options.SettingsBuffer))
            return;
        options.Edit3.Text = options.SettingsBuffer.Get(SettingsProgrammerOptions);
        StartToolProgram(ProgramFolder + kProgrammerProgram,
                         ProgrammerArguments(options.Edit3.Text));
    }
    if (BREVANWIFI1.Checked)
        StartToolProgram(ProgramFolder + kCompanionProgram, CompanionArguments());
    if (AUTRECARTE1.Checked) Inform(Texts[MsgCompileOk]);
}

// A listing left by an earlier compile is never shown as this one's.
void TForm1::ShowCompilerListing() {
    TForm24& errors = Windows().Form24;
    const std::string listing = ProgramFolder + kListingFile;
    if (!services().files.Exists(listing))
        errors.Memo1.Lines.Assign({kNoListingText});
    else if (!LoadTextFile(FileAccess(), listing, errors.Memo1.Lines))
        return;
    errors.ShowModal();
}

} // namespace quorvel
