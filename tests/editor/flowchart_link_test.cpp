/*
 * Links two cells of a flowchart page with WriteLink and checks both the outcome it returns and
 * the marker left in the cells. Each test starts from a reset document, places obstacles or
 * neighbours through the page, then asks for a link. The page works directly on the document's
 * lines, so comparing whole buffers also proves that no other line was touched.
 */
#include <gtest/gtest.h>

#include "document/project_document.h"
#include "editor/flowchart_link.h"

namespace quorvel {
namespace {

const std::string H = "Orga horizontal", V = "Orga vertical", B = "Bas", F2 = "Fin if2",
                  FW = "Fin while";

struct FlowchartLinkTest : ::testing::Test {
    FlowchartLinkTest() { ResetProjectDocument(doc); }
    LineBuffer doc;
    // Declared after doc because it is built on it. It stays usable when a test resets doc again.
    FlowPage page{doc, 0, 1};
};

TEST_F(FlowchartLinkTest, DownAnEmptyColumn) {
    ASSERT_EQ(WriteLink(page, {2, 5}, {2, 9}), LinkOutcome::Written);
    for (int r = 5; r <= 9; ++r)
        EXPECT_EQ(page.Get(2, r), V) << r;
    EXPECT_EQ(page.Get(2, 4), "");
    EXPECT_EQ(page.Get(2, 10), "");
}

TEST_F(FlowchartLinkTest, AlongOneRow) {
    for (bool above : {true, false}) {
        ResetProjectDocument(doc);
        page.Set(1, 2, "Action_orga");
        // The end cell depends on what stands above it: a filled (4, 2) makes it a join, an empty
        // one leaves it plain horizontal.
        if (above) page.Set(4, 2, "Fin_org");
        ASSERT_EQ(WriteLink(page, {1, 3}, {4, 3}), LinkOutcome::Written);
        EXPECT_EQ(page.Get(1, 3), FW);
        EXPECT_EQ(page.Get(2, 3), H);
        EXPECT_EQ(page.Get(3, 3), H);
        EXPECT_EQ(page.Get(4, 3), above ? F2 : H);
    }
}

TEST_F(FlowchartLinkTest, TheEndAboveTheStartGivesTheSamePath) {
    page.Set(0, 1, "Fin_org");
    LineBuffer reverse = doc;
    FlowPage other(reverse, 0, 1);
    ASSERT_EQ(WriteLink(page, {0, 2}, {3, 8}), LinkOutcome::Written);
    ASSERT_EQ(WriteLink(other, {3, 8}, {0, 2}), LinkOutcome::Written);
    EXPECT_EQ(doc, reverse);
    EXPECT_EQ(page.Get(0, 2), FW);
    EXPECT_EQ(page.Get(3, 2), B);
    EXPECT_EQ(page.Get(3, 5), V);
    EXPECT_EQ(page.Get(3, 8), V);
}

TEST_F(FlowchartLinkTest, AnOccupiedColumnSendsTheRouteRight) {
    page.Set(0, 4, "Fin_org");
    page.Set(1, 5, "Fin_org");
    // Rows 2 to 6 are blocked in columns 0 and 1, so the link runs right along row 2, down column
    // 2 and back left along row 6 to its end.
    EXPECT_EQ(WriteLink(page, {0, 2}, {0, 6}), LinkOutcome::Written);
    EXPECT_EQ(page.Get(2, 2), B);
    EXPECT_EQ(page.Get(1, 2), H);
    EXPECT_EQ(page.Get(2, 4), V);
    EXPECT_EQ(page.Get(2, 6), F2);
    EXPECT_EQ(page.Get(0, 6), H);
    EXPECT_EQ(page.Get(0, 4), "Fin_org");

    // The start row blocked before the free column: refused, nothing written.
    ResetProjectDocument(doc);
    page.Set(0, 4, "Fin_org");
    page.Set(1, 2, "Fin_org");
    const LineBuffer before = doc;
    EXPECT_EQ(WriteLink(page, {0, 2}, {0, 6}), LinkOutcome::Unresolved);
    EXPECT_EQ(doc, before);
}

TEST_F(FlowchartLinkTest, NoFreeColumnBeforeTheEdge) {
    for (int c = 17; c < 20; ++c)
        page.Set(c, 7, "Fin_org");
    const LineBuffer before = doc;
    // Columns 17 to 19 are all blocked at row 7, inside rows 3 to 8, and 19 is the last column.
    EXPECT_EQ(WriteLink(page, {17, 3}, {17, 8}), LinkOutcome::Impossible);
    EXPECT_EQ(WriteLink(page, {17, 8}, {18, 8}), LinkOutcome::Written); // one row: no search
    EXPECT_NE(doc, before);
}

TEST_F(FlowchartLinkTest, OneCellJoinsItsNeighbours) {
    struct Case {
        std::string left, right, above, below, result;
    } cases[] = {
        {H, H, "", "", H},  {"", "", V, V, V},  {H, "", "", "", H}, {"", "", V, "", V},
        {"", H, "", "", H}, {"", "", "", V, V}, {H, "", "", V, B},  {H, "", V, "", F2},
    };
    for (const Case& k : cases) {
        // Clears the centre cell written by the previous case, so that only the four neighbours
        // decide the result.
        ResetProjectDocument(doc);
        page.Set(4, 10, k.left);
        page.Set(6, 10, k.right);
        page.Set(5, 9, k.above);
        page.Set(5, 11, k.below);
        ASSERT_EQ(WriteLink(page, {5, 10}, {5, 10}), LinkOutcome::Written);
        EXPECT_EQ(page.Get(5, 10), k.result)
            << k.left << "|" << k.right << "|" << k.above << "|" << k.below;
    }
}

TEST_F(FlowchartLinkTest, AnInterruptPageKeepsItsLinkToItself) {
    FlowPage interrupt(doc, 2, 2);
    ASSERT_EQ(WriteLink(interrupt, {9, 70}, {9, 79}), LinkOutcome::Written);
    EXPECT_EQ(interrupt.Get(9, 79), V);
    LineBuffer expected;
    ResetProjectDocument(expected);
    FlowPage same(expected, 2, 2);
    for (int r = 70; r <= 79; ++r)
        same.Set(9, r, V);
    EXPECT_EQ(doc, expected);
}

} // namespace
} // namespace quorvel
