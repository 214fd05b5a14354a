/*
 * Checks conversion between Windows-1252 and UTF-8 in both directions, including characters and
 * bytes that have no proper counterpart.
 */
#include "platform/text_codec.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

TEST(TextCodec, RoundTripsEveryByte) {
    std::string all;
    // Covers 1 to 255, including the few values that Windows-1252 leaves undefined, which must
    // survive too.
    for (int b = 1; b < 256; ++b)
        all += static_cast<char>(b);
    EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all)), all);
}

TEST(TextCodec, ConvertsTheLettersOfTheInterface) {
    // The literal is split because the "a" would otherwise be read as part of the hex escape.
    EXPECT_EQ(Cp1252ToUtf8("Fran\xe7"
                           "ais"),
              "Français");
    EXPECT_EQ(Utf8ToCp1252("µC"), "\xb5"
                                  "C");
    EXPECT_EQ(Utf8ToCp1252("€"), "\x80");
    EXPECT_EQ(Utf8ToCp1252("漢"), "?");
    // The plain conversion puts "?" for a character outside the code page, while the exact one
    // returns nothing.
    EXPECT_FALSE(Utf8ToCp1252Exact("漢").has_value());
    // Bytes that are not UTF-8 are taken as Windows-1252 already.
    EXPECT_EQ(Utf8ToCp1252("Fran\xe7"
                           "ais"),
              "Fran\xe7"
              "ais");
}

} // namespace
} // namespace quorvel
