#include "document/system_reason.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

namespace quorvel {
namespace {

TEST(SystemReason, TheReasonsUsersMeetAreWordedInEachLanguageAndOthersKeepTheSystemsWords) {
    for (int number : {ENOENT, EACCES, ENOEXEC, EBUSY, ENOSPC, EISDIR}) {
        SCOPED_TRACE(std::strerror(number));
        const std::string french = SystemReasonText(Language::French, number);
        const std::string english = SystemReasonText(Language::English, number);
        const std::string spanish = SystemReasonText(Language::Spanish, number);
        EXPECT_FALSE(french.empty());
        EXPECT_NE(french, english);
        EXPECT_NE(french, spanish);
        EXPECT_NE(english, spanish);
        EXPECT_NE(french, std::strerror(number));
    }
    EXPECT_EQ(SystemReasonText(Language::French, ENOENT), "aucun fichier ou dossier de ce nom");
    EXPECT_EQ(SystemReasonText(Language::Spanish, EACCES), "permiso denegado");
    EXPECT_EQ(SystemReasonText(Language::English, EISDIR), "it is a folder");
    for (Language language : {Language::French, Language::English, Language::Spanish})
        EXPECT_EQ(SystemReasonText(language, ELOOP), std::strerror(ELOOP));
}

} // namespace
} // namespace quorvel
