#pragma once
// Starting outside programs and opening documents. Programs always get an
// argument vector; nothing is ever passed through a command interpreter.
#include <cstdint>
#include <string>
#include <vector>

namespace quorvel {

// A started program; 0 stands for none.
using ProcessId = std::int64_t;

class Shell {
  public:
    virtual ~Shell() = default;
    // Starts the program without waiting for it, in the working folder when
    // one is given. Returns the process, or 0 with the reason in error (the
    // reason names the program).
    virtual ProcessId StartProcess(const std::string& program,
                                   const std::vector<std::string>& arguments,
                                   const std::string& workingFolder, std::string& error) = 0;
    // Waits at most timeoutMs for the process to end (0: only looks); true
    // once it has ended. A process this shell does not know counts as ended.
    virtual bool WaitForProcess(ProcessId process, std::uint32_t timeoutMs) = 0;
    // Opens a document or a web link with the desktop's default program.
    virtual bool OpenDocument(const std::string& path, std::string& error) = 0;
    // Asks the top-level window with this exact title to close; false when
    // no such window was found (also when there is no display).
    virtual bool CloseWindowByTitle(const std::string& title) = 0;

    // Starts a program that nobody waits for, in the current folder.
    bool StartProgram(const std::string& program, const std::vector<std::string>& arguments,
                      std::string& error) {
        return StartProcess(program, arguments, {}, error) != 0;
    }
};

} // namespace quorvel
