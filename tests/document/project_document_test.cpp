/*
 * Checks the empty project document, the chip family read from its header, the removal of undo
 * snapshots and the file name used by Save As. Snapshot removal runs on two in-memory file
 * systems, one of which cannot list its folder, and both must end with the same files.
 */
#include "document/project_document.h"

#include <gtest/gtest.h>

#include "document/project_file_name.h"
#include "platform/fake/memory_file_system.h"

namespace quorvel {
namespace {

TEST(ProjectDocument, ANewDocumentIs9601EmptyLinesAndRoundTripsByteForByte) {
    LineBuffer doc;
    doc.Append("old");
    ResetProjectDocument(doc);
    ASSERT_EQ(doc.Count(), 9601u);
    EXPECT_EQ(doc.Get(0), "");
    std::string bytes = doc.ToText();
    // Each empty line is written as its line ending alone, two bytes.
    EXPECT_EQ(bytes.size(), 9601u * 2);
    LineBuffer back;
    back.LoadFromText(bytes);
    EXPECT_EQ(back.Count(), 9601u);
    EXPECT_EQ(back.ToText(), bytes);
}

TEST(ProjectDocument, HeaderFamilyIsColumnsThreeAndFour) {
    // The family comes back in capitals, so "ATmega" gives "AT". A header that ends before column
    // 4 has none.
    EXPECT_EQ(HeaderChipFamily("G ATmega8535"), "AT");
    EXPECT_EQ(HeaderChipFamily("O PIC16F877A"), "PI");
    EXPECT_EQ(HeaderChipFamily("G A"), "");
}

// Snapshots are found by one listing of the folder; a folder that cannot be
// listed is searched name by name, with the same result.
class UnlistedFileSystem : public MemoryFileSystem {
  public:
    std::optional<std::vector<std::string>> EntryNames(const std::string&) override {
        return std::nullopt;
    }
};

TEST(ProjectDocument, UndoSnapshotsOneToThousandAreDeleted) {
    const char* deleted[] = {"/q/annul1.anl", "/q/annul500.anl", "/q/annul1000.anl"};
    // These names sit just outside the rule: a number beyond 1 to 1000, a leading zero or a sign,
    // another letter case, extra text before or after, or a subfolder.
    const char* kept[] = {"/q/annul1001.anl", "/q/annulZ.anl",    "/q/annul0.anl",
                          "/q/annul05.anl",   "/q/annul.anl",     "/q/annul1.anl.bak",
                          "/q/xannul1.anl",   "/q/annul+1.anl",   "/q/sub/annul2.anl",
                          "/q/Annul3.anl",    "/q/annul99999.anl"};
    MemoryFileSystem listed;
    UnlistedFileSystem unlisted;
    // The cast gives both list elements the same type, which the loop's braced list needs.
    for (MemoryFileSystem* fs : {&listed, static_cast<MemoryFileSystem*>(&unlisted)}) {
        for (const char* path : deleted)
            fs->Files[path] = "x";
        for (const char* path : kept)
            fs->Files[path] = "x";
        DeleteUndoSnapshots(*fs, "/q/");
        for (const char* path : deleted)
            EXPECT_FALSE(fs->Exists(path)) << path;
        for (const char* path : kept)
            EXPECT_TRUE(fs->Exists(path)) << path;
    }
}

TEST(ProjectFileName, SaveAsCutsOneProjectEndingThenAppendsGro) {
    // Only one ending is cut, whatever its letter case, so "plan.gro.gro" loses one and gets it
    // back. Other endings such as ".txt" are kept as part of the name.
    const std::pair<const char*, const char*> cases[] = {
        {"plan", "plan.gro"},         {"plan.Gra", "plan.gro"},
        {"plan.GRO", "plan.gro"},     {"plan.gro.gro", "plan.gro.gro"},
        {"plan.txt", "plan.txt.gro"}, {".gro", ".gro"},
    };
    for (auto [chosen, written] : cases)
        EXPECT_EQ(WithProjectExtension(chosen), written) << chosen;
}

} // namespace
} // namespace quorvel
