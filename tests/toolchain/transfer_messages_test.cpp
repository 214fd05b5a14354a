/*
 * Checks the sentences shown when a tool fails, leaves no output or cannot be started, in French,
 * English and Spanish. Each test builds the failure record by hand, so no process runs, and
 * compares the text either by its variable parts or word for word. Accented letters are expected
 * as single bytes, such as \xe9, not as UTF-8.
 */
#include "toolchain/transfer_messages.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>

namespace quorvel {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::Not;

constexpr Language kLanguages[] = {Language::French, Language::English, Language::Spanish};

TEST(TransferMessages, AToolThatFailedIsNamedWithItsStatusItsLastLineAndItsLog) {
    // The braces hold the exit code and then the signal. This tool exited with code 3 and left a
    // last line; the next was ended by signal 9 and wrote nothing.
    const ToolFailure exited{"/q/icprog.EXE", {3, 0}, "err:module:x.dll", "/q/icprog.log"};
    const ToolFailure killed{"/q/CC5X.EXE", {0, 9}, "", "/q/CC5X.log"};
    for (Language language : kLanguages) {
        // Adds the language number to a failed expectation, which would otherwise not tell which
        // pass of the loop failed.
        SCOPED_TRACE(static_cast<int>(language));
        // The status is matched with its blank and closing bracket, so " 3)" would not be
        // satisfied by a code such as 13.
        EXPECT_THAT(ToolFailedText(language, exited),
                    AllOf(HasSubstr("\"/q/icprog.EXE\""), HasSubstr(" 3)"),
                          HasSubstr("\"err:module:x.dll\""), HasSubstr("\"/q/icprog.log\"")));
        // Nothing written: no log to point at.
        EXPECT_THAT(CompilerLeftNothingText(language, killed),
                    AllOf(HasSubstr("\"/q/CC5X.EXE\""), HasSubstr(" 9)"), HasSubstr("pic.hex"),
                          HasSubstr("pic.occ"), Not(HasSubstr("CC5X.log"))));
    }
    // The literal is cut after \xe9 wherever the next letter is c, which the compiler would take
    // as part of the hex escape.
    EXPECT_EQ(ToolFailedText(Language::French, exited),
              "Le programme \"/q/icprog.EXE\" s'est arr\xeat\xe9 en \xe9"
              "chec (code de sortie 3). Derni\xe8re ligne \xe9"
              "crite : \"err:module:x.dll\". Tout ce qu'il a \xe9"
              "crit est dans \"/q/icprog.log\".");
    EXPECT_EQ(CompilerLeftNothingText(Language::English, killed),
              "The compiler \"/q/CC5X.EXE\" ended (ended by signal 9) leaving neither pic.hex nor "
              "pic.occ. It wrote nothing on its error output.");
}

TEST(TransferMessages, AProgramThatDidNotStartIsNamedWithTheReasonInTheLanguage) {
    using Cause = StartFailure::Cause;
    // The three texts are only the reason; the loop adds the sentence around it.
    struct Case {
        StartFailure failure;
        const char *french, *english, *spanish;
    };
    // Each cause draws on a different field: a missing wine needs none beyond the program, a
    // missing working folder quotes the third field, and a system error turns the errno value in
    // the fourth, here EACCES, into words.
    const Case cases[] = {
        {{Cause::NoWine, "/q/CC5X.EXE", "", 0},
         "c'est un programme Windows et wine n'est pas install\xe9",
         "it is a Windows program, and wine is not installed",
         "es un programa de Windows y wine no est\xe1 instalado"},
        {{Cause::NoWorkingFolder, "/q/x", "/q/", 0},
         "le dossier de travail \"/q/\" n'existe pas",
         "the working folder \"/q/\" does not exist",
         "la carpeta de trabajo \"/q/\" no existe"},
        {{Cause::System, "/q/x", "", EACCES},
         "permission refus\xe9"
         "e",
         "permission denied",
         "permiso denegado"},
    };
    // The program name comes from the record, so a sentence that quoted the folder in its place
    // would fail. French also keeps a blank before the colon, unlike the other two.
    for (const Case& c : cases) {
        EXPECT_EQ(ProgramNotStartedText(Language::French, c.failure), "Le programme \"" +
                                                                          c.failure.Program +
                                                                          "\" n'a pas pu \xea"
                                                                          "tre d\xe9marr\xe9 : " +
                                                                          c.french + ".");
        EXPECT_EQ(ProgramNotStartedText(Language::English, c.failure),
                  "The program \"" + c.failure.Program + "\" could not be started: " + c.english +
                      ".");
        EXPECT_EQ(ProgramNotStartedText(Language::Spanish, c.failure),
                  "No se pudo iniciar el programa \"" + c.failure.Program + "\": " + c.spanish +
                      ".");
    }
}

} // namespace
} // namespace quorvel
