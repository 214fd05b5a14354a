/*
 * Picks the warning for a refused entry by field, limit and language, and shows it in a message
 * box. The texts use single-byte accented characters written as hex escapes.
 */
#include "config/entry_limits.h"

namespace quorvel {
namespace {

struct Texts3 {
    const char* French;
    const char* English;
    const char* Spanish;
};

constexpr Texts3 kNameTooLong = {
    "Un nom de variable a au plus 9 caract\xe8res",
    "A variable name has at most 9 characters",
    "Un nombre de variable tiene 9 caracteres como m\xe1ximo",
};
// The Spanish text is split after \xed because a hex escape takes in every hex digit that follows,
// and the next letter, a, is one.
constexpr Texts3 kTooManyNames = {
    "20 variables au plus par cat\xe9gorie",
    "At most 20 variables per type",
    "20 variables como m\xe1ximo por categor\xed"
    "a",
};
constexpr Texts3 kBodyTooLong = {
    "Le texte d'une fonction ou d'une proc\xe9"
    "dure a au plus 99 lignes",
    "The text of a function or procedure has at most 99 lines",
    "El texto de una funci\xf3n o de un procedimiento tiene 99 l\xedneas como m\xe1ximo",
};

} // namespace

std::string EntryLimitMessage(const LanguageTable* texts, EntryField field, Memo::Limit limit) {
    // A routine body has one message whichever limit was hit; only the variable lists distinguish
    // too many lines from too long a name.
    const Texts3& set = field == EntryField::RoutineBody ? kBodyTooLong
                        : limit == Memo::Limit::Lines    ? kTooManyNames
                                                         : kNameTooLong;
    // A null table also gives French, and Current is read only once Applied is true.
    Language language = texts && texts->Applied() ? texts->Current() : Language::French;
    switch (language) {
    case Language::English:
        return set.English;
    case Language::Spanish:
        return set.Spanish;
    case Language::French:
        break;
    }
    return set.French;
}

void ShowEntryLimitMessage(Form& form, const LanguageTable* texts, EntryField field,
                           Memo::Limit limit) {
    form.services().dialogs.MessageBox(EntryLimitMessage(texts, field, limit), "QUORVEL",
                                       MsgIcon::Warning, MsgButtons::Ok);
}

} // namespace quorvel
