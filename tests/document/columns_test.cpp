/*
 * Checks the helpers that treat a line as text with columns counted from 1: inserting, cutting out
 * a field, reading one character, padding, removing blanks and parsing a number. Several cases
 * reach past the end of the line, where a field comes back short and a character comes back
 * absent.
 */
#include "document/columns.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

TEST(Columns, InsertPushesTheRestOfTheLine) {
    std::string line = Blanks(5);
    InsertAtColumn(line, 2, "ab");
    EXPECT_EQ(line, " ab    ");
    std::string shortLine = "x";
    InsertAtColumn(shortLine, 5, "y"); // lengthened so that y stands at column 5
    EXPECT_EQ(shortLine, "x   y");
    // The row starts with 5 + 27 = 32 characters. Five more at column 10 leave 4 blanks before
    // them and 23 after, so it grows to 37.
    std::string row32 = "S LED" + Blanks(27);
    InsertAtColumn(row32, 10, "E BTN");
    EXPECT_EQ(row32, "S LED" + Blanks(4) + "E BTN" + Blanks(23));
}

TEST(Columns, FieldsEndWithTheLine) {
    EXPECT_EQ(FieldAt("S MOTEUR  ", 3, 8), "MOTEUR  ");
    EXPECT_EQ(FieldAt("S AB", 3, 8), "AB");
    EXPECT_EQ(FieldAt("S ", 3, 8), "");
    EXPECT_EQ(FieldAt("", 1, 1), "");
}

TEST(Columns, DecimalsAreStrict) {
    // The whole text must be a number that fits an int, so blanks around it or one step past
    // either tested limit give no value.
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"3100", 3100},
        {"0", 0},
        {"-12", -12},
        {"+7", 7},
        {"", {}},
        {"-", {}},
        {" 5", {}},
        {"5 ", {}},
        {"1a", {}},
        {"*", {}},
        {"2147483647", 2147483647},
        {"2147483648", {}},
        {"-2147483648", -2147483647 - 1},
        {"99999999999999999999", {}},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(ParseDecimal(text), value) << '"' << text << '"';
}

} // namespace
} // namespace quorvel

namespace quorvel {
namespace {

TEST(Columns, CharactersPaddingAndBlanks) {
    EXPECT_EQ(ColumnChar("ab", 2), 'b');
    EXPECT_FALSE(ColumnChar("ab", 3).has_value());
    EXPECT_FALSE(ColumnChar("ab", 0).has_value());
    EXPECT_EQ(PaddedTo("For3", 6), "For3  ");
    EXPECT_EQ(PaddedTo("longer", 3), "longer");
    EXPECT_EQ(WithoutBlanks(" a b "), "ab");
    EXPECT_EQ(TrimBlanks("  12 "), "12");
    EXPECT_EQ(TrimBlanks("   "), "");
}

} // namespace
} // namespace quorvel
