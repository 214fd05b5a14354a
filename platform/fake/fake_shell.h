/*
 * Plays the process launcher and the desktop's file association, answering from fields that a test
 * sets and inspects. StartProcess records the launch, marks it ended when EndAtOnce is set, then
 * runs OnStart; WaitForProcess later just looks the id up in Ended.
 */
#pragma once
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/desktop_integration.h"
#include "platform/shell.h"

namespace quorvel {

struct StartedProgram {
    std::string Program;
    std::vector<std::string> Arguments;
    std::string WorkingFolder;
};

// Records what is started. A started process keeps running until the test
// ends it (Ended), unless EndAtOnce; OnStart lets a test act as the program.
class FakeShell : public Shell {
  public:
    std::vector<StartedProgram> Started;
    std::vector<std::string> Opened;
    std::vector<std::string> CloseRequests;
    std::set<ProcessId> Ended;
    bool StartFails = false;
    bool EndAtOnce = true;
    bool WindowFound = false; // what CloseWindowByTitle answers
    std::function<void(const StartedProgram&)> OnStart;

    ProcessId StartProcess(const std::string& program, const std::vector<std::string>& arguments,
                           const std::string& workingFolder, std::string& error) override {
        // A failed start leaves nothing in Started and does not run OnStart.
        if (StartFails) {
            error = "\"" + program + "\": not found";
            return 0;
        }
        Started.push_back({program, arguments, workingFolder});
        // The id is the 1-based position in Started: the first launch gets 1, which leaves 0 to
        // mean failure.
        ProcessId id = static_cast<ProcessId>(Started.size());
        if (EndAtOnce) Ended.insert(id);
        if (OnStart) OnStart(Started.back());
        return id;
    }
    // The timeout is ignored: the answer comes at once and no clock moves, so a caller that polls
    // must advance time itself.
    bool WaitForProcess(ProcessId process, std::uint32_t) override {
        return Ended.count(process) != 0;
    }
    bool OpenDocument(const std::string& path, std::string&) override {
        Opened.push_back(path);
        return true;
    }
    bool CloseWindowByTitle(const std::string& title) override {
        CloseRequests.push_back(title);
        return WindowFound;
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
