#pragma once
// A tool program that the transfer starts (the compiler, the programmer, the
// wireless companion, CodeVisionAVR): it runs in the program folder, and what
// it writes on its error output is kept in a log there, so that a tool that
// cannot run (a Windows program that wine cannot start) can be told apart
// from one that ran and failed at its own work.
#include <string>
#include <vector>

#include "platform/file_system.h"
#include "platform/shell.h"

namespace quorvel {

struct ToolRun {
    std::string Program; // its path
    std::string Log;
    ProcessId Process = 0; // 0: it did not start
};

// The program's name without its extension, with ".log", in the program
// folder: "CC5X.EXE" keeps its error output in "CC5X.log".
std::string ToolLogPath(const std::string& programFolder, const std::string& program);

// Starts the program in the program folder, its error output in its log;
// Process stays 0 when it could not start, with the reason in failure.
ToolRun StartTool(Shell& shell, const std::string& programFolder, const std::string& program,
                  const std::vector<std::string>& arguments, StartFailure& failure);

// An ended tool's exit and the last line it wrote on its error output.
struct ToolFailure {
    std::string Program;
    ProcessExit Exit;
    std::string LastLine; // empty when it wrote nothing
    std::string Log;
};
ToolFailure FailureOf(Shell& shell, FileSystem& files, const ToolRun& run);

// The tools started, for their first seconds: one that ends within them with
// a failure status most likely could not run at all; later, its user may
// have closed it.
class ToolWatch {
  public:
    static constexpr int kTickMs = 500;
    static constexpr int kWatchedTicks = 20; // 10 s

    void Add(const ToolRun& run);
    // One tick: the tools that have ended with a failure; these, the tools
    // that ended well and those past their first seconds are watched no more.
    std::vector<ToolRun> Tick(Shell& shell);
    bool Empty() const { return watched_.empty(); }

  private:
    struct Watched {
        ToolRun run;
        int ticks = 0;
    };
    std::vector<Watched> watched_;
};

} // namespace quorvel
