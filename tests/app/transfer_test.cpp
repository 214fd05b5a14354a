// The transfer command against stand-in tool programs in a scratch program
// folder, started for real. A stand-in "wine" first on the PATH runs the
// Windows programs, and a test that needs no wine has a PATH of its own, so
// what this machine has installed does not matter.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

#include "app/app_windows.h"
#include "document/project_document.h"
#include "platform/fake/fake_services.h"
#include "platform/linux/linux_file_system.h"
#include "platform/linux/linux_shell.h"
#include "tests/platform/scoped_env.h"
#include "toolchain/form24.h"

namespace quorvel {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The Linux shell, with what was started and closed written down as it
// happens (the stand-ins report later, from their own processes).
class RecordingShell : public Shell {
  public:
    std::vector<std::string> Started, CloseRequests;
    ProcessId StartProcess(const std::string& program, const std::vector<std::string>& arguments,
                           const StartOptions& options, StartFailure& failure) override {
        Started.push_back(program);
        return real.StartProcess(program, arguments, options, failure);
    }
    bool WaitForProcess(ProcessId process, std::uint32_t timeoutMs) override {
        return real.WaitForProcess(process, timeoutMs);
    }
    ProcessExit ExitOf(ProcessId process) override { return real.ExitOf(process); }
    void EndProcess(ProcessId process) override { real.EndProcess(process); }
    bool OpenDocument(const std::string& path, StartFailure& failure) override {
        return real.OpenDocument(path, failure);
    }
    bool CloseWindowByTitle(const std::string& title) override {
        CloseRequests.push_back(title);
        return real.CloseWindowByTitle(title);
    }
    LinuxShell real;
};

const char* const kHex = ":020000040000FA\r\n:00000001FF\r\n";

class TransferTest : public ::testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/quorvel-transfer-XXXXXX";
        folder = std::string(::mkdtemp(pattern)) + "/";
        path_ = std::make_unique<ScopedEnv>("PATH", (folder + "bin:/usr/bin:/bin").c_str());
        ::mkdir((folder + "bin").c_str(), 0755);
        Script("bin/wine", "echo \"$1\" >> \"" + folder + "wine.log\"\nexec \"$@\"\n");
        // The programmer and the companion write down where they ran, their
        // arguments one a line, and the hex they were given.
        for (const char* tool : {"icprog.EXE", "BREVAN-Wifi.exe"})
            Script(tool, std::string("{ pwd; for a in \"$@\"; do echo \"$a\"; done; } > ") + tool +
                             ".tmp\ncp pic.hex " + tool + ".hex\nmv " + tool + ".tmp " + tool +
                             ".run\n");
        // Writing under .tmp and renaming makes the .run file appear complete, so a test that
        // polls for it cannot read half of it. In the two tools above the hex is copied before the
        // rename, so it is complete by then too.
        Script("cvavr", "{ pwd; echo \"$#\"; } > cvavr.tmp\nmv cvavr.tmp cvavr.run\n");
        Put("Fichier.txt", "\r\n\r\n\r\n\r\n");
        Put("pic.c", "void main(void) { }\r\n");
    }
    void TearDown() override {
        windows.reset();
        std::filesystem::remove_all(folder);
    }

    void Script(const std::string& name, const std::string& body) {
        Put(name, "#!/bin/sh\n" + body);
        ::chmod((folder + name).c_str(), 0755);
    }
    void Put(const std::string& name, const std::string& text) {
        std::ofstream(folder + name, std::ios::binary) << text;
    }
    std::string Read(const std::string& name) {
        std::ifstream in(folder + name, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    bool Exists(const std::string& name) { return ::access((folder + name).c_str(), F_OK) == 0; }
    // What a started stand-in wrote down, once it has finished writing.
    std::vector<std::string> Record(const std::string& name) {
        for (int i = 0; i < 500 && !Exists(name); ++i)
            ::usleep(10000);
        std::vector<std::string> lines;
        std::istringstream in(Read(name));
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

    // Starts the program for a family, with a generated program in the
    // project shown and the board word of the settings file.
    TForm1& Start(const std::string& family, const std::string& board,
                  const std::string& compileWait = "600") {
        Put("installation.txt",
            "family=" + family + "\nmode=Normal\ncompile-wait=" + compileWait + "\n");
        Put("repertoire.txt", folder + "projet.c\r\n" + folder +
                                  "cvavr\r\nFran\xe7"
                                  "ais\r\n\r\n" +
                                  board + "\r\n");
        fake.app.ExeName = folder + "quorvel";
        windows = std::make_unique<AppWindows>(services);
        TForm1& f = windows->Form1;
        f.Show();
        LineBuffer doc;
        ResetProjectDocument(doc);
        doc.Set(0, family == "PIC" ? "G PIC16F84A" : "G ATmega8535");
        Put("p.gro", doc.ToText());
        fake.dialogs.FileChoices.push_back(folder + "p.gro");
        f.Ouvrir1Click();
        f.CodeText.Assign({"void main(void)"});
        fake.dialogs.Messages.clear();
        return f;
    }
    // The compiler ticks its wait window in step with real time, so that a
    // real compiler can end while the window waits.
    void CompileInRealTime() {
        fake.host.AnswerModal("TForm29", [this](Form& wait) {
            for (int i = 0; i < 3000 && wait.InModalLoop() && wait.ModalResult == 0; ++i) {
                ::usleep(20000);
                fake.host.Advance(500);
            }
            return 0;
        });
    }
    // Runs the transfer; the listing window, when shown, is read and closed.
    void Transfer(TForm1& f) {
        CompileInRealTime();
        fake.host.AnswerModal("TForm24", [this](Form& errors) {
            listing = static_cast<TForm24&>(errors).Memo1.Lines.Lines();
            return 1;
        });
        f.BitBtn1Click();
    }
    std::vector<std::string> Messages() {
        std::vector<std::string> texts;
        for (const ShownMessage& m : fake.dialogs.Messages)
            texts.push_back(m.Text);
        return texts;
    }
    // Lets the tools started run in step with the program's timers until
    // one is reported or none is watched any more.
    void WatchTools() {
        for (int i = 0; i < 100 && windows->Form1.ToolWatchTimer.Enabled && Messages().empty();
             ++i) {
            ::usleep(40000);
            fake.host.Advance(500);
        }
    }
    bool ListingShown() {
        const auto& log = fake.host.ModalLog();
        return std::find(log.begin(), log.end(), "TForm24") != log.end();
    }

    std::string folder;
    std::vector<std::string> listing;
    FakeServices fake;
    RecordingShell shell;
    LinuxFileSystem files;
    // The shell and the file system are the real Linux ones; the rest is faked. Services is built
    // from the members above it and the windows from Services, so the order of declaration
    // matters.
    Services services{fake.app,      fake.host,      fake.dialogs, shell,
                      fake.registry, fake.clock,     files,        fake.desktop,
                      fake.printer,  fake.clipboard, {1024, 768}};
    std::unique_ptr<AppWindows> windows;

  private:
    std::unique_ptr<ScopedEnv> path_;
};

TEST_F(TransferTest, AHexFromTheCompilerGoesToTheProgrammerWithItsExactCommandLine) {
    Script("CC5X.EXE",
           "{ pwd; echo \"$*\"; } > cc5x.run\nprintf '" + std::string(kHex) + "' > pic.hex\n");
    TForm1& f = Start("PIC", "LPT");
    const std::string here = folder.substr(0, folder.size() - 1);
    struct Case {
        std::string options, f;
    };
    // The option line is read again at every transfer.
    for (const Case& c : {Case{"", "-f"}, Case{"PIC16F84A", "-fPIC16F84A"}}) {
        SCOPED_TRACE(c.options);
        // Without this, Record would return the first case's file before the second programmer had
        // written its own.
        std::filesystem::remove(folder + "icprog.EXE.run");
        // The fourth line is what varies: PIC16F84A there must arrive as the single argument
        // -fPIC16F84A, and an empty line as a bare -f.
        Put("repertoire.txt", "c\r\ncv\r\nFran\xe7"
                              "ais\r\n" +
                                  c.options + "\r\nLPT\r\n");
        Transfer(f);
        EXPECT_THAT(Record("cc5x.run"), ElementsAre(here, "-a pic.c"));
        EXPECT_THAT(Record("icprog.EXE.run"),
                    ElementsAre(here, "-lpic.hex", "-p", "-v", "-i", c.f, "-q"));
        EXPECT_EQ(Read("icprog.EXE.hex"), kHex);
        EXPECT_EQ(windows->Form31.Edit3.Text, c.options);
        EXPECT_THAT(Read("wine.log"), HasSubstr(folder + "icprog.EXE"));
        EXPECT_TRUE(Messages().empty());
        EXPECT_FALSE(ListingShown());
    }
}

TEST_F(TransferTest, ALateOrSlowCompilerIsWaitedForAndItsWholeHexHandedOn) {
    // Both take longer than a fixed wait of 11 ticks would allow; the slow one
    // writes its hex in pieces while it runs.
    const std::string late = "sleep 0.4\nprintf '" + std::string(kHex) + "' > pic.hex\n";
    // pic.hex exists from the first record on but is complete after about 0.6 s, so its appearance
    // cannot be taken as the end. The script appends, so the hex of the first transfer must have
    // been deleted, or it would stand before these records.
    const std::string slow = "for r in :0400000001020304F2 :0400040005060708DE; do\n"
                             "  printf '%s\\r\\n' $r >> pic.hex; sleep 0.3\ndone\n"
                             "printf ':00000001FF\\r\\n' >> pic.hex\n";
    Script("CC5X.EXE", late);
    Transfer(Start("PIC", "WIFI"));
    EXPECT_THAT(Record("BREVAN-Wifi.exe.run"), ElementsAre(folder.substr(0, folder.size() - 1),
                                                           "-d", "PIC16F877A", "-f", "pic.hex"));
    EXPECT_EQ(Read("BREVAN-Wifi.exe.hex"), kHex);

    std::filesystem::remove(folder + "BREVAN-Wifi.exe.run");
    Script("CC5X.EXE", slow);
    Transfer(windows->Form1);
    Record("BREVAN-Wifi.exe.run");
    EXPECT_EQ(Read("BREVAN-Wifi.exe.hex"),
              ":0400000001020304F2\r\n:0400040005060708DE\r\n:00000001FF\r\n");
}

TEST_F(TransferTest, WithTheOtherBoardsOnlySuccessIsReported) {
    Script("CC5X.EXE", "printf '" + std::string(kHex) + "' > pic.hex\n");
    Transfer(Start("PIC", "AUTRE"));
    EXPECT_THAT(Messages(), ElementsAre("Compilation CC5X OK"));
    EXPECT_EQ(fake.dialogs.Messages[0].Icon, MsgIcon::Information);
    EXPECT_THAT(shell.Started, ElementsAre(folder + "CC5X.EXE"));

    // The USB board gets nothing at all.
    fake.dialogs.Messages.clear();
    windows->Form1.BREVANUSB1Click();
    Transfer(windows->Form1);
    EXPECT_TRUE(Messages().empty());
    EXPECT_THAT(shell.Started, ElementsAre(folder + "CC5X.EXE", folder + "CC5X.EXE"));
}

TEST_F(TransferTest, AFailedCompileShowsThisCompilesListingAndNeverAnEarlierOne) {
    Script("CC5X.EXE", "printf 'Error pic.c 3: syntax error\\r\\n1 error\\r\\n' > pic.occ\n"
                       "exit 1\n");
    TForm1& f = Start("PIC", "LPT");
    Transfer(f);
    EXPECT_THAT(listing, ElementsAre("Error pic.c 3: syntax error", "1 error"));
    EXPECT_TRUE(Messages().empty());

    // The next compile leaves nothing: the earlier listing is not shown
    // again, and the compiler is named with its status.
    Script("CC5X.EXE", "exit 1\n");
    listing.clear();
    Transfer(f);
    EXPECT_TRUE(listing.empty());
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0], "Le compilateur \"" + folder +
                                 "CC5X.EXE\" s'est termin\xe9 (code de sortie 1) sans laisser ni "
                                 "pic.hex ni pic.occ. Il n'a rien \xe9"
                                 "crit sur sa sortie d'erreur.");
    EXPECT_FALSE(Exists("pic.occ"));
    EXPECT_THAT(shell.Started, ElementsAre(folder + "CC5X.EXE", folder + "CC5X.EXE"));
}

TEST_F(TransferTest, OutputsOfTheLastCompileNeverPassForThisOne) {
    Put("pic.hex", kHex);
    Put("pic.asm", "old");
    Script("CC5X.EXE", "ls > cc5x.seen\n");
    Transfer(Start("PIC", "LPT"));
    EXPECT_EQ(Read("cc5x.seen").find("pic.hex"), std::string::npos);
    EXPECT_EQ(Read("cc5x.seen").find("pic.asm"), std::string::npos);
    EXPECT_FALSE(ListingShown());
    EXPECT_THAT(Messages(), ElementsAre(HasSubstr("sans laisser ni pic.hex ni pic.occ")));
    EXPECT_THAT(shell.Started, ElementsAre(folder + "CC5X.EXE"));
}

TEST_F(TransferTest, ACompilerStillRunningAtTheLimitHandsNothingOn) {
    // The hex is whole at once, but the process runs on for 3 s against a limit of 1 s: what
    // counts is that the compiler has ended, not that its file is there.
    Script("CC5X.EXE", "printf '" + std::string(kHex) + "' > pic.hex\nsleep 3\n");
    Transfer(Start("PIC", "LPT", "1"));
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_THAT(Messages()[0], HasSubstr("CC5X n'a pas termin\xe9 la compilation en 1 s"));
    EXPECT_THAT(shell.Started, ElementsAre(folder + "CC5X.EXE"));
    EXPECT_FALSE(ListingShown());
}

TEST_F(TransferTest, AProgramThatCannotStartIsNamedWithTheReasonInTheLanguageShown) {
    // No compiler in the program folder.
    TForm1& f = Start("PIC", "LPT");
    Transfer(f);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_THAT(Messages()[0], HasSubstr(folder + "CC5X.EXE"));
    EXPECT_THAT(Messages()[0], HasSubstr("aucun fichier ou dossier de ce nom"));
    EXPECT_FALSE(ListingShown());

    // A PATH of its own without wine, whatever this machine has installed:
    // the Windows compiler cannot start.
    Script("CC5X.EXE", "printf '" + std::string(kHex) + "' > pic.hex\n");
    ::mkdir((folder + "nowine").c_str(), 0755);
    fake.dialogs.Messages.clear();
    {
        ScopedEnv noWine("PATH", (folder + "nowine").c_str());
        Transfer(f);
    }
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_THAT(Messages()[0], HasSubstr(folder + "CC5X.EXE"));
    EXPECT_THAT(Messages()[0], HasSubstr("wine n'est pas install\xe9"));
    EXPECT_FALSE(Exists("wine.log"));

    // With the stand-in wine first on the PATH the same compiler runs.
    Transfer(f);
    EXPECT_THAT(Read("wine.log"), HasSubstr(folder + "CC5X.EXE"));
    EXPECT_THAT(Record("icprog.EXE.run"), ::testing::Contains("-q"));
}

TEST_F(TransferTest, ACompilerGivenUpIsEndedWithAllItStartedSoItsHexNeverPassesForALaterOne) {
    // The hex comes from a process the compiler started, after the limit.
    const std::string lateHex =
        "( sleep 0.6; printf '" + std::string(kHex) + "' > pic.hex ) &\nwait\n";
    Script("CC5X.EXE", lateHex);
    TForm1& f = Start("PIC", "LPT", "1");
    Transfer(f);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_THAT(Messages()[0], HasSubstr("en 1 s"));

    // The next compile fails, later than that hex would have come.
    windows->Form29.WaitLimitSeconds = 600;
    Script("CC5X.EXE", "sleep 1\nexit 1\n");
    fake.dialogs.Messages.clear();
    Transfer(f);
    EXPECT_FALSE(Exists("pic.hex"));
    EXPECT_THAT(shell.Started, ElementsAre(folder + "CC5X.EXE", folder + "CC5X.EXE"));

    // Closing the wait window ends the compiler as well.
    Script("CC5X.EXE", lateHex);
    fake.host.AnswerModal("TForm29", [](Form&) { return 2; });
    f.BitBtn1Click();
    ::usleep(900000);
    EXPECT_FALSE(Exists("pic.hex"));
}

TEST_F(TransferTest, ACompilerThatLeavesNeitherHexNorListingIsNamedWithItsStatusAndLastLine) {
    Script("CC5X.EXE", "echo 'it looks like wine32 is missing' >&2\n"
                       "echo 'wine: Bad EXE format for Z:\\q\\CC5X.EXE.' >&2\nexit 53\n");
    Transfer(Start("PIC", "LPT"));
    EXPECT_FALSE(ListingShown());
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_THAT(Messages()[0], HasSubstr("CC5X.EXE"));
    EXPECT_THAT(Messages()[0], HasSubstr("53"));
    EXPECT_THAT(Messages()[0], HasSubstr("wine: Bad EXE format for Z:\\q\\CC5X.EXE."));
    EXPECT_THAT(Messages()[0], HasSubstr(folder + "CC5X.log"));
    EXPECT_EQ(Read("CC5X.log"),
              "it looks like wine32 is missing\nwine: Bad EXE format for Z:\\q\\CC5X.EXE.\n");
}

TEST_F(TransferTest, AProgrammerOrCompanionThatFailsAtOnceIsNamedWithItsStatusAndLastLine) {
    Script("CC5X.EXE", "printf '" + std::string(kHex) + "' > pic.hex\n");
    TForm1& f = Start("PIC", "LPT");
    struct Case {
        const char* tool;
        void (TForm1::*board)();
    };
    for (const Case& c : {Case{"icprog.EXE", &TForm1::BREVANLPT1Click},
                          Case{"BREVAN-Wifi.exe", &TForm1::BREVANWIFI1Click}}) {
        SCOPED_TRACE(c.tool);
        (f.*c.board)();
        Script(c.tool, "echo 'starting' >&2\necho 'err:module:import_dll x.dll not found' >&2\n"
                       "exit 3\n");
        fake.dialogs.Messages.clear();
        Transfer(f);
        WatchTools();
        ASSERT_EQ(Messages().size(), 1u);
        EXPECT_THAT(Messages()[0], HasSubstr(c.tool));
        EXPECT_THAT(Messages()[0], HasSubstr("3"));
        EXPECT_THAT(Messages()[0], HasSubstr("err:module:import_dll x.dll not found"));
    }
    // A programmer that ends well, or fails only once the first seconds are
    // over (the user closed it), is not reported.
    f.BREVANLPT1Click();
    for (const char* body : {"exit 0\n", "sleep 1.5\nexit 1\n"}) {
        SCOPED_TRACE(body);
        Script("icprog.EXE", body);
        fake.dialogs.Messages.clear();
        Transfer(f);
        WatchTools();
        EXPECT_FALSE(f.ToolWatchTimer.Enabled);
        ::usleep(1000000);
        fake.host.Advance(500);
        EXPECT_TRUE(Messages().empty());
    }
}

TEST_F(TransferTest, AnAvrTransferAsksCodeVisionToCloseAndStartsItAnyway) {
    // Without a display the close request cannot reach a real window on the machine running the
    // tests. It is still recorded, and the start must follow all the same.
    ScopedEnv noDisplay("DISPLAY", nullptr);
    TForm1& f = Start("AVR", "AUTRE");
    Transfer(f);
    EXPECT_THAT(shell.CloseRequests, ElementsAre("CodeVisionAVR"));
    EXPECT_THAT(shell.Started, ElementsAre(folder + "cvavr"));
    EXPECT_THAT(Record("cvavr.run"), ElementsAre(folder.substr(0, folder.size() - 1), "0"));
    EXPECT_EQ(windows->Form16.Edit1.Text, folder + "projet.c");
    EXPECT_EQ(windows->Form16.Edit2.Text, folder + "cvavr");
    EXPECT_TRUE(Messages().empty());

    // Without a settings file nothing is asked or started.
    std::filesystem::remove(folder + "repertoire.txt");
    Transfer(f);
    // Both lists still hold the one entry of the first transfer, so the second added nothing. The
    // single message is its own, as the first ended with none.
    EXPECT_EQ(shell.Started.size(), 1u);
    EXPECT_EQ(shell.CloseRequests.size(), 1u);
    EXPECT_EQ(Messages().size(), 1u);
}

} // namespace
} // namespace quorvel
