#include "document/settings_file.h"

#include <gtest/gtest.h>

#include "platform/fake/fake_dialogs.h"
#include "platform/fake/memory_file_system.h"

namespace quorvel {
namespace {

LineBuffer Lines(std::vector<std::string> lines) {
    LineBuffer buffer;
    buffer.Assign(std::move(lines));
    return buffer;
}

TEST(SettingsFile, ReplacingALineChangesOnlyThatLine) {
    const std::vector<std::string> file = {"c:\\p.c", "c:\\cv", "Anglais", "-opt ", "LPT", "more"};
    // The enumerators serve as line indexes from 0 to 4. The file has a sixth line to show that
    // text after the settings survives.
    for (int line = 0; line < 5; ++line) {
        LineBuffer settings = Lines(file);
        ReplaceSettingsLine(settings, static_cast<SettingsLine>(line), "new");
        std::vector<std::string> expected = file;
        expected[static_cast<std::size_t>(line)] = "new";
        EXPECT_EQ(settings.Lines(), expected) << line;
    }
}

TEST(SettingsFile, AShortBufferIsPaddedToFiveLines) {
    struct Case {
        std::vector<std::string> before;
        SettingsLine line;
        std::vector<std::string> after;
    };
    // The buffer grows to five lines even when the first one is replaced, so "a" alone becomes
    // five lines.
    const Case cases[] = {
        {{}, SettingsBoard, {"", "", "", "", "WIFI"}},
        {{"a", "b"}, SettingsBoard, {"a", "b", "", "", "WIFI"}},
        {{"a", "b", "x"}, SettingsLanguage, {"a", "b", "WIFI", "", ""}},
        {{"a"}, SettingsCodeVisionCFile, {"WIFI", "", "", "", ""}},
    };
    for (const Case& c : cases) {
        LineBuffer settings = Lines(c.before);
        ReplaceSettingsLine(settings, c.line, "WIFI");
        EXPECT_EQ(settings.Lines(), c.after) << c.before.size();
    }
}

TEST(SettingsFile, LanguageWordsAlsoInTheirUtf8Spelling) {
    struct Case {
        std::string word;
        std::optional<Language> language;
    };
    // The cedilla may be one byte, \xe7, or the UTF-8 pair \xc3\xa7. Otherwise the word must match
    // exactly: a small first letter, a plain "c" or a trailing blank gives no language.
    const Case cases[] = {
        {"Fran\xe7"
         "ais",
         Language::French},
        {"Fran\xc3\xa7"
         "ais",
         Language::French},
        {"Anglais", Language::English},
        {"Espagnol", Language::Spanish},
        {"fran\xe7"
         "ais",
         std::nullopt},
        {"Francais", std::nullopt},
        {"Anglais ", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LanguageOfWord(c.word), c.language) << c.word;
    for (Language language : {Language::French, Language::English, Language::Spanish})
        EXPECT_EQ(LanguageOfWord(LanguageWord(language)), language);
}

class LoadSettingsTest : public ::testing::Test {
  protected:
    bool Load() {
        return LoadSettingsForChange(access, "/q/repertoire.txt", settings, "Anglais", "LPT");
    }
    MemoryFileSystem fs;
    FakeDialogs dialogs;
    TextFileAccess access{fs, dialogs, Language::French};
    LineBuffer settings;
};

TEST_F(LoadSettingsTest, AnExistingFileIsLoadedWhole) {
    fs.Files["/q/repertoire.txt"] = "a\r\nb\r\n";
    ASSERT_TRUE(Load());
    // A file that exists is taken as it is: two lines stay two, and the default language and
    // printer port are not filled in.
    EXPECT_EQ(settings.Lines(), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(dialogs.Messages.empty());
}

TEST_F(LoadSettingsTest, AMissingFileIsReportedAndStartsFromFiveLines) {
    ASSERT_TRUE(Load());
    EXPECT_EQ(settings.Lines(), (std::vector<std::string>{"", "", "Anglais", "", "LPT"}));
    ASSERT_EQ(dialogs.Messages.size(), 1u);
    EXPECT_NE(dialogs.Messages[0].Text.find("/q/repertoire.txt"), std::string::npos);
}

TEST_F(LoadSettingsTest, AnUnreadableFileIsReportedAndRefused) {
    fs.Files["/q/repertoire.txt"] = "keep\r\n";
    fs.FailReads.insert("/q/repertoire.txt");
    EXPECT_FALSE(Load());
    ASSERT_EQ(dialogs.Messages.size(), 1u);
    EXPECT_NE(dialogs.Messages[0].Text.find("permission refus\xe9"
                                            "e"),
              std::string::npos);
}

} // namespace
} // namespace quorvel
