#pragma once
#include <map>
#include <set>

#include "platform/shell.h"

namespace quorvel {

// Starts programs with posix_spawn and an argument vector; a Windows
// program (".exe") is started through wine when wine is on the PATH. Each
// program leads a session of its own, so that it and all it starts end
// together, and no terminal stops it. Windows of other programs are closed
// through the X11 display.
class LinuxShell : public Shell {
  public:
    ProcessId StartProcess(const std::string& program, const std::vector<std::string>& arguments,
                           const StartOptions& options, StartFailure& failure) override;
    bool WaitForProcess(ProcessId process, std::uint32_t timeoutMs) override;
    ProcessExit ExitOf(ProcessId process) override;
    void EndProcess(ProcessId process) override;
    bool OpenDocument(const std::string& path, StartFailure& failure) override;
    bool CloseWindowByTitle(const std::string& title) override;

  private:
    // The process, or 0 with the system's error number.
    ProcessId Spawn(const std::vector<std::string>& argv, const StartOptions& options,
                    int& errorNumber);
    // Collects the children that have ended, so that none lingers.
    void ReapEnded();
    // Takes a collected child's status.
    void Collected(ProcessId process, int status);
    std::set<ProcessId> running_;
    std::map<ProcessId, ProcessExit> exits_;
};

// The full path of a program found on the PATH, or empty.
std::string FindOnPath(const std::string& program);

} // namespace quorvel
