#pragma once
#include "platform/desktop_integration.h"

namespace quorvel {

// Writes a desktop entry and a MIME type for ".gro" project files under the
// user's XDG data folder ($XDG_DATA_HOME or ~/.local/share).
class XdgDesktopIntegration : public DesktopIntegration {
  public:
    explicit XdgDesktopIntegration(std::string dataFolder = DefaultDataFolder());
    void RegisterProjectFileType(const std::string& programPath,
                                 const std::string& description) override;
    static std::string DefaultDataFolder();
    // The entry's Exec line: the program path quoted for desktop entries.
    static std::string ExecLine(const std::string& nativeProgramPath);

  private:
    std::string dataFolder_;
};

} // namespace quorvel
