#pragma once
// Starting outside programs and opening documents. Programs always get an
// argument vector; nothing is ever passed through a command interpreter.
#include <string>
#include <vector>

namespace quorvel {

class Shell {
  public:
    virtual ~Shell() = default;
    // Starts the program without waiting for it; false with a reason when it
    // cannot be started.
    virtual bool StartProgram(const std::string& program, const std::vector<std::string>& arguments,
                              std::string& error) = 0;
    // Opens a document or a web link with the desktop's default program.
    virtual bool OpenDocument(const std::string& path, std::string& error) = 0;
    // Asks the top-level window with this exact title to close; false when
    // no such window was found.
    virtual bool CloseWindowByTitle(const std::string& title) = 0;
};

} // namespace quorvel
