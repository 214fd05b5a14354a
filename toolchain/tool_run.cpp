/*
 * Starts tools with a log named after each, and turns an ended tool into a report of its exit and
 * last log line. The ToolRun from StartTool is what FailureOf and ToolWatch work on; the watch
 * polls without waiting.
 */
#include "toolchain/tool_run.h"

#include <algorithm>

#include "platform/text_codec.h"

namespace quorvel {
namespace {

// Long enough for a path and a reason; a line of many pages is cut.
constexpr std::size_t kLastLineLimit = 300;

std::string LastLineOf(const std::string& text) {
    std::size_t end = text.size();
    // Goes backwards past blank lines: for "bad\r\n" end is 5, 4, then 3, and the third pass
    // returns "bad".
    while (end > 0) {
        std::size_t start = text.find_last_of("\r\n", end - 1);
        start = start == std::string::npos ? 0 : start + 1;
        std::string line = text.substr(start, end - start);
        if (line.find_first_not_of(" \t") != std::string::npos)
            return Utf8ToCp1252(line.substr(0, kLastLineLimit));
        end = start == 0 ? 0 : start - 1;
    }
    return {};
}

} // namespace

std::string ToolLogPath(const std::string& programFolder, const std::string& program) {
    // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, which keeps the whole
    // name.
    std::string name = program.substr(program.find_last_of("/\\") + 1);
    const std::size_t dot = name.rfind('.');
    if (dot != std::string::npos && dot > 0) name.erase(dot);
    return programFolder + name + ".log";
}

ToolRun StartTool(Shell& shell, const std::string& programFolder, const std::string& program,
                  const std::vector<std::string>& arguments, StartFailure& failure) {
    ToolRun run{program, ToolLogPath(programFolder, program), 0};
    run.Process = shell.StartProcess(program, arguments, {programFolder, run.Log}, failure);
    return run;
}

ToolFailure FailureOf(Shell& shell, FileSystem& files, const ToolRun& run) {
    std::string error;
    // A log that cannot be read counts as empty, so LastLine is empty too.
    const std::string log = files.ReadFile(run.Log, error).value_or(std::string());
    return {run.Program, shell.ExitOf(run.Process), LastLineOf(log), run.Log};
}

void ToolWatch::Add(const ToolRun& run) {
    if (run.Process != 0) watched_.push_back({run, 0});
}

std::vector<ToolRun> ToolWatch::Tick(Shell& shell) {
    std::vector<ToolRun> failed;
    std::erase_if(watched_, [&](Watched& w) {
        // The end is tested before the count, so a failure found on the 20th tick is still
        // reported.
        if (shell.WaitForProcess(w.run.Process, 0)) {
            if (shell.ExitOf(w.run.Process).Failed()) failed.push_back(w.run);
            return true;
        }
        return ++w.ticks >= kWatchedTicks;
    });
    return failed;
}

} // namespace quorvel
