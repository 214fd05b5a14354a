#pragma once
// Starting outside programs and opening documents. Programs always get an
// argument vector; nothing is ever passed through a command interpreter.
#include <cstdint>
#include <string>
#include <vector>

namespace quorvel {

// A started program; 0 stands for none.
using ProcessId = std::int64_t;

// Why a program could not be started. The caller words it in the language
// shown.
struct StartFailure {
    enum class Cause {
        System,          // the system refused: ErrorNumber says why
        NoProgramNamed,  // the program's name is empty
        NoWorkingFolder, // Folder does not exist
        NoWine,          // a Windows program, and no wine to run it
    };
    Cause Why = Cause::System;
    std::string Program; // as it was named
    std::string Folder;
    int ErrorNumber = 0;
};

// How a process that has ended ended.
struct ProcessExit {
    int Code = 0;   // the status it gave when it exited
    int Signal = 0; // the signal that ended it; 0 when it exited
    bool Failed() const { return Code != 0 || Signal != 0; }
};

struct StartOptions {
    std::string WorkingFolder; // empty: the current folder
    // The file that receives the program's error output, made anew; empty:
    // it writes where this program does.
    std::string ErrorLog;
};

class Shell {
  public:
    virtual ~Shell() = default;
    // Starts the program without waiting for it. Returns the process, or 0
    // with the reason in failure. The program and all it starts in turn can
    // be ended together (EndProcess).
    virtual ProcessId StartProcess(const std::string& program,
                                   const std::vector<std::string>& arguments,
                                   const StartOptions& options, StartFailure& failure) = 0;
    // Waits at most timeoutMs for the process to end (0: only looks); true
    // once it has ended. A process this shell does not know counts as ended.
    virtual bool WaitForProcess(ProcessId process, std::uint32_t timeoutMs) = 0;
    // How an ended process ended; a clean exit for one still running or not
    // known.
    virtual ProcessExit ExitOf(ProcessId process) = 0;
    // Ends the process and every process it started that is still running,
    // and returns once it has ended (at most a moment later).
    virtual void EndProcess(ProcessId process) = 0;
    // Opens a document or a web link with the desktop's default program.
    virtual bool OpenDocument(const std::string& path, StartFailure& failure) = 0;
    // Asks the top-level window with this exact title to close; false when
    // no such window was found (also when there is no display).
    virtual bool CloseWindowByTitle(const std::string& title) = 0;

    // Starts a program that nobody waits for, in the current folder.
    bool StartProgram(const std::string& program, const std::vector<std::string>& arguments,
                      StartFailure& failure) {
        return StartProcess(program, arguments, {}, failure) != 0;
    }
};

} // namespace quorvel
