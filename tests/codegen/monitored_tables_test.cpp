/*
 * Checks the tables that list the monitored names and record where the steps are drawn. Names fill
 * slots from 1 upwards, from grafcet counters, timers and channels or from the variable lines of a
 * flowchart, and step positions are indexed by step number. The tests call Reset before filling a
 * table.
 */
#include "codegen/monitored_tables.h"

#include <gtest/gtest.h>

#include "test_project.h"

namespace quorvel {
namespace {

using Names = std::vector<std::string>;

TEST(MonitoredTablesTest, GrafcetNamesAreCountersThenTimersThenChannels) {
    MonitoredTables t;
    t.Reset();
    std::array<bool, 8> analogue{};
    analogue[1] = analogue[6] = true;
    // The count 2 takes only the first two timers, so TX2 stays out. Ten names fill slots 1 to 10,
    // which leaves 11 as the next one.
    FillGrafcetNames(t, {"TX1  ", "TX10 ", "TX2  "}, 2, analogue);
    EXPECT_EQ(t.Names(),
              (Names{"C1", "C2", "C3", "C4", "C5", "C6", "TX1  ", "TX10 ", "CAN1", "CAN6"}));
    EXPECT_EQ(t.NextMonitoredSlot, 11);
    EXPECT_FALSE(t.NamesDropped);
}

TEST(MonitoredTablesTest, NamesPastSlotEightyAreDroppedAndTheResetEmptiesAll) {
    MonitoredTables t;
    t.Reset();
    std::vector<std::string> timers;
    for (int n = 1; n <= 80; ++n)
        timers.push_back("TX" + std::to_string(n));
    FillGrafcetNames(t, timers, timers.size(), {});
    EXPECT_EQ(t.Names().size(), 80u);
    // The six counters come first, so slot 80 holds timer 80 - 6 = 74.
    EXPECT_EQ(t.MonitoredNameTable[80], "TX74");
    EXPECT_TRUE(t.NamesDropped);
    t.StepColumn[5] = 3;
    t.Reset();
    EXPECT_TRUE(t.Names().empty());
    EXPECT_EQ(t.StepColumn[5], 0);
    EXPECT_FALSE(t.NamesDropped);
}

TEST(MonitoredTablesTest, NamesAreCutToFifteenCharacters) {
    MonitoredTables t;
    t.Reset();
    t.AddName("ABCDEFGHIJKLMNOPQ");
    EXPECT_EQ(t.MonitoredNameTable[1], "ABCDEFGHIJKLMNO");
}

TEST(MonitoredTablesTest, FlowchartNamesComeFromTheEightAndSixteenBitLinesOnly) {
    LineBuffer doc;
    ResetProjectDocument(doc);
    doc.Set(33, "a        b");
    // A blank at offset 0 drops the first field only; c at offset 9 is still read.
    doc.Set(34, " skipped c");
    doc.Set(36, "total");
    doc.Set(37, "big");
    doc.Set(38, "bigger");
    MonitoredTables t;
    t.Reset();
    FillFlowchartNames(t, doc);
    EXPECT_EQ(t.Names(), (Names{"a", "b", "c", "total"}));
}

TEST(MonitoredTablesTest, StepPositionsFollowTheNumberAndSkipNumbersOutOfRange) {
    TestProject p;
    p.InitialStep(0, 0, 1).Step(3, 7, 17).Step(19, 39, 96);
    p.Cell(2, 2, "Etape*" + std::string(13, ' ') + "97");
    p.Cell(4, 4, "Etape*" + std::string(13, ' ') + "ab");
    MonitoredTables t;
    t.Reset();
    RecordStepPositions(t, p.doc);
    auto at = [&](int n) { return std::pair<int, int>(t.StepColumn[n], t.StepRow[n]); };
    EXPECT_EQ(at(1), std::make_pair(0, 0));
    EXPECT_EQ(at(17), std::make_pair(3, 7));
    EXPECT_EQ(at(96), std::make_pair(19, 39));
    // The line number is 50 + column * 40 + row. A number that is not numeric reads as 0.
    EXPECT_EQ(StepPositionNumber(p.doc.Get(50 + 4 * 40 + 4)), 0);
}

} // namespace
} // namespace quorvel
