/*
 * Checks the table of messages and pseudo-code words, which is empty until a language is applied
 * and is then read by entry number. Applying another language replaces the texts. Other tests walk
 * through the source rows to see that every translation converts to the code page and fits its
 * entry.
 */
#include "document/language_table.h"

#include <gtest/gtest.h>

#include "document/language_texts.h"
#include "platform/text_codec.h"

namespace quorvel {
namespace {

TEST(LanguageTable, IsEmptyUntilALanguageIsApplied) {
    LanguageTable table;
    EXPECT_EQ(table[TabMainProgram], "");
    table.Apply(Language::English);
    EXPECT_EQ(table[PseudoIf], "IF ");
    EXPECT_EQ(table.Entry(6), ""); // unused number
    table.Apply(Language::French);
    EXPECT_EQ(table[MsgCloseApplication], "Fermer l'application ?");
    EXPECT_EQ(table[MsgSavePrevious], "Voulez-vous sauvegarder le pr\xe9"
                                      "c\xe9"
                                      "dent fichier?");
}

TEST(LanguageTable, EveryTextFitsAnEntryAndTheCodePage) {
    for (const LanguageTextRow& row : LanguageTextRows()) {
        for (const char* text : {row.French, row.English, row.Spanish}) {
            auto converted = Utf8ToCp1252Exact(text);
            ASSERT_TRUE(converted.has_value()) << row.Entry;
            // The limit of 130 applies to the converted text, since an accented letter takes two
            // bytes in UTF-8 but one in the code page.
            EXPECT_LE(converted->size(), 130u) << row.Entry;
        }
    }
}

TEST(LanguageTable, PseudoCodeWordsKeepTheirTrailingBlank) {
    for (Language language : {Language::French, Language::English, Language::Spanish})
        for (LanguageEntry entry : {PseudoIf, PseudoWhile, PseudoProcedureCall}) {
            const std::string& text = LanguageTable::Text(language, entry);
            // This must stop the test on an empty text, because back() has no meaning there.
            ASSERT_FALSE(text.empty());
            EXPECT_EQ(text.back(), ' ') << entry;
        }
    EXPECT_EQ(LanguageTable::Text(Language::English, PseudoIf), "IF ");
    // Leading blanks are part of the text too: four stand before the "L".
    EXPECT_EQ(LanguageTable::Text(Language::French, AlgoSigned8Variables).substr(0, 5), "    L");
}

} // namespace
} // namespace quorvel
