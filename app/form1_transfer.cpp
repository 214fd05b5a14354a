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
    StartFailure failure;
    const ToolRun run = StartTool(services().shell, ProgramFolder, program, arguments, failure);
    if (run.Process == 0) {
        Warn(ProgramNotStartedText(FileAccess().language, failure));
        return false;
    }
    toolWatch_.Add(run);
    ToolWatchTimer.Enabled = true;
    return true;
}

void TForm1::ToolWatchTimerTimer() {
    Services& s = services();
    const std::vector<ToolRun> failed = toolWatch_.Tick(s.shell);
    if (toolWatch_.Empty()) ToolWatchTimer.Enabled = false;
    for (const ToolRun& run : failed)
        Warn(ToolFailedText(FileAccess().language, FailureOf(s.shell, s.files, run)));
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
    // The hex and the listing are this compile's: the earlier ones were
    // deleted and no earlier compiler runs any more.
    if (s.files.Exists(ProgramFolder + kHexFile))
        HandHexToBoard();
    else if (s.files.Exists(ProgramFolder + kListingFile))
        ShowCompilerListing();
    else
        Warn(CompilerLeftNothingText(FileAccess().language,
                                     FailureOf(s.shell, s.files, wait.Compiler)));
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

void TForm1::ShowCompilerListing() {
    TForm24& errors = Windows().Form24;
    if (!LoadTextFile(FileAccess(), ProgramFolder + kListingFile, errors.Memo1.Lines)) return;
    errors.ShowModal();
}

} // namespace quorvel
