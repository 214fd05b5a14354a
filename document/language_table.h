#pragma once
// The texts of the chosen language, read by entry each time they are shown.
// Every entry is empty until a language is applied.
#include <array>
#include <string>

#include "document/language_entry.h"

namespace quorvel {

enum class Language { French, English, Spanish };

class LanguageTable {
  public:
    const std::string& operator[](LanguageEntry entry) const { return entries_.at(entry); }
    const std::string& Entry(int number) const;
    void Apply(Language language);
    bool Applied() const { return applied_; }
    Language Current() const { return current_; }

    // One entry of one language's set, Windows-1252.
    static const std::string& Text(Language language, LanguageEntry entry);

  private:
    std::array<std::string, kLanguageEntryCount> entries_;
    bool applied_ = false;
    Language current_ = Language::French;
};

} // namespace quorvel
