/*
 * Checks the command lines for the compiler, the programmer and the companion tool, the deletion
 * of old compiler outputs, and two windows run against fake services. In the window tests
 * AnswerModal plays the user inside ShowModal and Advance moves the clock by hand, so no real time
 * passes. The options window loads and stores its settings through two callbacks that the test
 * supplies, which lets it count the saves.
 */
#include "toolchain/pic_tool_chain.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/fake/fake_services.h"
#include "toolchain/form29.h"
#include "toolchain/form31.h"

namespace quorvel {
namespace {

using ::testing::ElementsAre;
using Args = std::vector<std::string>;

// The text acts as if it were typed right behind -f and then split into words. "PIC16F84A"
// therefore gives -fPIC16F84A, while a leading space parts the two into -f and PIC16F84A. Empty
// text leaves a bare -f, and quotes keep a blank inside one argument without becoming part of it.
TEST(PicToolChain, TheProgrammerOptionTextFollowsTheFSwitch) {
    struct Case {
        std::string option;
        Args arguments;
    };
    const Case cases[] = {
        {"", {"-lpic.hex", "-p", "-v", "-i", "-f", "-q"}},
        {"PIC16F84A", {"-lpic.hex", "-p", "-v", "-i", "-fPIC16F84A", "-q"}},
        {" PIC16F84A", {"-lpic.hex", "-p", "-v", "-i", "-f", "PIC16F84A", "-q"}},
        // Further words are arguments of their own; nothing reaches a shell.
        {"PIC16F877 -x; rm", {"-lpic.hex", "-p", "-v", "-i", "-fPIC16F877", "-x;", "rm", "-q"}},
        {"\"A B\"", {"-lpic.hex", "-p", "-v", "-i", "-fA B", "-q"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ProgrammerArguments(c.option), c.arguments) << c.option;
    EXPECT_THAT(CompilerArguments(), ElementsAre("-a", "pic.c"));
    EXPECT_THAT(CompanionArguments(), ElementsAre("-d", "PIC16F877A", "-f", "pic.hex"));
    // Blanks and tabs separate words and add none at the ends, but an empty pair of quotes still
    // counts as an empty argument.
    EXPECT_THAT(SplitCommandLine("  a\t\"\"  b  "), ElementsAre("a", "", "b"));
}

TEST(PicToolChain, OutputsOfTheLastCompileAreDeletedOrReported) {
    MemoryFileSystem files;
    for (const char* name : {"pic.hex", "pic.occ", "pic.c"})
        files.Files[std::string("/q/") + name] = "x";
    std::string stayed;
    EXPECT_TRUE(DeleteCompilerOutputs(files, "/q/", stayed));
    EXPECT_FALSE(files.Exists("/q/pic.hex"));
    EXPECT_FALSE(files.Exists("/q/pic.occ"));
    EXPECT_TRUE(files.Exists("/q/pic.c"));

    files.Files["/q/pic.hex"] = "old";
    // A failed remove has to be noticed, since a hex left from the last compile could pass for a
    // new one. The path that stayed is handed back.
    files.FailRemoves.insert("/q/pic.hex");
    EXPECT_FALSE(DeleteCompilerOutputs(files, "/q/", stayed));
    EXPECT_EQ(stayed, "/q/pic.hex");
}

// The wait window on a compiler that the test ends.
struct CompileWait : ::testing::Test {
    CompileWait() {
        fake.shell.EndAtOnce = false;
        wait.ProgramFolder = "/q/";
        wait.WaitLimitSeconds = 10;
    }
    // Shows the window and ends the compiler after the given ticks (or not).
    int Run(int endAfterTicks) {
        // The loop runs inside ShowModal, once activation has started the compiler. It stops when
        // the window sets a result or leaves its modal loop, and the bound of 100 ticks ends it if
        // the window never closes.
        fake.host.AnswerModal("TForm29", [this, endAfterTicks](Form&) {
            for (int tick = 0; tick < 100 && wait.InModalLoop() && wait.ModalResult == 0; ++tick) {
                if (tick == endAfterTicks) fake.shell.Ended.insert(1);
                fake.host.Advance(500);
            }
            return 0;
        });
        return wait.ShowModal();
    }
    FakeServices fake;
    TForm29 wait{fake.services};
};

TEST_F(CompileWait, StartsTheCompilerInTheProgramFolderAndWaitsForItsEnd) {
    // A hex that appears early does not end the wait while the compiler runs.
    fake.files.Files["/q/pic.hex"] = ":00000001FF\r\n";
    Run(15);
    ASSERT_EQ(fake.shell.Started.size(), 1u);
    EXPECT_EQ(fake.shell.Started[0].Program, "/q/CC5X.EXE");
    EXPECT_THAT(fake.shell.Started[0].Arguments, ElementsAre("-a", "pic.c"));
    EXPECT_EQ(fake.shell.Started[0].WorkingFolder, "/q/");
    EXPECT_EQ(wait.Outcome, CompileOutcome::Ended);
    // Turns 0 to 14 give 15 ticks with the compiler running; turn 15 marks it ended before the
    // clock moves, so the sixteenth tick sees it.
    EXPECT_EQ(wait.CompileWaitTicks, 16);
    EXPECT_FALSE(wait.Timer1.Enabled);
}

TEST_F(CompileWait, GivesUpAtTheWaitLimitOrWhenClosedAndReportsAStartFailure) {
    Run(-1);
    EXPECT_EQ(wait.Outcome, CompileOutcome::TimedOut);
    EXPECT_EQ(wait.CompileWaitTicks, 20); // 10 s of 500 ms ticks
    EXPECT_FALSE(wait.Timer1.Enabled);

    // Closed by its close box while the compiler runs.
    fake.host.AnswerModal("TForm29", [](Form&) { return 2; });
    wait.ShowModal();
    // Activation set Running and no tick replaced it, so this outcome tells the caller that the
    // compiler had not ended. Deactivation stops the timer.
    EXPECT_EQ(wait.Outcome, CompileOutcome::Running);
    EXPECT_FALSE(wait.Timer1.Enabled);

    fake.shell.StartFails = true;
    wait.ShowModal();
    EXPECT_EQ(wait.Outcome, CompileOutcome::NotStarted);
    EXPECT_NE(wait.StartError.find("/q/CC5X.EXE"), std::string::npos);
    EXPECT_FALSE(wait.Timer1.Enabled);
}

TEST(ProgrammerOptions, LineThreeIsLoadedAndStoredHoweverTheWindowCloses) {
    FakeServices fake;
    TForm31 options(fake.services);
    LineBuffer file;
    file.Assign({"c", "cv",
                 "Fran\xe7"
                 "ais",
                 "PIC16F84A", "LPT"});
    std::vector<std::vector<std::string>> saved;
    bool readable = true;
    // The buffer is filled even when the load reports failure, so only the returned false can keep
    // the window from saving.
    options.LoadSettings = [&](LineBuffer& b) {
        b.Assign(file.Lines());
        return readable;
    };
    options.SaveSettings = [&](const LineBuffer& b) {
        saved.push_back(b.Lines());
        return true;
    };
    fake.host.AnswerModal("TForm31", [&](Form&) {
        EXPECT_EQ(options.Edit3.Text, "PIC16F84A");
        options.Edit3.UserSetText("PIC16F628");
        options.BitBtn1.UserClick();
        return 0;
    });
    EXPECT_EQ(options.ShowModal(), 1);
    ASSERT_EQ(saved.size(), 1u);
    // Only index 3, counted from 0, takes the new text; the other lines, with their byte outside
    // ASCII, must come back unchanged.
    EXPECT_THAT(saved[0], ElementsAre("c", "cv",
                                      "Fran\xe7"
                                      "ais",
                                      "PIC16F628", "LPT"));

    // The close box stores too; a file that could not be read is left alone.
    fake.host.AnswerModal("TForm31", [](Form&) { return 2; });
    options.ShowModal();
    EXPECT_EQ(saved.size(), 2u);
    readable = false;
    fake.host.AnswerModal("TForm31", [](Form&) { return 2; });
    options.ShowModal();
    EXPECT_EQ(saved.size(), 2u);
}

} // namespace
} // namespace quorvel
