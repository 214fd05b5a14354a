/*
 * Declares the rows that pair a LanguageEntry with its French, English and Spanish text.
 */
#pragma once
#include <vector>

#include "document/language_entry.h"

namespace quorvel {

struct LanguageTextRow {
    LanguageEntry Entry;
    const char* French; // UTF-8
    const char* English;
    const char* Spanish;
};

const std::vector<LanguageTextRow>& LanguageTextRows();

} // namespace quorvel
