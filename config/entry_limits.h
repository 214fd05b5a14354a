#pragma once
// The fields of the configuration that the project file keeps in columns of
// fixed width, and the message a user gets when typing past their limits.
#include <string>

#include "document/language_table.h"
#include "platform/form.h"

namespace quorvel {

enum class EntryField {
    Variables,   // one variable name per line, 20 names per type, 9 characters each
    RoutineBody, // 99 lines of C text
};

inline constexpr int kVariableNameLength = 9;
inline constexpr int kVariablesPerType = 20;

// The message for a refused entry, in the language of the table (French
// while no language has been applied).
std::string EntryLimitMessage(const LanguageTable* texts, EntryField field, Memo::Limit limit);
void ShowEntryLimitMessage(Form& form, const LanguageTable* texts, EntryField field,
                           Memo::Limit limit);

} // namespace quorvel
