#pragma once
// The captions and hints of the windows in the three languages, keyed by
// window and control name, and their application to the windows.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "document/language_table.h"
#include "platform/application.h"
#include "platform/form.h"

namespace quorvel {

enum class TextProperty {
    Caption, // a window's title, a label, button, box or menu item caption
    Hint,    // the text shown when the mouse rests on a button
    Text,    // the text a list box shows
};

// One text of the interface, as written in the source (UTF-8). A null text
// means that this language leaves the control as it is.
struct InterfaceTextRow {
    const char* Form;
    const char* Control; // "" for the window itself
    TextProperty Property;
    const char* French;
    const char* English;
    const char* Spanish;
};

const std::vector<InterfaceTextRow>& InterfaceTextRows();

// A row turned into Windows-1252 once.
struct InterfaceText {
    std::string Form;
    std::string Control;
    TextProperty Property;
    std::array<std::optional<std::string>, 3> Texts; // French, English, Spanish
    const std::optional<std::string>& In(Language language) const {
        return Texts[static_cast<std::size_t>(language)];
    }
};

const std::vector<InterfaceText>& InterfaceTexts();

// Whether the control or menu item a row names exists on the form.
bool HasTextTarget(Form& form, const InterfaceText& text);

// Sets the texts of one language on every window of the program, in the
// order of the rows. Rows of a window or control that does not exist are
// skipped; texts a language does not set keep what they show.
void ApplyInterfaceTexts(const Application& app, Language language);

} // namespace quorvel
