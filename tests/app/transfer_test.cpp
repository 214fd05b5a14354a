// The transfer command against stand-in tool programs in a scratch program
// folder, started for real. A stand-in "wine" on the PATH runs the Windows
// programs, so no wine is needed.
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
    // Both lists grow in call order and are not emptied between transfers, so a test that
    // transfers twice finds the starts of both. They are filled before the real call, so a start
    // or a close that fails is listed as well.
    std::vector<std::string> Started, CloseRequests;
    ProcessId StartProcess(const std::string& program, const std::vector<std::string>& arguments,
                           const std::string& folder, std::string& error) override {
        Started.push_back(program);
        return real.StartProcess(program, arguments, folder, error);
    }
    bool WaitForProcess(ProcessId process, std::uint32_t timeoutMs) override {
        return real.WaitForProcess(process, timeoutMs);
    }
    bool OpenDocument(const std::string& path, std::string& error) override {
        return real.OpenDocument(path, error);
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
        // Five lines: project source, CodeVision path, language, programmer options (empty here)
        // and board word. The literal is cut after \xe7, the Latin-1 c with a cedilla, because a
        // hex escape takes in the hex digits that follow and would swallow the a of "ais".
        Put("repertoire.txt", folder + "projet.c\r\n" + folder +
                                  "cvavr\r\nFran\xe7"
                                  "ais\r\n\r\n" +
                                  board + "\r\n");
        fake.app.ExeName = folder + "quorvel";
        // The reference returned points into this object. Calling Start again would destroy it, so
        // later transfers in a test go through windows->Form1 or the reference already held.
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
        // Each round lets 20 ms of real time pass, then advances the fake clock by 500, until the
        // window closes or sets a result. 3000 rounds are about 60 s, so a window that never
        // closes cannot hang the test.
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
            // Copied while the window is open. The member keeps its old value when no window
            // appears, so the absence of a listing is tested with ListingShown.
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

TEST_F(TransferTest, AFailedCompileShowsThisCompilesListingOrSaysThereIsNone) {
    Script("CC5X.EXE", "printf 'Error pic.c 3: syntax error\\r\\n1 error\\r\\n' > pic.occ\n"
                       "exit 1\n");
    TForm1& f = Start("PIC", "LPT");
    Transfer(f);
    EXPECT_THAT(listing, ElementsAre("Error pic.c 3: syntax error", "1 error"));

    // The next compile leaves nothing: the earlier listing is not shown again.
    Script("CC5X.EXE", "exit 1\n");
    Transfer(f);
    EXPECT_THAT(listing, ElementsAre(kNoListingText));
    // Gone from the disk, not just ignored: the earlier pic.occ was deleted and the second compile
    // wrote none.
    EXPECT_FALSE(Exists("pic.occ"));
    EXPECT_THAT(shell.Started, ElementsAre(folder + "CC5X.EXE", folder + "CC5X.EXE"));
}

TEST_F(TransferTest, OutputsOfTheLastCompileNeverPassForThisOne) {
    Put("pic.hex", kHex);
    Put("pic.asm", "old");
    // Lists the folder as the compiler finds it and ends with status 0 without a hex. The missing
    // pic.hex alone must make this a failed compile, or the old one would be programmed.
    Script("CC5X.EXE", "ls > cc5x.seen\n");
    Transfer(Start("PIC", "LPT"));
    EXPECT_EQ(Read("cc5x.seen").find("pic.hex"), std::string::npos);
    EXPECT_EQ(Read("cc5x.seen").find("pic.asm"), std::string::npos);
    EXPECT_TRUE(ListingShown());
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

TEST_F(TransferTest, AProgramThatCannotStartIsNamedWithTheReason) {
    // No compiler in the program folder.
    Transfer(Start("PIC", "LPT"));
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_THAT(Messages()[0], HasSubstr(folder + "CC5X.EXE"));
    EXPECT_THAT(Messages()[0], HasSubstr("No such file or directory"));
    EXPECT_FALSE(ListingShown());

    // Without wine, a Windows programmer cannot start; the compile worked.
    Script("CC5X.EXE", "printf '" + std::string(kHex) + "' > pic.hex\n");
    fake.dialogs.Messages.clear();
    {
        ScopedEnv noWine("PATH", "/usr/bin:/bin");
        Transfer(windows->Form1);
    }
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_THAT(Messages()[0], HasSubstr(folder + "CC5X.EXE"));
    EXPECT_THAT(Messages()[0], HasSubstr("wine is not installed"));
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
