/*
 * Checks the list of text lines: access by index, splitting loaded text into lines, and joining
 * the lines again. Loading accepts mixed line ends while writing uses one kind, so only text
 * already in that form comes back byte for byte.
 */
#include "platform/line_buffer.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

TEST(LineBuffer, ReadsEmptyPastTheEndAndIgnoresWritesThere) {
    LineBuffer b;
    b.Append("a");
    EXPECT_EQ(b.Get(5), "");
    // A write past the end does not grow the list, so callers must make the lines first.
    b.Set(5, "x");
    EXPECT_EQ(b.Count(), 1u);
    b.Set(0, "b");
    EXPECT_EQ(b.Get(0), "b");
}

struct SplitCase {
    const char* bytes;
    std::vector<std::string> lines;
};

TEST(LineBuffer, LoadsEveryKindOfLineEnd) {
    // A line end closes a line and does not open another, so "a\r\n" is one line. CR LF counts as
    // one end, but a lone CR is an end too: "a\r\r\n" gives "a" and then an empty line.
    const SplitCase cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\n", {"a"}},
        {"a\r\nb", {"a", "b"}},
        {"a\rb\nc\r\n", {"a", "b", "c"}},
        {"\r\n\r\n", {"", ""}},
        {"a\n\r\nb", {"a", "", "b"}},
        {"a\r\r\n", {"a", ""}},
    };
    for (const auto& c : cases) {
        LineBuffer b;
        b.LoadFromText(c.bytes);
        EXPECT_EQ(b.Lines(), c.lines) << c.bytes;
    }
}

TEST(LineBuffer, WritesCrLfAfterEveryLine) {
    LineBuffer b;
    b.Assign({"a", "", "\xe9t\xe9"});
    EXPECT_EQ(b.ToText(), "a\r\n\r\n\xe9t\xe9\r\n");
    LineBuffer back;
    back.LoadFromText(b.ToText());
    EXPECT_EQ(back, b);
}

} // namespace
} // namespace quorvel
