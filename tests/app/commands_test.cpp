/*
 * Checks the main form's help, about box, run mode, I/O display and Edit menu commands. Each test
 * builds its own AppFixture, starts the form and reads the outcome from the form itself or from
 * the fake shell, dialogs and host. Settings, help files and modal answers have to be in place
 * before a command is called, because the handler uses them during that call.
 */
#include <gtest/gtest.h>

#include "app_fixture.h"

namespace quorvel {
namespace {

const std::string kSettings = std::string(kFolder) + "repertoire.txt";

// Replaces the whole settings file, with the word as its third line. It is called after Start, so
// the help test also shows that the command reads the file when it is clicked and does not rely on
// what was loaded at the start.
void SetLanguageWord(AppFixture& f, const std::string& word) {
    f.fake.files.Files[kSettings] =
        "/q/projet.c\r\n/usr/bin/cvavr\r\n" + word + "\r\n\r\nAUTRE\r\n";
}

TEST(HelpCommand, OpensTheDocumentOfTheLanguageWord) {
    // Spanish shares the English document, and an unknown word falls back to the French one. The
    // first word is split after \xe7 because a hex escape takes in all hex digits that follow, and
    // the next letter, a, is one.
    struct Case {
        std::string word, document;
    } cases[] = {{"Fran\xe7"
                  "ais",
                  "Help/HELP FRENCH.pdf"},
                 {"Anglais", "Help/HELP ENGLISH.pdf"},
                 {"Espagnol", "Help/HELP ENGLISH.pdf"},
                 {"Klingon", "Help/HELP FRENCH.pdf"}}; // the language shown
    for (const Case& c : cases) {
        AppFixture f;
        TForm1& form = f.Start();
        SetLanguageWord(f, c.word);
        f.fake.files.Files[std::string(kFolder) + c.document] = "%PDF";
        form.Aide2.UserClick();
        EXPECT_EQ(f.fake.shell.Opened, std::vector<std::string>{kFolder + c.document}) << c.word;
    }
}

TEST(HelpCommand, AMissingDocumentOrSettingsFileIsReportedByName) {
    AppFixture f;
    TForm1& form = f.Start();
    f.fake.dialogs.Messages.clear();
    form.Aide2Click();
    ASSERT_EQ(f.fake.dialogs.Messages.size(), 1u);
    EXPECT_NE(f.fake.dialogs.Messages[0].Text.find("/q/Help/HELP FRENCH.pdf"), std::string::npos);
    EXPECT_TRUE(f.fake.shell.Opened.empty());

    // Now the document exists and the settings file is gone, so the message can only be about the
    // settings. Nothing may be opened on a guess.
    f.fake.files.Files.erase(kSettings);
    f.fake.files.Files["/q/Help/HELP FRENCH.pdf"] = "%PDF";
    f.fake.dialogs.Messages.clear();
    form.Aide2Click();
    ASSERT_EQ(f.fake.dialogs.Messages.size(), 1u);
    EXPECT_NE(f.fake.dialogs.Messages[0].Text.find("repertoire.txt"), std::string::npos);
    EXPECT_TRUE(f.fake.shell.Opened.empty());
}

TEST(AboutBox, IsShownModallyAndItsLinksOpenTheirAddresses) {
    AppFixture f;
    TForm1& form = f.Start();
    bool shown = false;
    // Registered before the click, because the modal call runs this handler and comes back only
    // when it is done. The flag shown proves that the checks inside were reached. The order of the
    // two label clicks fixes the order of the addresses expected below.
    f.fake.host.AnswerModal("TForm11", [&](Form& box) {
        auto& about = static_cast<TForm11&>(box);
        shown = true;
        EXPECT_EQ(about.Label10.Caption, form.CaptionPrefix);
        EXPECT_EQ(about.ClientWidth, 388);
        about.Label12.UserClick();
        about.Label6.UserClick();
        about.BitBtn1.UserClick();
        return 1;
    });
    form.Aproposde1.UserClick();
    EXPECT_TRUE(shown);
    EXPECT_EQ(f.fake.shell.Opened,
              (std::vector<std::string>{TForm11::kAuthorAddress, TForm11::kMakerAddress}));
}

TEST(RunModes, TheMonitorTimerStartsOnlyWhileConnectedAndStepModeDoesNotStopIt) {
    AppFixture f;
    TForm1& form = f.Start();
    form.ModePasPas1Click();
    EXPECT_TRUE(form.ModePasPas1.Checked);
    EXPECT_FALSE(form.Modecontinu1.Checked);
    form.BitBtn7Click();
    EXPECT_FALSE(form.Timer2.Enabled) << "no connection";

    // The enabled state of the disconnect item is what tells the form that it is connected. Until
    // then BitBtn7Click leaves the timer off.
    form.DconnectionavecleC1.Enabled = true; // connected
    form.Modecontinu1Click();
    EXPECT_TRUE(form.Modecontinu1.Checked && !form.ModePasPas1.Checked);
    EXPECT_TRUE(form.Timer2.Enabled);
    form.ModePasPas1Click();
    EXPECT_TRUE(form.Timer2.Enabled);
    // Stopped by hand, to show that BitBtn7Click also starts the timer in step mode once there is
    // a connection.
    form.Timer2.Enabled = false;
    form.BitBtn7Click();
    EXPECT_TRUE(form.Timer2.Enabled);
}

TEST(IoDisplay, TheWindowOfTheWorkingModeIsPlacedAndShownModally) {
    for (std::string mode : {"Normal", "VESTRA"}) {
        AppFixture f("PIC", mode);
        TForm1& form = f.Start();
        std::string shown;
        // Both windows get the same answer, so a wrong choice is recorded by name and fails the
        // comparison.
        for (const char* name : {"TForm23", "TForm30"})
            f.fake.host.AnswerModal(name, [&shown](Form& w) {
                shown = w.Name();
                return 2;
            });
        form.VisualisationES1Click();
        Form& display = mode == "Normal" ? static_cast<Form&>(f.windows->Form23)
                                         : static_cast<Form&>(f.windows->Form30);
        EXPECT_EQ(shown, display.Name()) << mode;
        EXPECT_EQ(display.Top, 136);
        EXPECT_EQ(display.Height, mode == "Normal" ? 768 - 170 : 400);
        // On the 1024 by 768 screen the Normal window stands 13 pixels from the left edge and is
        // 598 high. The other one ends 13 pixels before the right edge, whatever its width.
        EXPECT_EQ(display.Left, mode == "Normal" ? 13 : 1024 - display.Width - 13);
    }
}

TEST(EditMenu, CopyToFollowsTheTextOfTheShownTextTab) {
    AppFixture f;
    TForm1& form = f.Start();
    form.SetPageTabs({{"Programme Principal", TabRole::MainPage},
                      {"Programme C", TabRole::CText},
                      {"Algorithme", TabRole::Algorithm}});
    form.PageTabs.TabIndex = 1;
    // Both items start enabled, so finding them disabled shows that Edition1Click did it for the
    // empty C text.
    form.Copiespciale1.Enabled = form.Copiervers1.Enabled = true;
    form.Edition1Click();
    EXPECT_FALSE(form.Copiespciale1.Enabled || form.Copiervers1.Enabled);
    form.CodeText.Append("void main(void)");
    form.Edition1Click();
    EXPECT_TRUE(form.Copiespciale1.Enabled && form.Copiervers1.Enabled);
    form.PageTabs.TabIndex = 2;
    form.Edition1Click();
    EXPECT_FALSE(form.Copiespciale1.Enabled);
    form.PageTabs.TabIndex = 0; // a page: the selection decides
    form.Copiespciale1.Enabled = true;
    form.Edition1Click();
    EXPECT_TRUE(form.Copiespciale1.Enabled);
}

} // namespace
} // namespace quorvel
