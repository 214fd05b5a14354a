#pragma once
#include <string>
#include <vector>

#include "platform/desktop_integration.h"
#include "platform/shell.h"

namespace quorvel {

struct StartedProgram {
    std::string Program;
    std::vector<std::string> Arguments;
};

class FakeShell : public Shell {
  public:
    std::vector<StartedProgram> Started;
    std::vector<std::string> Opened;
    std::vector<std::string> CloseRequests;
    bool StartFails = false;

    bool StartProgram(const std::string& program, const std::vector<std::string>& arguments,
                      std::string& error) override {
        if (StartFails) {
            error = "not found";
            return false;
        }
        Started.push_back({program, arguments});
        return true;
    }
    bool OpenDocument(const std::string& path, std::string&) override {
        Opened.push_back(path);
        return true;
    }
    bool CloseWindowByTitle(const std::string& title) override {
        CloseRequests.push_back(title);
        return false;
    }
};

class FakeDesktop : public DesktopIntegration {
  public:
    std::vector<std::pair<std::string, std::string>> Registered;
    void RegisterProjectFileType(const std::string& programPath,
                                 const std::string& description) override {
        Registered.emplace_back(programPath, description);
    }
};

} // namespace quorvel
