/*
 * Checks the fixed-column text BuildForRecord makes from a loop's start, end and variable, and
 * that it returns no value when one of them is too long.
 */
#include "editor/for_record.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

std::string Blanks(std::size_t n) {
    return std::string(n, ' ');
}

TEST(ForRecordTest, ValuesStandAtTheirColumns) {
    EXPECT_EQ(BuildForRecord(1, 10, "i"), "For3" + Blanks(5) + "1" + Blanks(9) + "10" + Blanks(8) +
                                              "i" + Blanks(9) + "+" + Blanks(38));
    std::string down = *BuildForRecord(10, 1, "compteur");
    // Offsets count from 0, so column 10 is offset 9. The sign at offset 39 is '-' because the
    // start, 10, is above the end, 1.
    EXPECT_EQ(down.substr(9, 10), "10" + Blanks(8));
    EXPECT_EQ(down.substr(19, 10), "1" + Blanks(9));
    EXPECT_EQ(down.substr(29, 10), "compteur" + Blanks(2));
    EXPECT_EQ(down[39], '-');
}

TEST(ForRecordTest, NineCharactersFitAndTenAreRefused) {
    std::string widest = *BuildForRecord(-99999999, 999999999, "abcdefghi");
    EXPECT_EQ(widest.substr(9, 10), "-99999999 ");
    EXPECT_EQ(widest.substr(19, 10), "999999999 ");
    EXPECT_EQ(widest.substr(29, 10), "abcdefghi ");
    EXPECT_EQ(widest[39], '+');
    // The minus sign counts as a character: -99999999 fills nine, this value needs ten.
    EXPECT_EQ(BuildForRecord(-999999999, 0, "i"), std::nullopt);
    EXPECT_EQ(BuildForRecord(0, 1000000000, "i"), std::nullopt);
    EXPECT_EQ(BuildForRecord(0, 1, "abcdefghij"), std::nullopt);
}

} // namespace
} // namespace quorvel
