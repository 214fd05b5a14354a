#pragma once
#include <set>

#include "platform/shell.h"

namespace quorvel {

// Starts programs with posix_spawn and an argument vector; a Windows
// program (".exe") is started through wine when wine is on the PATH.
// Windows of other programs are closed through the X11 display.
class LinuxShell : public Shell {
  public:
    ProcessId StartProcess(const std::string& program, const std::vector<std::string>& arguments,
                           const std::string& workingFolder, std::string& error) override;
    bool WaitForProcess(ProcessId process, std::uint32_t timeoutMs) override;
    bool OpenDocument(const std::string& path, std::string& error) override;
    bool CloseWindowByTitle(const std::string& title) override;

  private:
    ProcessId Spawn(const std::vector<std::string>& argv, const std::string& folder,
                    std::string& error);
    // Collects the children that have ended, so that none lingers.
    void ReapEnded();
    std::set<ProcessId> running_;
};

// The full path of a program found on the PATH, or empty.
std::string FindOnPath(const std::string& program);

} // namespace quorvel
