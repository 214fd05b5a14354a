#pragma once
// The running program: its title, its command line, its windows in the
// order they were created, and the request to end.
#include <functional>
#include <string>
#include <vector>

namespace quorvel {

class Form;

class Application {
  public:
    std::string Title;
    std::string ExeName;                // full path of the program file
    std::vector<std::string> Arguments; // command line after the program name
    // The arguments (by index) whose text has no exact Windows-1252 form; their
    // place in Arguments holds the nearest text, which names no such file.
    std::vector<std::size_t> ForeignArguments;
    // Those of them that are not even text in the system's encoding (UTF-8),
    // such as a Latin-1 name from an old archive.
    std::vector<std::size_t> UndecodableArguments;
    bool ArgumentIsForeign(std::size_t index) const;
    bool ArgumentIsUndecodable(std::size_t index) const;
    // Takes the command line as the system gives it (UTF-8) into Arguments;
    // a relative path is made absolute from the folder the program was
    // started in, so that it names the same file from anywhere later.
    void TakeCommandLine(const std::vector<std::string>& utf8Arguments,
                         const std::string& utf8WorkingFolder = "/");

    // Asks the application to end once the current command has returned to
    // the event loop.
    void Terminate();
    bool Terminated() const { return terminated_; }
    std::function<void()> OnTerminate; // set by the host that runs the loop

    void Register(Form& form) { forms_.push_back(&form); }
    const std::vector<Form*>& Forms() const { return forms_; }
    Form* FindForm(const std::string& name) const;

    std::string Argument(std::size_t index) const {
        return index < Arguments.size() ? Arguments[index] : std::string();
    }

  private:
    bool terminated_ = false;
    std::vector<Form*> forms_;
};

} // namespace quorvel
