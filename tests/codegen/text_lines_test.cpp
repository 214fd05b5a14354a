/*
 * Writes texts through TextLines, whole lines or pieces, and compares what it reads back with
 * plain vectors of strings. A piece sent with << joins the last line, so the order of Append, Line
 * and << decides where it lands. The tests go from short texts through long ones and truncation to
 * copies, moves and a text appended to itself.
 */
#include <gtest/gtest.h>

#include "codegen/text_lines.h"

namespace quorvel {
namespace {

using Lines = std::vector<std::string>;

TEST(TextLinesTest, LinesAreAppendedWholeOrInPieces) {
    TextLines t;
    t << "if " << 'x'; // the first line, started by its first piece
    t.Line(3) << "{";
    // The spaces are dropped from the piece, so " a = 1 " joins the open line as "a=1".
    t.AddWithout(' ', " a = 1 ");
    t.Append("");
    t.Append("done;");
    EXPECT_EQ(t.Count(), 4u);
    EXPECT_EQ(t.Lines(), (Lines{"if x", "   {a=1", "", "done;"}));
    EXPECT_EQ(t.Get(1), "   {a=1");
    // One past the last line reads as empty instead of failing.
    EXPECT_EQ(t.Get(4), "");
    EXPECT_EQ(t.ToText(), "if x\r\n   {a=1\r\n\r\ndone;\r\n");
    t.Clear();
    EXPECT_EQ(t.Count(), 0u);
    EXPECT_EQ(t.ToText(), "");
}

// Lines that outgrow their block, one longer than any block, and views
// taken on the way: every line reads back as written.
TEST(TextLinesTest, ManyAndLongLinesReadBackAsWritten) {
    TextLines t;
    Lines expected;
    std::vector<std::string_view> views;
    for (int k = 0; k < 3000; ++k) {
        std::string line = std::to_string(k) + std::string(static_cast<std::size_t>(k % 97), '.');
        const std::size_t half = line.size() / 2;
        t.Line(static_cast<std::size_t>(k % 60)) << line.substr(0, half) << line.substr(half);
        expected.push_back(std::string(static_cast<std::size_t>(k % 60), ' ') + line);
        // Taken while the line is the newest but compared only after the loop, so later growth
        // must not move characters already stored.
        views.push_back(t.Get(t.Count() - 1));
        if (k == 1500) {
            t.Line() << std::string(40000, 'a') << "b";
            expected.push_back(std::string(40000, 'a') + "b");
            views.push_back(t.Get(t.Count() - 1));
        }
    }
    EXPECT_EQ(t.Lines(), expected);
    for (std::size_t k = 0; k + 1 < views.size(); ++k)
        ASSERT_EQ(views[k], expected[k]) << k;
}

// What a failed walk does: the lines it wrote dropped, the text written on.
TEST(TextLinesTest, TruncatedTextIsWrittenOnAfterItsKeptLines) {
    TextLines t;
    t.Append("one");
    t.Append("two");
    t.Append("three");
    t.Truncate(2);
    // The second line is the last one again, so the piece joins it instead of starting a third.
    t << "!";
    t.Append("four");
    EXPECT_EQ(t.Lines(), (Lines{"one", "two!", "four"}));
    t.Truncate(0);
    t.Append("five");
    EXPECT_EQ(t.Lines(), (Lines{"five"}));
}

TEST(TextLinesTest, CopiesAndMovesKeepTheLines) {
    TextLines t;
    t.Append("a");
    t.Line(1) << "b";
    TextLines copy = t;
    copy << "c";
    TextLines moved = std::move(t);
    EXPECT_EQ(t.Count(), 0u);
    t.Append("again");
    moved << "d";
    EXPECT_EQ(copy.Lines(), (Lines{"a", " bc"}));
    EXPECT_EQ(moved.Lines(), (Lines{"a", " bd"}));
    EXPECT_EQ(t.Lines(), (Lines{"again"}));
    copy = moved;
    EXPECT_EQ(copy.Lines(), moved.Lines());
    // The source grows while it is read: just the two lines it held at the start may be added.
    copy.Append(copy);
    EXPECT_EQ(copy.Lines(), (Lines{"a", " bd", "a", " bd"}));
}

} // namespace
} // namespace quorvel
