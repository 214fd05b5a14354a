/*
 * Turns the UTF-8 rows into one Windows-1252 array per language; the first use builds all three
 * and keeps them. Apply copies a whole array into the table, replacing the earlier texts, while
 * the static Text reads the shared arrays and needs no Apply.
 */
#include "document/language_table.h"

#include "document/language_texts.h"
#include "platform/text_codec.h"

namespace quorvel {
namespace {

using TextSet = std::array<std::string, kLanguageEntryCount>;

TextSet BuildSet(Language language) {
    TextSet set;
    for (const LanguageTextRow& row : LanguageTextRows()) {
        const char* text = language == Language::French    ? row.French
                           : language == Language::English ? row.English
                                                           : row.Spanish;
        // An entry without a row stays empty; one outside the array makes at throw.
        set.at(row.Entry) = Utf8ToCp1252(text);
    }
    return set;
}

const TextSet& SetOf(Language language) {
    static const TextSet french = BuildSet(Language::French);
    static const TextSet english = BuildSet(Language::English);
    static const TextSet spanish = BuildSet(Language::Spanish);
    return language == Language::French    ? french
           : language == Language::English ? english
                                           : spanish;
}

} // namespace

const std::string& LanguageTable::Entry(int number) const {
    static const std::string empty;
    // A number out of range gives an empty text, where operator[] would throw.
    if (number < 0 || number >= kLanguageEntryCount) return empty;
    return entries_[static_cast<std::size_t>(number)];
}

void LanguageTable::Apply(Language language) {
    entries_ = SetOf(language);
    applied_ = true;
    current_ = language;
}

const std::string& LanguageTable::Text(Language language, LanguageEntry entry) {
    return SetOf(language).at(entry);
}

} // namespace quorvel
