/*
 * Checks the path from building a tool's command line to explaining why the tool failed, with
 * fakes in place of the disk, the shell and the window host. Plain functions are tested on their
 * returned lists; the two windows are driven by a script registered with AnswerModal, which runs
 * while ShowModal blocks, so it must be registered first. The fake shell numbers started processes
 * from 1, and a test ends one by adding its number to Ended and its status to Exits. FakeServices
 * keeps its records between calls, so later expectations in a test include what earlier steps
 * left.
 */
#include "toolchain/pic_tool_chain.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/fake/fake_services.h"
#include "toolchain/form29.h"
#include "toolchain/form31.h"
#include "toolchain/tool_run.h"

namespace quorvel {
namespace {

using ::testing::ElementsAre;
using Args = std::vector<std::string>;

// The option text is glued to the -f switch and the result is then split into words. "PIC16F84A"
// therefore gives the single argument -fPIC16F84A, while a leading blank gives -f and PIC16F84A as
// two arguments, and an empty option leaves a bare -f. Quotes keep a blank inside one argument.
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
    // Blanks and tabs in any number separate words, but an empty pair of quotes still counts as an
    // argument.
    EXPECT_THAT(SplitCommandLine("  a\t\"\"  b  "), ElementsAre("a", "", "b"));
}

TEST(PicToolChain, OutputsOfTheLastCompileAreDeletedOrReported) {
    MemoryFileSystem files;
    for (const char* name : {"pic.hex", "pic.occ", "pic.c"})
        files.Files[std::string("/q/") + name] = "x";
    std::string stayed;
    // The source pic.c is the compiler's input and must survive; only its outputs go, so that a
    // later hex file can only come from the new run.
    EXPECT_TRUE(DeleteCompilerOutputs(files, "/q/", stayed));
    EXPECT_FALSE(files.Exists("/q/pic.hex"));
    EXPECT_FALSE(files.Exists("/q/pic.occ"));
    EXPECT_TRUE(files.Exists("/q/pic.c"));

    files.Files["/q/pic.hex"] = "old";
    // A removal that fails must name the file that stayed, since an old hex left in place could
    // pass for the new one.
    files.FailRemoves.insert("/q/pic.hex");
    EXPECT_FALSE(DeleteCompilerOutputs(files, "/q/", stayed));
    EXPECT_EQ(stayed, "/q/pic.hex");
}

// The wait window on a compiler that the test ends.
struct CompileWait : ::testing::Test {
    CompileWait() {
        // The fake compiler runs on until its process number is put in Ended.
        fake.shell.EndAtOnce = false;
        wait.ProgramFolder = "/q/";
        wait.WaitLimitSeconds = 10;
    }
    // Shows the window and ends the compiler after the given ticks (or not).
    int Run(int endAfterTicks) {
        fake.host.AnswerModal("TForm29", [this, endAfterTicks](Form&) {
            // The bound of 100 ticks keeps the script from looping forever if the window never
            // closes itself.
            for (int tick = 0; tick < 100 && wait.InModalLoop() && wait.ModalResult == 0; ++tick) {
                // The end is set before the clock moves, so the timer tick of this same turn
                // already sees it.
                if (tick == endAfterTicks) fake.shell.Ended.insert(1);
                fake.host.Advance(500);
            }
            // Zero closes nothing by itself; the result the window gave itself stands.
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
    EXPECT_EQ(fake.shell.Started[0].ErrorLog, "/q/CC5X.log");
    EXPECT_EQ(wait.Outcome, CompileOutcome::Ended);
    EXPECT_TRUE(fake.shell.EndRequests.empty());
    // Turns 0 to 14 find the compiler running, and turn 15 marks its end before advancing, so the
    // sixteenth tick notices it.
    EXPECT_EQ(wait.CompileWaitTicks, 16);
    EXPECT_FALSE(wait.Timer1.Enabled);
}

// One window is shown three times here. EndRequests grows across the showings: process 1 is ended
// by the limit, process 2 by the close box, and the failed start adds nothing because there is no
// process to end.
TEST_F(CompileWait, EndsTheCompilerAtTheWaitLimitOrWhenClosedAndReportsAStartFailure) {
    Run(-1);
    EXPECT_EQ(wait.Outcome, CompileOutcome::TimedOut);
    EXPECT_EQ(wait.CompileWaitTicks, 20); // 10 s of 500 ms ticks
    EXPECT_FALSE(wait.Timer1.Enabled);
    EXPECT_THAT(fake.shell.EndRequests, ElementsAre(1));

    // Closed by its close box while the compiler runs.
    fake.host.AnswerModal("TForm29", [](Form&) { return 2; });
    wait.ShowModal();
    EXPECT_EQ(wait.Outcome, CompileOutcome::Running);
    EXPECT_FALSE(wait.Timer1.Enabled);
    EXPECT_THAT(fake.shell.EndRequests, ElementsAre(1, 2));

    fake.shell.StartFails = true;
    wait.ShowModal();
    EXPECT_EQ(wait.Outcome, CompileOutcome::NotStarted);
    EXPECT_EQ(wait.StartError.Program, "/q/CC5X.EXE");
    EXPECT_FALSE(wait.Timer1.Enabled);
    EXPECT_THAT(fake.shell.EndRequests, ElementsAre(1, 2));
}

// The log takes the tool's base name without its extension and goes into the program folder, even
// for a tool installed elsewhere such as /opt/cv/cvavr.
TEST(ToolRun, EachToolKeepsItsErrorOutputInALogOfItsOwnInTheProgramFolder) {
    EXPECT_EQ(ToolLogPath("/q/", "/q/CC5X.EXE"), "/q/CC5X.log");
    EXPECT_EQ(ToolLogPath("/q/", "/q/BREVAN-Wifi.exe"), "/q/BREVAN-Wifi.log");
    EXPECT_EQ(ToolLogPath("/q/", "/opt/cv/cvavr"), "/q/cvavr.log");

    FakeServices fake;
    fake.shell.EndAtOnce = true;
    StartFailure failure;
    ToolRun run = StartTool(fake.shell, "/q/", "/q/icprog.EXE", {"-q"}, failure);
    ASSERT_EQ(run.Process, 1);
    EXPECT_EQ(fake.shell.Started[0].ErrorLog, "/q/icprog.log");
    // The pair is the exit code, then the signal number.
    fake.shell.Exits[1] = {2, 0};
    struct Case {
        std::string log, last;
    };
    // The last line that holds something, in the core's text.
    const Case cases[] = {
        {"fixme:a\r\nwine: cannot find L\"C:\\x.exe\"\r\n\r\n  \n",
         "wine: cannot find L\"C:\\x.exe\""},
        {"one line, no end", "one line, no end"},
        {"Z:\\home\\\xc3\xa9l\xc3\xa8ve\n", "Z:\\home\\\xe9l\xe8ve"},
        {"\n\n", ""},
    };
    // Lines that are empty or hold only blanks are skipped from the end, and the carriage return
    // is dropped. UTF-8 in the log becomes one byte per letter: c3 a9 turns into e9.
    for (const Case& c : cases) {
        fake.files.Files["/q/icprog.log"] = c.log;
        const ToolFailure f = FailureOf(fake.shell, fake.files, run);
        EXPECT_EQ(f.LastLine, c.last) << c.log;
        EXPECT_EQ(f.Exit.Code, 2);
        EXPECT_EQ(f.Log, "/q/icprog.log");
    }
    // A log that is not there gives an empty last line, just like an empty one.
    fake.files.Files.erase("/q/icprog.log");
    EXPECT_EQ(FailureOf(fake.shell, fake.files, run).LastLine, "");
}

// Four processes cover the cases: 1 fails early and is reported at tick 3 only, 2 ends with no
// error status, 3 fails one tick after the watch is over, and 4 never ends.
TEST(ToolRun, OnlyAToolThatFailsInItsFirstSecondsIsReportedAndOnce) {
    FakeShell shell;
    shell.EndAtOnce = false;
    StartFailure failure;
    ToolWatch watch;
    for (int i = 0; i < 4; ++i)
        watch.Add(StartTool(shell, "/q/", "/q/tool.exe", {}, failure));
    watch.Add(ToolRun{}); // one that did not start
    std::vector<std::pair<int, ProcessId>> reported;
    for (int tick = 1; tick <= 30; ++tick) {
        // Both the end and the status are set before Tick, which reads them in the same turn.
        if (tick == 3) shell.Ended.insert(1), shell.Exits[1] = {1, 0};
        if (tick == 4) shell.Ended.insert(2); // a clean end
        if (tick == ToolWatch::kWatchedTicks + 1) shell.Ended.insert(3), shell.Exits[3] = {1, 0};
        for (const ToolRun& run : watch.Tick(shell))
            reported.emplace_back(tick, run.Process);
    }
    EXPECT_THAT(reported, ElementsAre(std::make_pair(3, ProcessId{1})));
    EXPECT_TRUE(watch.Empty()); // the one still running is no longer watched
}

TEST(ProgrammerOptions, LineThreeIsLoadedAndStoredHoweverTheWindowCloses) {
    FakeServices fake;
    TForm31 options(fake.services);
    LineBuffer file;
    // The option is at index 3 counting from zero, so PIC16F84A is the fourth entry. The word is
    // split after \xe7 because the letter a would otherwise be read as another hex digit.
    file.Assign({"c", "cv",
                 "Fran\xe7"
                 "ais",
                 "PIC16F84A", "LPT"});
    std::vector<std::vector<std::string>> saved;
    bool readable = true;
    options.LoadSettings = [&](LineBuffer& b) {
        b.Assign(file.Lines());
        return readable;
    };
    // Each store is kept whole, so the test can count the writes and see that the other lines came
    // through unchanged.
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
    EXPECT_THAT(saved[0], ElementsAre("c", "cv",
                                      "Fran\xe7"
                                      "ais",
                                      "PIC16F628", "LPT"));

    // The close box stores too; a file that could not be read is left alone.
    fake.host.AnswerModal("TForm31", [](Form&) { return 2; });
    options.ShowModal();
    EXPECT_EQ(saved.size(), 2u);
    // The loader still fills the buffer but reports failure, and that result alone must prevent
    // the store: the count stays at 2.
    readable = false;
    fake.host.AnswerModal("TForm31", [](Form&) { return 2; });
    options.ShowModal();
    EXPECT_EQ(saved.size(), 2u);
}

} // namespace
} // namespace quorvel
