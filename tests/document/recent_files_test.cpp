/*
 * Checks the list of recent projects, kept as the first four lines of a text file with the newest
 * last. Pushing a path reads the file, moves the lines up and writes it back, and the tests look
 * at the stored file, the number of writes and the messages shown. Failed reads and writes must
 * return false and be reported.
 */
#include "document/recent_files.h"

#include <gtest/gtest.h>

#include "platform/fake/fake_dialogs.h"
#include "platform/fake/memory_file_system.h"

namespace quorvel {
namespace {

class RecentFilesTest : public ::testing::Test {
  protected:
    std::vector<std::string> Push(const std::string& project) {
        LineBuffer list;
        PushRecentFile(access, "/q/Fichier.txt", list, project);
        LineBuffer stored;
        stored.LoadFromText(fs.Files["/q/Fichier.txt"]);
        return stored.Lines();
    }
    MemoryFileSystem fs;
    FakeDialogs dialogs;
    // The accessor is built from the file system and the dialogs, so it must be declared after
    // them.
    TextFileAccess access{fs, dialogs, Language::French};
};

TEST_F(RecentFilesTest, ANewPathBecomesTheNewestAndTheOldestGoes) {
    fs.Files["/q/Fichier.txt"] = "A\r\nB\r\nC\r\nD\r\nkeep\r\n";
    // "A" drops out and "E" takes the fourth place, while the fifth line stays where it was.
    EXPECT_EQ(Push("E"), (std::vector<std::string>{"B", "C", "D", "E", "keep"}));
}

TEST_F(RecentFilesTest, APathAlreadyListedKeepsItsPlaceAndTheFileIsNotWritten) {
    fs.Files["/q/Fichier.txt"] = "A\r\nB\r\nC\r\nD\r\n";
    EXPECT_EQ(Push("B"), (std::vector<std::string>{"A", "B", "C", "D"}));
    EXPECT_EQ(fs.WriteCount, 0);
    EXPECT_EQ(Push("b").back(), "b"); // letter case counts
}

TEST_F(RecentFilesTest, AMissingOrShortFileReadsAsFourEmptyLines) {
    EXPECT_EQ(Push("P"), (std::vector<std::string>{"", "", "", "P"}));
    fs.Files["/q/Fichier.txt"] = "A\r\n";
    // The missing lines count as empty, so "A" is the oldest of four and is the one that goes.
    EXPECT_EQ(Push("Q"), (std::vector<std::string>{"", "", "", "Q"}));
    EXPECT_TRUE(dialogs.Messages.empty());
}

TEST_F(RecentFilesTest, AFileThatCannotBeReadIsReportedAndNotWrittenOver) {
    fs.Files["/q/Fichier.txt"] = "A\r\nB\r\nC\r\nD\r\n";
    fs.FailReads.insert("/q/Fichier.txt");
    LineBuffer list;
    EXPECT_FALSE(PushRecentFile(access, "/q/Fichier.txt", list, "E"));
    EXPECT_EQ(fs.WriteCount, 0);
    EXPECT_EQ(dialogs.Messages.size(), 1u);
}

TEST_F(RecentFilesTest, AFailedWriteIsReported) {
    fs.FailWrites.insert("/q/Fichier.txt");
    LineBuffer list;
    EXPECT_FALSE(PushRecentFile(access, "/q/Fichier.txt", list, "E"));
    ASSERT_EQ(dialogs.Messages.size(), 1u);
    EXPECT_NE(dialogs.Messages[0].Text.find("/q/Fichier.txt"), std::string::npos);
}

} // namespace
} // namespace quorvel
