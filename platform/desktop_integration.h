#pragma once
// Makes the desktop open project files with this program.
#include <string>

namespace quorvel {

class DesktopIntegration {
  public:
    virtual ~DesktopIntegration() = default;
    virtual void RegisterProjectFileType(const std::string& programPath,
                                         const std::string& description) = 0;
};

} // namespace quorvel
