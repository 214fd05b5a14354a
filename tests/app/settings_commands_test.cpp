#include <gtest/gtest.h>

#include "app_fixture.h"

namespace quorvel {
namespace {

const std::string kSettings = "/q/repertoire.txt";
const std::vector<std::string> kFile = {"C:\\cv\\p.c",
                                        "C:\\cv\\cvavr.exe",
                                        "Fran\xe7"
                                        "ais",
                                        "  -p  -x ",
                                        "AUTRE",
                                        "kept"};

std::string Text(const std::vector<std::string>& lines) {
    LineBuffer buffer;
    buffer.Assign(lines);
    return buffer.ToText();
}

struct CommandCase {
    const char* family;
    const char* item;
    // Index into kFile, counted from 0.
    std::size_t line;
    const char* value;
};

TEST(SettingsCommands, EachCommandChangesOnlyItsOwnLine) {
    const CommandCase cases[] = {
        {"PIC", "BREVANLPT1", 4, "LPT"},
        {"PIC", "BREVANWIFI1", 4, "WIFI"},
        {"PIC", "AUTRECARTE1", 4, "AUTRE"},
        {"AVR", "English1", 2, "Anglais"},
        {"AVR", "Espagnol1", 2, "Espagnol"},
        {"AVR", "Franais1", 2,
         "Fran\xe7"
         "ais"},
        {"AVR", "Rpertoire1", 0, "D:\\new.c"},
    };
    for (const CommandCase& c : cases) {
        // Each case gets a new application and file, so one command's change cannot hide
        // another's.
        AppFixture f(c.family);
        f.fake.files.Files[kSettings] = Text(kFile);
        TForm1& form = f.Start();
        // Only Rpertoire1 opens this dialog; for the other cases the answer just stays unused.
        f.fake.host.AnswerModal("TForm16", [](Form& dialog) {
            static_cast<TForm16&>(dialog).Edit1.UserSetText("D:\\new.c");
            return 1;
        });
        form.FindMenuItem(c.item)->UserClick();
        std::vector<std::string> expected = kFile;
        expected[c.line] = c.value;
        EXPECT_EQ(f.File(kSettings), Text(expected)) << c.item;
    }
}

TEST(SettingsCommands, TheHiddenUsbItemRecordsItsWordToo) {
    AppFixture f("PIC");
    TForm1& form = f.Start();
    // The handler is called directly because the item is not visible in a PIC installation.
    form.BREVANUSB1Click();
    EXPECT_EQ(f.File(kSettings), "/q/projet.c\r\n/usr/bin/cvavr\r\nFran\xe7"
                                 "ais\r\n\r\nUSB\r\n");
    EXPECT_TRUE(form.BREVANUSB1.Checked);
}

TEST(SettingsCommands, DirectoryDialogShowsBothLinesAndRewritesThemHoweverItCloses) {
    AppFixture f("AVR");
    f.fake.files.Files[kSettings] = Text(kFile);
    TForm1& form = f.Start();
    std::string shown;
    f.fake.host.AnswerModal("TForm16", [&shown](Form& dialog) {
        auto& d = static_cast<TForm16&>(dialog);
        shown = d.Edit1.Text + "|" + d.Edit2.Text;
        d.Close(); // the close box
        return 0;
    });
    // Taken after startup, so that only the dialog's own write is counted.
    int writes = f.fake.files.WriteCount;
    form.Rpertoire1.UserClick();
    EXPECT_EQ(shown, "C:\\cv\\p.c|C:\\cv\\cvavr.exe");
    // Closing by the close box still writes once; with nothing edited, the text comes out as it
    // was.
    EXPECT_EQ(f.fake.files.WriteCount, writes + 1);
    EXPECT_EQ(f.File(kSettings), Text(kFile));
}

TEST(SettingsCommands, DirectoryDialogPadsAShortFile) {
    AppFixture f("AVR");
    f.fake.files.Files[kSettings] = "only\r\n";
    TForm1& form = f.Start();
    f.fake.host.AnswerModal("TForm16", [](Form& dialog) {
        static_cast<TForm16&>(dialog).Edit2.UserSetText("cv");
        return 1;
    });
    form.Rpertoire1Click();
    EXPECT_EQ(f.File(kSettings), "only\r\ncv\r\n\r\n\r\n\r\n");
}

class BoardTest : public ::testing::Test {
  protected:
    void SetUp() override {
        form = &f.Start();
        // A debugging connection is up.
        form->Miseaupoint1.Enabled = true;
        form->Timer2.Enabled = true;
        form->Connection1.Enabled = false;
        form->DconnectionavecleC1.Enabled = true;
    }
    // True only when all four have gone back to the unconnected state, the exact reverse of what
    // SetUp arranges.
    bool DebuggingReset() const {
        return !form->Miseaupoint1.Enabled && !form->Timer2.Enabled && form->Connection1.Enabled &&
               !form->DconnectionavecleC1.Enabled;
    }
    // The order is LPT, USB, WIFI, other board; the expected vectors below rely on it.
    std::vector<bool> Checks() const {
        return {form->BREVANLPT1.Checked, form->BREVANUSB1.Checked, form->BREVANWIFI1.Checked,
                form->AUTRECARTE1.Checked};
    }
    AppFixture f{"PIC"};
    TForm1* form = nullptr;
};

TEST_F(BoardTest, ChoosingABoardEndsTheConnectionAndChecksOnlyIt) {
    form->BREVANWIFI1.UserClick();
    EXPECT_TRUE(DebuggingReset());
    EXPECT_EQ(Checks(), (std::vector<bool>{false, false, true, false}));
    std::string once = f.File(kSettings);
    form->BREVANWIFI1.UserClick();
    // Choosing the same board again leaves the file text unchanged.
    EXPECT_EQ(f.File(kSettings), once);
    form->BREVANLPT1.UserClick();
    EXPECT_EQ(Checks(), (std::vector<bool>{true, false, false, false}));
}

TEST_F(BoardTest, TheUsbBoardLeavesTheConnectionAlone) {
    form->BREVANUSB1Click();
    EXPECT_FALSE(form->Connection1.Enabled);
    EXPECT_TRUE(form->Timer2.Enabled);
}

TEST_F(BoardTest, AShortFileIsPaddedAndRecordsTheBoard) {
    f.fake.files.Files[kSettings] = "a\r\nb\r\nAnglais\r\n";
    form->BREVANLPT1.UserClick();
    EXPECT_EQ(f.File(kSettings), "a\r\nb\r\nAnglais\r\n\r\nLPT\r\n");
}

// With no file to read, the language line is filled from the running program, here French, so the
// choice is not lost. The user gets one message and the board is still checked.
TEST_F(BoardTest, AMissingFileIsCreatedWithTheLanguageInUse) {
    f.fake.files.Files.erase(kSettings);
    form->BREVANWIFI1.UserClick();
    EXPECT_EQ(f.File(kSettings), "\r\n\r\nFran\xe7"
                                 "ais\r\n\r\nWIFI\r\n");
    EXPECT_EQ(f.fake.dialogs.Messages.size(), 1u);
    EXPECT_TRUE(form->BREVANWIFI1.Checked);
}

TEST_F(BoardTest, AnUnreadableOrUnwritableFileKeepsTheBoardAndTheFile) {
    std::string before = f.File(kSettings);
    f.fake.files.FailReads.insert(kSettings);
    form->BREVANWIFI1.UserClick();
    EXPECT_TRUE(DebuggingReset()); // done before the file is read
    // Reading must work again, or the second click would stop there and never reach the failing
    // write.
    f.fake.files.FailReads.clear();
    f.fake.files.FailWrites.insert(kSettings);
    form->BREVANLPT1.UserClick();
    EXPECT_EQ(f.File(kSettings), before);
    // The check mark moves only after a successful write, so the board from startup stays checked.
    // Each failed click gives one message.
    EXPECT_EQ(Checks(), (std::vector<bool>{false, false, false, true}));
    EXPECT_EQ(f.fake.dialogs.Messages.size(), 2u);
}

} // namespace
} // namespace quorvel
