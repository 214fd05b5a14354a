// The whole program on a scratch program folder of the real file system:
// a file that the user made read-only is never replaced by a command that
// writes it, and the user is told.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include "app/app_windows.h"
#include "codegen/form22.h"
#include "document/project_document.h"
#include "editor/grafcet_cells.h"
#include "platform/fake/fake_services.h"
#include "platform/linux/linux_file_system.h"

namespace quorvel {
namespace {

using ::testing::HasSubstr;

// Step 1 lights LED until BP.
LineBuffer OneStepGrafcet(const std::string& chip) {
    // The header line names the chip after a "G ", and the pin names set here are the ones that
    // the cells further down refer to.
    LineBuffer doc;
    ResetProjectDocument(doc);
    doc.Set(0, "G " + chip);
    for (std::size_t pin = 1; pin <= 32; ++pin)
        doc.Set(pin, "E ");
    doc.Set(9, "S LED");
    doc.Set(17, "E BP");
    doc.Set(46, "4");
    doc.Set(50, StepCellText(true, {1, {"LED"}, {}}));
    doc.Set(51, TransitionCellText("BP", "((BP))"));
    doc.Set(52, JumpCellText("X1"));
    return doc;
}

// One run of the program on a program folder of its own.
struct ProgramOnDisk {
    ProgramOnDisk() {
        // mkdtemp writes the folder's real name over the X's, so the pattern has to be a writable
        // array.
        char pattern[] = "/tmp/quorvel-protected-XXXXXX";
        folder = std::string(::mkdtemp(pattern)) + "/";
        Put("Fichier.txt", "\r\n\r\n\r\n\r\n");
        // The literal breaks after \xe7 because a hex escape takes in every hex digit that
        // follows, and the "a" of "ais" is one.
        Put("repertoire.txt", folder + "projet.c\r\ncvavr\r\nFran\xe7"
                                       "ais\r\n\r\nAUTRE\r\n");
    }
    ~ProgramOnDisk() {
        // The windows go while the folder still exists; left to the member's own destruction they
        // would outlive it.
        windows.reset();
        std::filesystem::remove_all(folder);
    }
    void Put(const std::string& name, const std::string& text) {
        std::string error;
        // A failed assertion leaves only this function; the caller goes on with the failure
        // recorded.
        ASSERT_TRUE(files.WriteFileAtomic(folder + name, text, error)) << error;
    }
    std::string Read(const std::string& name) {
        std::string error;
        return files.ReadFile(folder + name, error).value_or(error);
    }

    // Starts the program of a family and opens a Grafcet of one step for
    // its chip.
    TForm1& Start(const std::string& family, const std::string& chip) {
        Put("installation.txt", "family=" + family + "\nmode=Normal\n");
        Put("p.gro", OneStepGrafcet(chip).ToText());
        fake.app.ExeName = folder + "quorvel";
        windows = std::make_unique<AppWindows>(services);
        TForm1& f = windows->Form1;
        f.Show();
        fake.dialogs.FileChoices.push_back(folder + "p.gro");
        f.Ouvrir1Click();
        // This answer waits until a command shows TForm22; opening the project does not use it up.
        fake.host.AnswerModal("TForm22", [](Form& form) {
            auto& dialog = static_cast<TForm22&>(form);
            dialog.RadioButton2.UserClick();
            dialog.BitBtn1.UserClick();
            return 1;
        });
        // Messages from starting and opening are dropped, so that a test can count those of its
        // command alone.
        fake.dialogs.Messages.clear();
        return f;
    }

    std::string folder;
    FakeServices fake;
    LinuxFileSystem files;
    // Only the file system is real. The list is built from fake and files and so is declared after
    // them.
    Services services{fake.app,      fake.host,      fake.dialogs, fake.shell,
                      fake.registry, fake.clock,     files,        fake.desktop,
                      fake.printer,  fake.clipboard, {1024, 768}};
    std::unique_ptr<AppWindows> windows;
};

TEST(ProtectedFiles, AReadOnlyFileIsLeftByteForByteAndTheUserIsTold) {
    struct Case {
        std::string family, chip, file;
        void (*command)(TForm1&);
    };
    // The AVR program goes to the path on the first line of repertoire.txt, the PIC program to
    // pic.c, and the save to the opened project itself.
    const Case cases[] = {
        {"AVR", "ATmega16", "projet.c", [](TForm1& f) { f.Compiler1.OnClick(); }},
        {"PIC", "PIC16F877A", "pic.c", [](TForm1& f) { f.Compiler1.OnClick(); }},
        {"AVR", "ATmega16", "p.gro",
         [](TForm1& f) {
             f.ModifiedFlag = 1;
             f.Enregistrer1Click();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        ProgramOnDisk program;
        TForm1& f = program.Start(c.family, c.chip);
        // Start has already written p.gro, and this text would destroy the project. The generated
        // files need contents before they can be read and protected.
        if (c.file != "p.gro") program.Put(c.file, "/* the user's own */\r\n");
        const std::string before = program.Read(c.file);
        // On Linux, renaming over a file needs write permission on the folder only, which is still
        // granted here. The file's mode alone would therefore not stop a replacement by rename.
        ASSERT_EQ(::chmod((program.folder + c.file).c_str(), 0444), 0);
        c.command(f);
        EXPECT_EQ(program.Read(c.file), before);
        const auto& messages = program.fake.dialogs.Messages;
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_THAT(messages[0].Text, HasSubstr("Impossible d'\xe9"
                                                "crire le fichier \"" +
                                                program.folder + c.file +
                                                "\" : permission refus\xe9"
                                                "e. Le fichier"));
        EXPECT_THAT(messages[0].Text, HasSubstr(". Le fichier pr\xe9"
                                                "c\xe9"
                                                "dent est inchang\xe9."));
    }
}

} // namespace
} // namespace quorvel
