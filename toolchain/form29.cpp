#include "toolchain/form29.h"

namespace quorvel {

TForm29::TForm29(Services& services) : Form(services, "TForm29") {
    Caption = "Compilation en cours";
    Border = BorderStyle::Dialog;
    Position = FormPosition::ScreenCenter;
    ClientWidth = 211;
    ClientHeight = 54;
    Label1.Caption = "COMPILATION EN COURS";
    Label1.SetBounds(48, 16, 150, 16);
    Timer1.Interval = 500;
    Timer1.Enabled = false;
    Timer1.OnTimer = [this] { Timer1Timer(); };
}

void TForm29::FormActivate() {
    CompileWaitTicks = 0;
    ticks_ = 0;
    StartError.clear();
    Outcome = CompileOutcome::Running;
    compiler_ = services().shell.StartProcess(ProgramFolder + kCompilerProgram, CompilerArguments(),
                                              ProgramFolder, StartError);
    if (compiler_ == 0) {
        Finish(CompileOutcome::NotStarted);
        return;
    }
    Timer1.Enabled = true;
}

// Only an ended compiler has written its files whole: the hex is looked at
// once the process is gone, never while it may still be writing.
void TForm29::Timer1Timer() {
    if (CompileWaitTicks < 255) ++CompileWaitTicks;
    ++ticks_;
    if (services().shell.WaitForProcess(compiler_, 0))
        Finish(CompileOutcome::Ended);
    else if (ticks_ * Timer1.Interval >= WaitLimitSeconds * 1000)
        Finish(CompileOutcome::TimedOut);
}

void TForm29::Finish(CompileOutcome outcome) {
    Outcome = outcome;
    Timer1.Enabled = false;
    Close();
}

} // namespace quorvel
