#pragma once
// The compile wait window "Compilation en cours": it starts the CC5X compiler
// on "pic.c" in the program folder and stays up until the compiler has ended,
// at most for the wait limit. A compiler given up on is ended with all it
// started, so that nothing it writes later passes for a later compile's.
#include <cstdint>
#include <string>

#include "platform/form.h"
#include "platform/shell.h"
#include "toolchain/pic_tool_chain.h"
#include "toolchain/tool_run.h"

namespace quorvel {

enum class CompileOutcome {
    NotStarted, // the compiler could not be started (StartError says why)
    Running,    // the window closed while the compiler was still running
    Ended,      // the compiler has ended: its files are complete
    TimedOut,   // still running at the wait limit
};

class TForm29 : public Form {
  public:
    explicit TForm29(Services& services);

    Label& Label1 = Add<Label>("Label1", this);
    Timer& Timer1 = Add<Timer>("Timer1", this);

    std::uint8_t CompileWaitTicks = 0;
    // Set before the window is shown.
    std::string ProgramFolder;
    int WaitLimitSeconds = kDefaultCompileWaitSeconds;
    // What the last showing found.
    CompileOutcome Outcome = CompileOutcome::NotStarted;
    StartFailure StartError;
    ToolRun Compiler;

    void Activate() override { FormActivate(); }
    // However the window closed, the wait is over.
    void Deactivate() override;
    void FormActivate();
    void Timer1Timer();

  private:
    void Finish(CompileOutcome outcome);
    int ticks_ = 0; // CompileWaitTicks counts to 255 only
};

} // namespace quorvel
