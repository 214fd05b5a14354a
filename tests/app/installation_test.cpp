/*
 * Parses small settings texts and checks that compile-wait accepts just a positive whole number,
 * keeping 120 seconds otherwise.
 */
#include "app/installation.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

TEST(Installation, TheCompileWaitTakesWholeSecondsAndKeepsItsDefaultOtherwise) {
    struct Case {
        const char* line;
        int seconds;
    };
    // Letter case and surrounding blanks do not matter; the eleven-digit value is too large for a
    // 32-bit int.
    const Case cases[] = {
        {"compile-wait=30", 30},  {"COMPILE-WAIT = 600 ", 600}, {"compile-wait=0", 120},
        {"compile-wait=-5", 120}, {"compile-wait=1e3", 120},    {"compile-wait=99999999999", 120},
        {"compile-wait=", 120},
    };
    for (const Case& c : cases) {
        Installation installation = ParseInstallation(std::string("family=PIC\n") + c.line + "\n");
        EXPECT_EQ(installation.CompileWaitSeconds, c.seconds) << c.line;
        EXPECT_EQ(installation.ChipFamily, "PI");
    }
}

} // namespace
} // namespace quorvel
