/*
 * Plays the operating system in memory: a start is logged and gets a number, and waiting, asking
 * for the exit and ending then look that number up in the shared Ended and Exits. Both are public,
 * so a test moves a process along by editing them. Opened documents, window closings and file type
 * registrations are only logged.
 */
#pragma once
#include <cerrno>
#include <functional>
#include <map>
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
    std::string ErrorLog;
};

// Records what is started. A started process keeps running until the test
// ends it (Ended, with its exit in Exits), unless EndAtOnce; OnStart lets a
// test act as the program. Processes are numbered from 1 in start order.
class FakeShell : public Shell {
  public:
    std::vector<StartedProgram> Started;
    std::vector<std::string> Opened;
    std::vector<std::string> CloseRequests;
    std::set<ProcessId> Ended;
    std::map<ProcessId, ProcessExit> Exits;
    std::vector<ProcessId> EndRequests; // what EndProcess was asked to end
    bool StartFails = false;
    bool EndAtOnce = true;
    bool WindowFound = false; // what CloseWindowByTitle answers
    std::function<void(const StartedProgram&)> OnStart;

    ProcessId StartProcess(const std::string& program, const std::vector<std::string>& arguments,
                           const StartOptions& options, StartFailure& failure) override {
        if (StartFails) {
            failure = {StartFailure::Cause::System, program, {}, ENOENT};
            // Nothing was added to Started, so a failed start uses up no number.
            return 0;
        }
        Started.push_back({program, arguments, options.WorkingFolder, options.ErrorLog});
        // The size after the push: the first start gets 1 and its record is Started[0], which
        // leaves 0 to mean failure.
        ProcessId id = static_cast<ProcessId>(Started.size());
        // Done before OnStart, so the callback can erase the number again to keep this one process
        // running.
        if (EndAtOnce) Ended.insert(id);
        if (OnStart) OnStart(Started.back());
        return id;
    }
    bool WaitForProcess(ProcessId process, std::uint32_t) override {
        // The time limit is ignored; the answer comes at once.
        return Ended.count(process) != 0;
    }
    ProcessExit ExitOf(ProcessId process) override {
        auto it = Exits.find(process);
        // An exit stored early stays hidden until the process is in Ended; an ended process
        // without one yields a default ProcessExit.
        return Ended.count(process) == 0 || it == Exits.end() ? ProcessExit{} : it->second;
    }
    void EndProcess(ProcessId process) override {
        // A process that has already ended keeps its exit and is not logged.
        if (Ended.count(process) != 0) return;
        EndRequests.push_back(process);
        Ended.insert(process);
        Exits[process] = {0, 9};
    }
    bool OpenDocument(const std::string& path, StartFailure&) override {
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
