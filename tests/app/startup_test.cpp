/*
 * Starts the program on fake services and checks what start-up leaves in the windows, menus,
 * registry, files and messages. An AppFixture takes a family, a working mode and a screen size. A
 * test first changes the fake files or the command line and then calls Start, since start-up reads
 * them during that call. Two tests build AppWindows themselves, to see the main window before it
 * is shown. Each start gets a fixture of its own, so no state passes from one to the next.
 */
#include <gtest/gtest.h>

#include "app_fixture.h"

namespace quorvel {
namespace {

TEST(Startup, AvrNormalInstallation) {
    AppFixture f("AVR", "Normal");
    TForm1& form = f.Start();
    EXPECT_EQ(form.ChipFamily, "AT");
    EXPECT_EQ(form.Caption, "QUORVEL ATMEL 1.18-");
    EXPECT_EQ(f.windows->Form2.ComboBox1.Text, "ATmega8535");
    EXPECT_EQ(f.windows->Form2.ComboBox1.Items().size(), 8u);
    auto& reg = f.fake.registry;
    EXPECT_EQ(*reg.ReadString(RegistryRoot::ClassesRoot, ".gro", ""), "QUORVEL 1.18-");
    // The Windows shell puts the path of the opened document in place of %1, so a project opened
    // from the desktop arrives as a command-line argument. In the icon entry below, the number
    // after the comma picks the first icon of the program file.
    EXPECT_EQ(*reg.ReadString(RegistryRoot::ClassesRoot, ".gro\\shell\\open\\command", ""),
              "/q/quorvel %1");
    EXPECT_EQ(*reg.ReadString(RegistryRoot::ClassesRoot, ".gro\\DefaultIcon", ""), "/q/quorvel,0");
    EXPECT_EQ(f.fake.desktop.Registered.size(), 1u);
    EXPECT_TRUE(form.Rpertoire1.Visible);
    EXPECT_FALSE(form.Configuration1.Visible);
    EXPECT_FALSE(form.BREVANLPT1.Visible);
    EXPECT_FALSE(form.OpenDialog1.NoChangeDir);
    // The splash is the only modal window of a normal start.
    EXPECT_EQ(f.fake.host.ModalLog(), std::vector<std::string>{"TForm18"});
    EXPECT_EQ(f.windows->Form18.Label10.Caption, "QUORVEL ATMEL 1.18-");
    EXPECT_EQ(f.windows->Form11.Label10.Left, 74);
    EXPECT_EQ(form.Texts[TabMainProgram], "Programme Principal");
    EXPECT_TRUE(f.fake.dialogs.Messages.empty());
}

TEST(Startup, PicNormalInstallationRegistersNothing) {
    AppFixture f("PIC", "Normal");
    TForm1& form = f.Start();
    EXPECT_EQ(form.Caption, "QUORVEL PIC 1.09");
    EXPECT_EQ(f.windows->Form2.ComboBox1.Text, "PIC16F877A");
    // Unlike the AVR start above, this one must leave the file association alone, so not even a
    // rewrite of the same value is allowed.
    EXPECT_EQ(f.fake.registry.Writes, 0);
    EXPECT_TRUE(f.fake.desktop.Registered.empty());
    EXPECT_TRUE(form.BREVANLPT1.Visible);
    EXPECT_FALSE(form.BREVANUSB1.Visible);
    EXPECT_TRUE(form.Configuration1.Visible && form.Run1.Visible && form.Stop1.Visible);
    EXPECT_FALSE(form.Rpertoire1.Visible || form.Reset1.Visible);
    EXPECT_TRUE(form.AUTRECARTE1.Checked);
    EXPECT_TRUE(form.OpenDialog1.NoChangeDir);
}

TEST(Startup, PicVestraInstallation) {
    AppFixture f("PIC", "VESTRA");
    TForm1& form = f.Start();
    EXPECT_EQ(form.Caption, "QUORVEL VESTRA 1.02-");
    EXPECT_EQ(f.windows->Form2.ComboBox1.ItemIndex(), 11);
    EXPECT_EQ(f.windows->Form11.Label10.Left, 48);
    EXPECT_EQ(f.windows->Form18.Label10.Left, 32);
}

// The VESTRA board carries a PIC: an AVR installation in that mode says
// which file and line to change, in the settings' language, and ends.
TEST(Startup, AVestraInstallationOnTheAvrFamilyNamesTheLineToChangeAndEnds) {
    // Each word goes on the third line of the settings file, and the message must then contain the
    // matching words. Only the first literal has to be split after its escape: the "a" of "ais"
    // would count as a hex digit, the "n" of "nea" does not.
    const struct {
        const char* word;
        const char* words;
    } languages[] = {{"Fran\xe7"
                      "ais",
                      "Remplacez la ligne"},
                     {"Anglais", "Change the line"},
                     {"Espagnol", "Cambie la l\xednea"}};
    for (const auto& l : languages) {
        AppFixture f("AVR", "VESTRA");
        f.fake.files.Files["/q/repertoire.txt"] =
            std::string("/q/projet.c\r\n/usr/bin/cvavr\r\n") + l.word + "\r\n\r\nAUTRE\r\n";
        TForm1& form = f.Start();
        ASSERT_EQ(f.fake.dialogs.Messages.size(), 1u) << l.word;
        const std::string& text = f.fake.dialogs.Messages[0].Text;
        for (const char* part : {"/q/installation.txt", "family=AVR", "family=PIC", l.words})
            EXPECT_NE(text.find(part), std::string::npos) << part << " in " << text;
        // The program ends before the later steps of start-up: the caption never gets its VESTRA
        // form and the splash is not shown.
        EXPECT_TRUE(f.fake.app.Terminated());
        EXPECT_EQ(form.Caption.find("VESTRA"), std::string::npos) << form.Caption;
        EXPECT_TRUE(f.fake.host.ModalLog().empty()) << "no splash";
    }
}

TEST(Startup, RunsOnceAndBeforeItTheCaptionIsTheDesignedOne) {
    AppFixture f;
    f.windows = std::make_unique<AppWindows>(f.fake.services);
    EXPECT_EQ(f.windows->Form1.Caption, "QUORVEL 1.18-");
    f.windows->Form1.Show();
    // Show has already run start-up. A further activation must not run it again, which a second
    // splash in the log would reveal.
    f.windows->Form1.FormActivate();
    EXPECT_EQ(f.fake.host.ModalLog().size(), 1u);
}

TEST(Startup, BoardWordChecksItsItem) {
    AppFixture f("PIC");
    // The fifth line holds the board word. WIFI must check its own item and also clear the one for
    // other boards.
    f.fake.files.Files["/q/repertoire.txt"] = "a\r\nb\r\nAnglais\r\n\r\nWIFI\r\n";
    TForm1& form = f.Start();
    EXPECT_TRUE(form.BREVANWIFI1.Checked);
    EXPECT_FALSE(form.AUTRECARTE1.Checked);
    EXPECT_EQ(form.Texts[TabMainProgram], "Main Program");
}

TEST(Startup, NarrowScreenIsWarnedOnce) {
    // The two widths stand on either side of the limit: 1023 is warned about, 1024 is just wide
    // enough.
    for (int width : {1023, 1024}) {
        AppFixture f("AVR", "Normal", {width, 768});
        f.Start();
        bool warned = !f.fake.dialogs.Messages.empty() &&
                      f.fake.dialogs.Messages[0].Text.find("1024x768") != std::string::npos;
        EXPECT_EQ(warned, width == 1023) << width;
    }
}

TEST(Startup, MissingSettingsFileIsReportedAndTheProgramStartsInFrench) {
    AppFixture f;
    f.fake.files.Files.erase("/q/repertoire.txt");
    TForm1& form = f.Start();
    ASSERT_EQ(f.fake.dialogs.Messages.size(), 1u);
    EXPECT_NE(f.fake.dialogs.Messages[0].Text.find("/q/repertoire.txt"), std::string::npos);
    EXPECT_EQ(form.Texts[MsgCloseApplication], "Fermer l'application ?");
    EXPECT_EQ(form.Caption, "QUORVEL ATMEL 1.18-");
    EXPECT_TRUE(form.AUTRECARTE1.Checked);
}

TEST(Startup, UnknownLanguageWordFallsBackToFrench) {
    AppFixture f;
    // The word differs from the usual one only in its small f.
    f.fake.files.Files["/q/repertoire.txt"] = "a\r\nb\r\nfran\xe7"
                                              "ais\r\n\r\nAUTRE\r\n";
    TForm1& form = f.Start();
    EXPECT_EQ(form.Texts[TabMainProgram], "Programme Principal");
}

TEST(Startup, StaleUndoSnapshotsAreDeleted) {
    AppFixture f;
    // The clean-up goes by number, from 1 to 1000, and not by a name pattern. The files numbered
    // 1001 and Z lie just outside it and must survive.
    for (int n = 1; n <= 1001; ++n)
        f.fake.files.Files["/q/annul" + std::to_string(n) + ".anl"] = "x";
    f.fake.files.Files["/q/annulZ.anl"] = "x";
    f.Start();
    EXPECT_FALSE(f.fake.files.Exists("/q/annul1.anl"));
    EXPECT_FALSE(f.fake.files.Exists("/q/annul1000.anl"));
    EXPECT_TRUE(f.fake.files.Exists("/q/annul1001.anl"));
    EXPECT_TRUE(f.fake.files.Exists("/q/annulZ.anl"));
}

TEST(Startup, OpensTheProjectNamedOnTheCommandLine) {
    AppFixture f("PIC");
    f.PutProject("/p.gro", "O PIC16F877A");
    f.fake.app.Arguments = {"/p.gro"};
    TForm1& form = f.Start();
    // The path follows the version with no separator. The "O" header read from the file gives
    // project kind 2.
    EXPECT_EQ(form.Caption, "QUORVEL PIC 1.09/p.gro");
    EXPECT_EQ(form.ProjectKind, 2);
    EXPECT_EQ(form.ProjectDocument.Count(), 9601u);
    EXPECT_NE(f.File("/q/Fichier.txt").find("/p.gro"), std::string::npos);
}

TEST(Startup, ACommandLinePathWithoutAFileOpensNothingAndSaysNothing) {
    AppFixture f;
    f.fake.app.Arguments = {"/nothing.gro"};
    TForm1& form = f.Start();
    EXPECT_EQ(form.ProjectKind, 0);
    EXPECT_TRUE(f.fake.dialogs.Messages.empty());
}

// The name cannot be held as Windows-1252 text, so the file cannot be
// opened under it: the user is told which file it was, and why: a name of
// characters outside the set, or bytes that are no text in the system's
// encoding (a Latin-1 name from an old archive).
TEST(Startup, ACommandLineNameThatCannotBeHeldIsReportedWithItsReason) {
    // The argument holds the raw bytes from the system; shown is the name as the message prints
    // it, in Windows-1252.
    struct Case {
        std::string argument, shown, reason;
    };
    // In the first name six bytes form two valid characters, so two question marks appear. In the
    // second, \xe9 followed by "t" is not valid UTF-8, and the byte is shown as it is. The third
    // has one valid character and one stray byte, giving "?\xe9"; the invalid encoding is then the
    // reason reported, not the character outside the set.
    const Case cases[] = {
        {"/w/\xe6\x97\xa5\xe6\x9c\xac.gro", "/w/??.gro", // two CJK letters
         "son nom contient des caract\xe8res hors du jeu Windows-1252"},
        {"/w/\xe9t\xe9.gro", "/w/\xe9t\xe9.gro", // "été" in Latin-1
         "son nom n'est pas valide dans le codage du syst\xe8me"},
        {"/w/\xe6\x97\xa5\xe9.gro", "/w/?\xe9.gro",
         "son nom n'est pas valide dans le codage du syst\xe8me"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        AppFixture f;
        f.fake.app.TakeCommandLine({c.argument});
        ASSERT_TRUE(f.fake.app.ArgumentIsForeign(0));
        f.PutProject(f.fake.app.Argument(0), "G ATmega8535"); // its nearest name opens nothing
        TForm1& form = f.Start();
        EXPECT_EQ(form.ProjectKind, 0);
        // The count is asserted first because the next line reads the first message.
        ASSERT_EQ(f.fake.dialogs.Messages.size(), 1u);
        EXPECT_EQ(f.fake.dialogs.Messages[0].Text,
                  "Impossible de lire le fichier \"" + c.shown + "\" : " + c.reason);
    }

    // The counterpart: the two bytes \xc3\xa9 become the single byte \xe9, and the name is not
    // marked as foreign.
    AppFixture plain;
    plain.fake.app.TakeCommandLine({"/w/\xc3\xa9t\xc3\xa9.gro"}); // UTF-8 of "été"
    EXPECT_EQ(plain.fake.app.Argument(0), "/w/\xe9t\xe9.gro");
    EXPECT_FALSE(plain.fake.app.ArgumentIsForeign(0));
}

// A relative path names the file from the folder the program was started
// in; the recent-files list keeps it absolute, so that its item opens the
// same file wherever the program starts later.
TEST(Startup, ARelativeCommandLinePathIsOpenedAndListedAbsolute) {
    AppFixture f;
    // The second argument is the folder the program was started in. The path is joined to it and
    // its ".." step is resolved, so "projets/.." drops out.
    f.fake.app.TakeCommandLine({"projets/../projets/plan.gro"}, "/home/eleve");
    EXPECT_EQ(f.fake.app.Argument(0), "/home/eleve/projets/plan.gro");
    f.PutProject("/home/eleve/projets/plan.gro", "G ATmega8535");
    TForm1& form = f.Start();
    EXPECT_EQ(form.ProjectFileName, "/home/eleve/projets/plan.gro");
    // The line ends on both sides show that the path fills a whole line of the list.
    EXPECT_NE(f.File("/q/Fichier.txt").find("\r\n/home/eleve/projets/plan.gro\r\n"),
              std::string::npos);
    // An absolute path ignores the starting folder.
    f.fake.app.TakeCommandLine({"/w/plan.gro"}, "/home/eleve");
    EXPECT_EQ(f.fake.app.Argument(0), "/w/plan.gro");
}

struct GeometryCase {
    int width;
    int grafcet, flowWidth, flowHeight;
};

TEST(Startup, CellGeometryFollowsTheScreenWidth) {
    // The numbers fit (width - 40) / 20 for the Grafcet cell and (width - 40) / 10 for the
    // flowchart cell, fractions dropped. At 1024 that is 984, giving 49 and 98. The flowchart
    // width stops at 255: 4000 would give 396, while the Grafcet cell still grows to 198. The
    // height is three quarters of the width, so 98 gives 73.
    const GeometryCase cases[] = {
        {1024, 49, 98, 73}, {1280, 62, 124, 93}, {2594, 127, 255, 191}, {4000, 198, 255, 191}};
    for (const auto& c : cases) {
        AppFixture f("AVR", "Normal", {c.width, 900});
        // The window is never shown here: the sizes must already be right once it is built.
        f.windows = std::make_unique<AppWindows>(f.fake.services);
        TForm1& form = f.windows->Form1;
        EXPECT_EQ(form.GrafcetCellSize, c.grafcet) << c.width;
        EXPECT_EQ(form.FlowCellWidth, c.flowWidth) << c.width;
        EXPECT_EQ(form.FlowCellHeight, c.flowHeight) << c.width;
        // Twenty Grafcet cells fill the image, and the scroll box is 20 pixels wider. At 1024 that
        // makes 980 and 1000.
        EXPECT_EQ(form.Image1.Width, 20 * c.grafcet);
        EXPECT_EQ(form.ScrollBox1.Width, 20 * c.grafcet + 20);
        EXPECT_EQ(form.TabControl1.Height, 900 - 70);
    }
}

TEST(Startup, ResizeSetsBothScrollBoxes) {
    AppFixture f; // a 1024 x 768 screen: the page tabs are 1014 x 698
    TForm1& form = f.Start();
    form.SetBounds(0, 0, 1000, 720);
    form.FormResize();
    // The width is the window's less 32, the height the window's less 150.
    EXPECT_EQ(form.ScrollBox1.Width, 968);
    EXPECT_EQ(form.ScrollBox2.Height, 570);
    // A window taller than the tabs keeps the scroll bars inside them.
    form.SetBounds(0, 0, 1024, 768);
    form.FormResize();
    // Here 768 - 150 would be 618, more than the tabs leave, so the limit of 598 applies. The
    // width still follows the window: 1024 - 32.
    EXPECT_EQ(form.ScrollBox2.Height, 698 - 96 - 4);
    EXPECT_EQ(form.ScrollBox1.Width, 992);
}

TEST(Startup, SplashClosesItselfAtTheEleventhTick) {
    AppFixture f;
    f.Start();
    // The splash gets no answer in this test, and by the time Start returns it has counted its
    // ticks and closed.
    EXPECT_EQ(f.windows->Form18.SplashTicks, 11);
    EXPECT_FALSE(f.windows->Form18.Showing());
}

} // namespace
} // namespace quorvel
