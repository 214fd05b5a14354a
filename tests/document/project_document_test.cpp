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
    EXPECT_EQ(bytes.size(), 9601u * 2);
    LineBuffer back;
    back.LoadFromText(bytes);
    EXPECT_EQ(back.Count(), 9601u);
    EXPECT_EQ(back.ToText(), bytes);
}

TEST(ProjectDocument, HeaderFamilyIsColumnsThreeAndFour) {
    EXPECT_EQ(HeaderChipFamily("G ATmega8535"), "AT");
    EXPECT_EQ(HeaderChipFamily("O PIC16F877A"), "PI");
    EXPECT_EQ(HeaderChipFamily("G A"), "");
}

TEST(ProjectDocument, UndoSnapshotsOneToThousandAreDeleted) {
    MemoryFileSystem fs;
    for (int n : {1, 500, 1000, 1001})
        fs.Files[UndoSnapshotPath("/q/", n)] = "x";
    fs.Files[WorkingSnapshotPath("/q/")] = "x";
    DeleteUndoSnapshots(fs, "/q/");
    EXPECT_EQ(fs.Files.size(), 2u);
    EXPECT_TRUE(fs.Exists("/q/annul1001.anl"));
    EXPECT_TRUE(fs.Exists("/q/annulZ.anl"));
}

TEST(ProjectFileName, SaveAsCutsOneProjectEndingThenAppendsGro) {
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
