/*
 * Runs the compiler while the window is up and polls it from a 500 ms timer. Activation resets the
 * results and starts the process; Finish records the outcome and closes the window, and Deactivate
 * ends a compiler that is still running.
 */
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
    StartError = {};
    // Stands until Finish replaces it, so a window closed by other means leaves Running as its
    // outcome.
    Outcome = CompileOutcome::Running;
    Compiler = StartTool(services().shell, ProgramFolder, ProgramFolder + kCompilerProgram,
                         CompilerArguments(), StartError);
    if (Compiler.Process == 0) {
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
    // The end is tested before the limit: with 120 s, tick 240 reaches 120000 ms, yet a compiler
    // that has ended by then still counts as Ended.
    if (services().shell.WaitForProcess(Compiler.Process, 0))
        Finish(CompileOutcome::Ended);
    else if (ticks_ * Timer1.Interval >= WaitLimitSeconds * 1000)
        Finish(CompileOutcome::TimedOut);
}

void TForm29::Deactivate() {
    Timer1.Enabled = false;
    Shell& shell = services().shell;
    if (Compiler.Process != 0 && !shell.WaitForProcess(Compiler.Process, 0))
        shell.EndProcess(Compiler.Process);
}

void TForm29::Finish(CompileOutcome outcome) {
    Outcome = outcome;
    Timer1.Enabled = false;
    Close();
}

} // namespace quorvel
