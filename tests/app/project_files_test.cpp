/*
 * Drives the File menu, the recent items and the close box of the main window against fake files,
 * dialogs and registry, then checks the document, the caption, the flags and the bytes written.
 * Names and answers are queued before the click that uses them and are taken in the order queued;
 * a file dialog that finds no name counts as cancelled. Tests that end the program several times,
 * or need the VESTRA mode, start a fixture of their own beside the shared one. Some effects, such
 * as a change of mode or hiding a page, show only after Timer1Timer is called by hand.
 */
#include <gtest/gtest.h>

#include "app_fixture.h"

namespace quorvel {
namespace {

// The window belongs to f; form only points to it and is set in SetUp, before the test body runs.
class ProjectFilesTest : public ::testing::Test {
  protected:
    void SetUp() override { form = &f.Start(); }

    // New, answered with the project dialog's OK and the given kind.
    void NewProject(bool grafcet) {
        // The kind is taken over by the click on BitBtn1, not by the value returned, which is 0
        // here. A test that calls Nouveau1Click without this answer gets a cancelled dialog.
        f.fake.host.AnswerModal("TForm2", [grafcet](Form& dialog) {
            auto& d = static_cast<TForm2&>(dialog);
            (grafcet ? d.RadioButton1 : d.RadioButton2).SetChecked(true);
            d.BitBtn1.UserClick();
            return 0;
        });
        form->Nouveau1Click();
    }
    // One name serves one dialog, so a test that passes through two dialogs has to queue two names
    // in the order the dialogs come up.
    void ChooseFile(const std::string& name) { f.fake.dialogs.FileChoices.push_back(name); }
    std::size_t MessageCount() const { return f.fake.dialogs.Messages.size(); }

    AppFixture f;
    TForm1* form = nullptr;
};

// A program showing the project of /w/a.gro, changed since it was opened.
TForm1& StartWithChangedProject(AppFixture& g, const std::string& header) {
    TForm1& shown = g.Start();
    g.PutProject("/w/a.gro", header);
    g.fake.dialogs.FileChoices.push_back("/w/a.gro");
    shown.Ouvrir1Click();
    // The flag is set after the opening, because opening a project puts it back to 0. The returned
    // window lives only as long as g.
    shown.ModifiedFlag = 1;
    return shown;
}

TEST_F(ProjectFilesTest, NewGrafcetEntersTheGrafcetMode) {
    NewProject(true);
    // ProjectKind is 1 for a Grafcet, 2 for a flowchart and 0 when no project is open.
    EXPECT_EQ(form->ProjectKind, 1);
    EXPECT_EQ(f.windows->Form2.ModeRequest, 1);
    EXPECT_EQ(form->ProjectDocument.Count(), 9601u);
    EXPECT_TRUE(form->Image1.Visible);
    EXPECT_EQ(form->PageTabs.Tabs,
              (std::vector<std::string>{"Programme Principal", "Programme C"}));
    EXPECT_TRUE(form->Enregistrersous1.Enabled);
    // Save stays disabled until the project has a file, while Save as is available at once.
    EXPECT_FALSE(form->Enregistrer1.Enabled);
}

// A new project belongs to no file yet: the caption no longer names the
// project that was open, and Save asks for a name instead of writing over it.
TEST_F(ProjectFilesTest, NewAfterAnOpenedProjectDropsItsNameFromTheCaption) {
    for (bool grafcet : {true, false}) {
        // The file is put back in each pass, so the second kind starts from the same opened
        // project as the first.
        f.PutProject("/w/a.gro", "G ATmega8535");
        const std::string before = f.File("/w/a.gro");
        ChooseFile("/w/a.gro");
        form->Ouvrir1Click();
        ASSERT_EQ(form->Caption, "QUORVEL ATMEL 1.18-/w/a.gro");
        NewProject(grafcet);
        EXPECT_EQ(form->Caption, "QUORVEL ATMEL 1.18-") << grafcet;
        form->Enregistrer1Click(); // no name chosen: nothing is written
        EXPECT_EQ(f.File("/w/a.gro"), before) << grafcet;
    }
}

TEST_F(ProjectFilesTest, SavedNewDocumentIs9601CrLfLines) {
    NewProject(false);
    // The name is typed without an extension; Save as adds ".gro".
    ChooseFile("/w/plan");
    form->Enregistrer1Click(); // no name yet: Save as
    std::string bytes = f.File("/w/plan.gro");
    LineBuffer back;
    back.LoadFromText(bytes);
    EXPECT_EQ(back.Count(), 9601u);
    // Loading and writing back must give the same bytes, which a lone CR or LF as a line ending
    // would break.
    EXPECT_EQ(back.ToText(), bytes);
    EXPECT_EQ(back.Get(0), "O AT90S8535"); // New starts from an empty document
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    EXPECT_EQ(form->Caption, "QUORVEL ATMEL 1.18-/w/plan.gro");
    EXPECT_TRUE(form->Enregistrer1.Enabled);
    // The saved name also enters the list of recent files.
    EXPECT_NE(f.File("/q/Fichier.txt").find("/w/plan.gro"), std::string::npos);
}

TEST_F(ProjectFilesTest, OpenedFileIsWrittenBackWithItsLinesAsTheyWere) {
    LineBuffer full;
    ResetProjectDocument(full);
    full.Set(0, "G ATmega8535");
    full.Set(1, "row");
    full.Set(3, "\xe9t\xe9");
    full.Set(9600, "last");
    const std::string original = full.ToText();
    f.fake.files.Files["/w/a.gro"] = original;
    ChooseFile("/w/a.gro");
    form->Ouvrir1Click();
    form->Enregistrer1Click();
    EXPECT_EQ(f.File("/w/a.gro"), original);
    // The second save shows that the first one did not alter the document in memory.
    form->Enregistrer1Click();
    EXPECT_EQ(f.File("/w/a.gro"), original);
}

// A short file keeps every line it has, in any line ending, and gets the
// missing ones empty, so that what is put past its end is saved too.
TEST_F(ProjectFilesTest, AShortFileIsCompletedToTheWholeDocument) {
    f.fake.files.Files["/w/a.gro"] = "G ATmega8535\nrow\r\n\r\xe9t\xe9";
    ChooseFile("/w/a.gro");
    form->Ouvrir1Click();
    ASSERT_EQ(form->ProjectDocument.Count(), 9601u);
    form->ProjectDocument.Set(1500, "routine");
    form->Enregistrer1Click();
    LineBuffer saved;
    saved.LoadFromText(f.File("/w/a.gro"));
    ASSERT_EQ(saved.Count(), 9601u);
    // The 26 bytes are the four lines with CR LF after each: 14 + 5 + 2 + 5.
    EXPECT_EQ(f.File("/w/a.gro").substr(0, 26), "G ATmega8535\r\nrow\r\n\r\n\xe9t\xe9\r\n");
    EXPECT_EQ(saved.Get(1500), "routine");
}

TEST_F(ProjectFilesTest, CancelledSaveAsKeepsTheProjectModified) {
    NewProject(true);
    form->ModifiedFlag = 1;
    // No name is queued, so the save dialog counts as cancelled and the flag must survive.
    form->Enregistrersous1Click(); // cancelled
    EXPECT_EQ(form->ModifiedFlag, 1);
    ChooseFile("/w/kept");
    form->Quitter1Click();
    EXPECT_TRUE(f.fake.files.Exists("/w/kept")); // Quit writes the name as typed
    EXPECT_TRUE(f.fake.app.Terminated());
}

TEST_F(ProjectFilesTest, FailedSaveKeepsTheFlagAndTheOldFileAndSaysWhy) {
    f.PutProject("/w/a.gro", "G ATmega8535");
    ChooseFile("/w/a.gro");
    form->Ouvrir1Click();
    std::string before = f.File("/w/a.gro");
    form->ModifiedFlag = 1;
    // The document now differs from the file, so a write that went through in spite of the failure
    // would show in the comparison with before.
    form->ProjectDocument.Set(60, "Etape*");
    f.fake.files.FailWrites.insert("/w/a.gro");
    std::size_t shown = MessageCount();
    form->Enregistrer1Click();
    EXPECT_EQ(form->ModifiedFlag, 1);
    EXPECT_EQ(f.File("/w/a.gro"), before);
    ASSERT_EQ(MessageCount(), shown + 1);
    EXPECT_NE(f.fake.dialogs.Messages.back().Text.find("/w/a.gro"), std::string::npos);
    // Quit does not end the program when the offered save fails.
    ChooseFile("/w/a.gro");
    form->Quitter1Click();
    EXPECT_FALSE(f.fake.app.Terminated());
}

TEST_F(ProjectFilesTest, FailedLoadLeavesTheShownProjectAndItsName) {
    f.PutProject("/w/a.gro", "O ATmega8535");
    ChooseFile("/w/a.gro");
    form->Ouvrir1Click();
    // This file was never put into the fake store, so reading it fails.
    ChooseFile("/w/missing.gro");
    form->Ouvrir1Click();
    EXPECT_EQ(form->ProjectFileName, "/w/a.gro");
    EXPECT_EQ(form->Caption, "QUORVEL ATMEL 1.18-/w/a.gro");
    EXPECT_EQ(form->ProjectDocument.Get(0), "O ATmega8535");
    EXPECT_NE(f.fake.dialogs.Messages.back().Text.find("/w/missing.gro"), std::string::npos);
}

// The save of the shown project is offered once, by the question before
// the open, also when the file turns out to be of the other family.
TEST_F(ProjectFilesTest, FileOfTheOtherFamilyEndsTheProgramWithoutReplacingTheProject) {
    for (MsgAnswer answer : {MsgAnswer::Ok, MsgAnswer::Cancel}) {
        // Each answer ends the program, so each pass needs a program of its own.
        AppFixture g;
        TForm1& shown = StartWithChangedProject(g, "G ATmega8535");
        g.PutProject("/w/pic.gro", "O PIC16F877A");
        // The open dialog takes the first name; the second is used only if the save is accepted.
        g.fake.dialogs.FileChoices.push_back("/w/pic.gro");
        g.fake.dialogs.FileChoices.push_back("/w/rescued");
        g.fake.dialogs.Answers.push_back(answer);
        std::size_t messages = g.fake.dialogs.Messages.size();
        shown.Ouvrir1Click();
        const auto& m = g.fake.dialogs.Messages;
        // Exactly two messages: the question about saving, then the notice about the incompatible
        // file.
        ASSERT_EQ(m.size(), messages + 2);
        EXPECT_EQ(m[messages].Text, "Voulez-vous sauvegarder le pr\xe9"
                                    "c\xe9"
                                    "dent fichier?");
        EXPECT_EQ(m.back().Text,
                  "Attention,fichier incompatible avec cette version (PIC ou ATMEL)");
        EXPECT_EQ(shown.ProjectDocument.Get(0), "G ATmega8535");
        EXPECT_EQ(g.fake.files.Exists("/w/rescued.gro"), answer == MsgAnswer::Ok);
        // Declined: the save dialog is not shown after all.
        EXPECT_EQ(g.fake.dialogs.FileChoices.size(), answer == MsgAnswer::Ok ? 0u : 1u);
        EXPECT_TRUE(g.fake.app.Terminated());
        // A refused file must not enter the list of recent files.
        EXPECT_EQ(g.File("/q/Fichier.txt").find("pic.gro"), std::string::npos);
    }
}

TEST_F(ProjectFilesTest, OpeningStartsANewUndoChain) {
    // An undo file left by the project before. If it outlived the opening, an undo could bring
    // back lines of another project.
    form->UndoCounter = 3;
    f.fake.files.Files["/q/annul3.anl"] = "other project";
    f.PutProject("/w/a.gro", "G ATmega8535");
    ChooseFile("/w/a.gro");
    form->Ouvrir1Click();
    EXPECT_EQ(form->UndoCounter, 0);
    EXPECT_FALSE(f.fake.files.Exists("/q/annul3.anl"));
}

// Open and the recent items ask first, as New does, then save or not, then
// open; a save that was wanted but not made keeps the project shown.
TEST_F(ProjectFilesTest, OpenAsksWhetherToSaveAChangedProjectFirst) {
    // The first three fields steer the case, the last two are what it must lead to. An empty
    // saveAs is a save dialog that was cancelled.
    struct Case {
        bool recentItem;
        MsgAnswer answer;
        std::optional<std::string> saveAs;
        bool saved, opened;
    };
    const Case cases[] = {{false, MsgAnswer::Ok, "/w/first", true, true},
                          {false, MsgAnswer::Cancel, "/w/first", false, true},
                          {false, MsgAnswer::Ok, std::nullopt, false, false},
                          {true, MsgAnswer::Ok, "/w/first", true, true},
                          {true, MsgAnswer::Cancel, "/w/first", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.recentItem << " " << c.saved);
        AppFixture g;
        TForm1& shown = StartWithChangedProject(g, "O ATmega8535");
        g.PutProject("/w/b.gro", "O ATmega8535");
        // The open dialog comes before the save dialog, so its name is queued first. A recent item
        // already has its name and shows no open dialog.
        if (!c.recentItem) g.fake.dialogs.FileChoices.push_back("/w/b.gro");
        g.fake.dialogs.FileChoices.push_back(c.saveAs);
        g.fake.dialogs.Answers.push_back(c.answer);
        std::size_t messages = g.fake.dialogs.Messages.size();
        if (c.recentItem) {
            // The clicked item takes the fourth line of the list. The list is written just before
            // the click, so that the opening of /w/a.gro cannot have changed it.
            g.fake.files.Files["/q/Fichier.txt"] = "\r\n\r\n\r\n/w/b.gro\r\n";
            shown.FichierN1.UserClick();
        } else {
            shown.Ouvrir1Click();
        }
        ASSERT_EQ(g.fake.dialogs.Messages.size(), messages + 1);
        EXPECT_EQ(g.fake.dialogs.Messages.back().Buttons, MsgButtons::OkCancel);
        EXPECT_EQ(g.fake.files.Exists("/w/first.gro"), c.saved);
        EXPECT_EQ(shown.ProjectFileName, c.opened ? "/w/b.gro" : "/w/a.gro");
        EXPECT_EQ(shown.ModifiedFlag, c.opened ? 0 : 1);
    }
}

TEST_F(ProjectFilesTest, NewCancelledRestoresTheDocument) {
    f.PutProject("/w/a.gro", "G ATmega8535");
    ChooseFile("/w/a.gro");
    form->Ouvrir1Click();
    form->ProjectDocument.Set(70, "Etape*");
    // This answer is for the question about saving, which comes before the project dialog; New
    // goes on after it.
    f.fake.dialogs.Answers.push_back(MsgAnswer::Cancel); // no save of the previous file
    form->Nouveau1Click(); // the project dialog is not answered: Cancel
    EXPECT_EQ(form->ProjectDocument.Get(70), "Etape*");
    EXPECT_EQ(form->ProjectKind, 1);
    EXPECT_EQ(form->ProjectFileName, "/w/a.gro");
}

TEST_F(ProjectFilesTest, NewAsksToSaveOnlyWhileAPageIsShownOrTheProjectChanged) {
    NewProject(true);
    std::size_t shown = MessageCount();
    form->PageTabs.TabIndex = 1;
    // Choosing the tab does not hide the page by itself; the timer does. With no page shown and
    // nothing changed, the next New has no reason to ask.
    form->Timer1Timer(); // the C tab hides the page
    ASSERT_FALSE(form->Image1.Visible);
    NewProject(true);
    EXPECT_EQ(MessageCount(), shown);
    // The New before this one brought the page back into view, so the question comes although
    // nothing was changed.
    NewProject(false);
    EXPECT_EQ(MessageCount(), shown + 1);
    EXPECT_EQ(f.fake.dialogs.Messages.back().Text, "Voulez-vous sauvegarder le pr\xe9"
                                                   "c\xe9"
                                                   "dent fichier?");
}

TEST_F(ProjectFilesTest, CloseAlwaysShowsTheSaveDialogThenEmptiesTheWindow) {
    NewProject(true);
    // Close replaces the extension ".gra" by ".gro", whereas Quit keeps the name as typed.
    ChooseFile("/w/c.gra");
    // The project was not changed since New, so the extra request shows that Close does not look
    // at the modified flag.
    std::size_t requests = f.fake.dialogs.FileRequests.size();
    form->Fermer1Click();
    EXPECT_EQ(f.fake.dialogs.FileRequests.size(), requests + 1);
    EXPECT_TRUE(f.fake.files.Exists("/w/c.gro"));
    EXPECT_EQ(form->ProjectKind, 0);
    EXPECT_EQ(f.windows->Form2.ModeRequest, 0);
    EXPECT_EQ(form->Caption, "QUORVEL ATMEL 1.18-");
    EXPECT_FALSE(form->Fermer1.Enabled);
    EXPECT_FALSE(form->SpeedButton1.Visible);
    EXPECT_EQ(form->PageTabs.Tabs, std::vector<std::string>{""});
    // One run of the timer shows that it does not bring the page back once no project is open.
    form->Timer1Timer();
    EXPECT_FALSE(form->Image1.Visible);
    EXPECT_TRUE(form->Langue1.Enabled);
}

TEST_F(ProjectFilesTest, CloseBoxAsksAndNoKeepsTheWindow) {
    NewProject(true);
    form->ModifiedFlag = 1;
    f.fake.dialogs.Answers.push_back(MsgAnswer::No);
    // FormClose returns whether the window may close, so No must give false and leave the program
    // running.
    EXPECT_FALSE(form->FormClose());
    EXPECT_EQ(f.fake.dialogs.Messages.back().Text, "Fermer l'application ?");
    EXPECT_FALSE(f.fake.app.Terminated());
    f.fake.dialogs.Answers.push_back(MsgAnswer::Yes);
    // The flag is still 1 after the refused close, so the second attempt goes through the save
    // dialog and takes this name.
    ChooseFile("/w/typed");
    EXPECT_TRUE(form->FormClose());
    EXPECT_TRUE(f.fake.files.Exists("/w/typed"));
    EXPECT_TRUE(f.fake.app.Terminated());
}

TEST_F(ProjectFilesTest, CloseBoxTellsTheWirelessCompanionEitherWay) {
    const std::string key = "\\SOFTWARE\\BREVAN-Wifi\\";
    // The key has to exist beforehand, as it would with the companion installed. The answer is No,
    // yet end_msp must be written.
    f.fake.registry.Keys.insert({RegistryRoot::LocalMachine, key});
    form->BREVANWIFI1.Checked = true;
    f.fake.dialogs.Answers.push_back(MsgAnswer::No);
    form->FormClose();
    EXPECT_EQ(*f.fake.registry.ReadString(RegistryRoot::LocalMachine, key, "end_msp"), "true");
}

TEST_F(ProjectFilesTest, QuitWithoutChangesAsksNothing) {
    NewProject(true);
    form->Quitter1Click();
    EXPECT_TRUE(f.fake.dialogs.FileRequests.empty());
    EXPECT_TRUE(f.fake.app.Terminated());
}

TEST_F(ProjectFilesTest, NewFlowchartInTheVestraModeWritesTheSkeleton) {
    // The mode is fixed when the fixture is built, so the shared f cannot serve here.
    AppFixture v("PIC", "VESTRA");
    TForm1& vf = v.Start();
    TForm26& board = v.windows->Form26;
    v.fake.host.AnswerModal("TForm26", [&](Form&) {
        // The handler uses the board dialog captured from v and not its argument. The radio button
        // has to be clicked before OK, which acts on the choice.
        board.RadioButton2.UserClick();
        board.BitBtn1.UserClick();
        return 0;
    });
    vf.Nouveau1Click();
    EXPECT_EQ(vf.ProjectDocument.Get(91), "D\xe9"
                                          "but_orga");
    std::string loop = vf.ProjectDocument.Get(93);
    // The text has fixed positions: 99 characters come first, with "=1" at 19 and 20, then the
    // five of "((1))", which makes 104.
    ASSERT_EQ(loop.size(), 104u);
    EXPECT_EQ(loop.substr(19, 2), "=1");
    EXPECT_EQ(loop.substr(99), "((1))");
    EXPECT_EQ(v.windows->Form2.ComboBox1.Text, "PIC16F877");
    EXPECT_TRUE(v.windows->Form2.Pins[10].Output->Checked());
    // The dialog's OK posted the mode request; the main timer carries it out.
    EXPECT_EQ(v.windows->Form2.ModeRequest, 12);
    vf.Timer1Timer();
    EXPECT_EQ(vf.ProjectKind, 2);
    EXPECT_EQ(vf.PageTabs.Tabs, std::vector<std::string>{"Programme Principal"});
}

TEST_F(ProjectFilesTest, VestraFlowchartSkeletonSurvivesTheSwitchFromAGrafcet) {
    AppFixture v("PIC", "VESTRA");
    TForm1& vf = v.Start();
    v.PutProject("/w/g.gro", "G PIC16F877");
    v.fake.dialogs.FileChoices.push_back("/w/g.gro");
    vf.Ouvrir1Click();
    ASSERT_EQ(vf.ProjectKind, 1);
    TForm26& board = v.windows->Form26;
    v.fake.dialogs.Answers.push_back(MsgAnswer::Cancel); // no save of the previous file
    v.fake.host.AnswerModal("TForm26", [&](Form&) {
        board.RadioButton2.UserClick();
        board.BitBtn1.UserClick();
        return 0;
    });
    vf.Nouveau1Click();
    // The skeleton is written by the dialog's OK, and the change from Grafcet to flowchart happens
    // only here. The lines are read after it, so a switch that emptied the document would be
    // caught.
    vf.Timer1Timer();
    EXPECT_EQ(vf.ProjectKind, 2);
    EXPECT_EQ(vf.ProjectDocument.Get(92), "While0");
    EXPECT_EQ(vf.ProjectDocument.Get(333), "Orga vertical");
}

TEST_F(ProjectFilesTest, VestraNewCancelledKeepsTheProjectAndItsName) {
    AppFixture v("PIC", "VESTRA");
    TForm1& vf = v.Start();
    v.PutProject("/w/r.gro", "O PIC16F877");
    v.fake.dialogs.FileChoices.push_back("/w/r.gro");
    vf.Ouvrir1Click();
    vf.ProjectDocument.Set(100, "cell");
    // The only answer queued declines the save. The board dialog has none and is cancelled, so New
    // must put back both the cell and the name.
    v.fake.dialogs.Answers.push_back(MsgAnswer::Cancel);
    vf.Nouveau1Click();
    EXPECT_EQ(vf.ProjectFileName, "/w/r.gro");
    EXPECT_EQ(vf.ProjectDocument.Get(100), "cell");
}

} // namespace
} // namespace quorvel
