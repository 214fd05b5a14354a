#pragma once
// Running the test tools (avr-gcc, gcc) by argument vector, never through a
// shell, and the temporary folders their inputs and outputs live in.
#include <memory>
#include <string>
#include <vector>

namespace quorvel::testtools {

struct ToolRun {
    bool Started = false; // false when the program could not be started
    int ExitCode = -1;    // the exit status; -1 when it did not exit normally
    std::string Output;   // standard output and standard error, interleaved
};

// Runs argv[0] (looked up on the PATH) in `folder` and waits for it.
ToolRun RunTool(const std::vector<std::string>& argv, const std::string& folder);

// A fresh folder under the system's temporary folder, removed with its
// contents when the last owner lets go of it.
class TempFolder {
  public:
    explicit TempFolder(const std::string& prefix);
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return path_; }
    // Writes `text` to the file `name` in the folder; false on failure.
    bool Write(const std::string& name, const std::string& text) const;

  private:
    std::string path_;
};

// The diagnostics both C compilers of the tests treat as errors: a name or
// call the generated program does not declare must fail its build.
extern const std::vector<std::string> kStrictCDiagnostics;

// The folder of the support headers of the tests (include/ beside this file).
std::string SupportIncludeFolder();

} // namespace quorvel::testtools
