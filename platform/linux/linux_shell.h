#pragma once
#include "platform/shell.h"

namespace quorvel {

// Starts programs with posix_spawn and an argument vector; a Windows
// program (".exe") is started through wine when wine is on the PATH.
class LinuxShell : public Shell {
  public:
    bool StartProgram(const std::string& program, const std::vector<std::string>& arguments,
                      std::string& error) override;
    bool OpenDocument(const std::string& path, std::string& error) override;
    bool CloseWindowByTitle(const std::string& title) override;
};

// The full path of a program found on the PATH, or empty.
std::string FindOnPath(const std::string& program);

} // namespace quorvel
