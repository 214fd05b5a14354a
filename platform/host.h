#pragma once
// What shows the forms: the Qt view in the program, a scripted host in tests.
#include <string>

namespace quorvel {

class Form;

class Host {
  public:
    virtual ~Host() = default;
    // Shows the form modally and returns its modal result (1 OK, 2 Cancel).
    // Every timer of the application keeps ticking meanwhile.
    virtual int RunModal(Form& form) = 0;
    // Ends the modal loop of a form shown by RunModal.
    virtual void EndModal(Form& form) = 0;
    virtual void ShowForm(Form& form) = 0;
    virtual void HideForm(Form& form) = 0;
    virtual bool IsActiveForm(const Form& form) const = 0;
    // Lets pending window events run (the toolkit's ProcessMessages).
    virtual void ProcessMessages() {}
    // The language of the toolkit's own texts (file dialogs, message-box
    // buttons), by its two-letter code: "fr", "en" or "es".
    virtual void UseToolkitLanguage(const std::string& code) = 0;
};

} // namespace quorvel
