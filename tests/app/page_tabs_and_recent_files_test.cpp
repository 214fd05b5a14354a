/*
 * Tests the tabs that switch between the drawing, the C text and the algorithm, and the
 * recent-files menu with the text file behind it. A new tab index takes effect at the next timer
 * tick, so the tests set TabIndex, run Timer1Timer and then look at what is visible. Fichier1Click
 * prepares the File menu: it sets the captions of the recent files and whether printing is
 * offered.
 */
#include <gtest/gtest.h>

#include "app_fixture.h"

namespace quorvel {
namespace {

// The drawing counts as shown only with both text memos hidden. It looks at ScrollBox2, so it
// serves flowcharts only.
bool PageShown(const TForm1& form) {
    return form.ScrollBox2.Visible && !form.Memo1.Visible && !form.Memo8.Visible;
}

TEST(PageTabs, AnEmptyCaptionNeverMakesTheMainPageLookLikeTheCText) {
    AppFixture f;
    f.windows = std::make_unique<AppWindows>(f.fake.services);
    TForm1& form = f.windows->Form1; // no language applied: every caption is empty
    // Adds the INT0 tab, which moves the C text to index 2 and the algorithm to index 3.
    f.windows->Form5.CheckBox2.SetChecked(true);
    form.EnterFlowchartMode();
    // Three tabs share the empty caption, so a tab's role cannot be found by its text.
    ASSERT_EQ(form.PageTabs.Tabs, (std::vector<std::string>{"", "INT0", "", ""}));
    form.Timer1Timer();
    EXPECT_TRUE(PageShown(form));
    form.Fichier1Click();
    EXPECT_TRUE(form.ImprimerSchmatisation1.Enabled);

    form.PageTabs.TabIndex = 1;
    EXPECT_EQ(form.SelectedPageTab().Role, TabRole::InterruptPage);
    EXPECT_EQ(form.SelectedPageTab().PageKind, 2);
    form.PageTabs.TabIndex = 2;
    form.Timer1Timer();
    EXPECT_TRUE(form.Memo1.Visible && !form.ScrollBox2.Visible);
    form.Fichier1Click(); // the C text is empty: nothing to print
    EXPECT_FALSE(form.ImprimerSchmatisation1.Enabled);
    form.PageTabs.TabIndex = 3;
    form.Timer1Timer();
    EXPECT_TRUE(form.Memo8.Visible && !form.Memo1.Visible);
}

TEST(PageTabs, TabsBuiltInAnotherLanguageKeepTheirRoles) {
    AppFixture f;
    TForm1& form = f.Start();
    // Set up before Nouveau1Click, which waits for this dialog's answer.
    f.fake.host.AnswerModal("TForm2", [](Form& dialog) {
        static_cast<TForm2&>(dialog).BitBtn1.UserClick(); // flowchart
        return 0;
    });
    form.Nouveau1Click();
    form.SetLanguageEnglish();
    // The captions stay French after the switch to English, so comparing them with the current
    // language's texts would find no match.
    ASSERT_EQ(form.PageTabs.Tabs,
              (std::vector<std::string>{"Programme Principal", "Programme C", "Algorithme"}));
    // Ends with 0, so going back from a text to the drawing is tested as well.
    for (int tab : {1, 2, 0}) {
        form.PageTabs.TabIndex = tab;
        form.Timer1Timer();
        EXPECT_EQ(form.Memo1.Visible, tab == 1);
        EXPECT_EQ(form.Memo8.Visible, tab == 2);
        EXPECT_EQ(form.ScrollBox2.Visible, tab == 0);
    }
    form.Fermer1Click();
    EXPECT_EQ(form.SelectedPageTab().Role, TabRole::None);
}

class RecentMenuTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The first four lines are the list, oldest first, and an empty line is an unused place.
        // The fifth line is not an entry and has to survive changes to the list.
        f.fake.files.Files[kRecent] = "/p/a.gro\r\n/p/b.gro\r\n\r\n/p/d.gro\r\nnote\r\n";
        f.PutProject("/p/a.gro", "G ATmega8535");
        f.PutProject("/p/d.gro", "O ATmega8535");
        form = &f.Start();
    }
    // Declared below SetUp, yet initialised before it runs, as members are built with the fixture.
    const std::string kRecent = "/q/Fichier.txt";
    AppFixture f;
    TForm1* form = nullptr;
};

TEST_F(RecentMenuTest, TheMenuListsTheNewestFirstAndAnItemOpensItsLine) {
    form->Fichier1Click();
    EXPECT_EQ(form->FichierN1.Caption, "/p/d.gro");
    EXPECT_EQ(form->FichierN21.Caption, "");
    EXPECT_EQ(form->FichierN31.Caption, "/p/b.gro");
    // FichierN1 stands for the fourth line of the file and FichierN41 for the first.
    EXPECT_EQ(form->FichierN41.Caption, "/p/a.gro");
    std::string before = f.File(kRecent);
    form->FichierN41.UserClick();
    EXPECT_EQ(form->ProjectFileName, "/p/a.gro");
    EXPECT_EQ(form->ProjectKind, 1);
    form->FichierN1.UserClick();
    EXPECT_EQ(form->ProjectKind, 2);
    EXPECT_EQ(f.File(kRecent), before); // the items push nothing
    form->FichierN21.UserClick();       // an empty item does nothing
    EXPECT_EQ(form->ProjectFileName, "/p/d.gro");
    EXPECT_TRUE(f.fake.dialogs.Messages.empty());
}

TEST_F(RecentMenuTest, SaveAsPushesSaveDoesNotAndAListedNameKeepsItsPlace) {
    form->FichierN1.UserClick();
    f.fake.dialogs.FileChoices.push_back("/p/a.gro");
    form->Enregistrersous1Click();
    form->Enregistrer1Click();
    form->Fichier1Click();
    EXPECT_EQ(form->FichierN41.Caption, "/p/a.gro"); // still the oldest
    f.fake.dialogs.FileChoices.push_back("/p/e");
    form->Enregistrersous1Click();
    EXPECT_EQ(f.File(kRecent), "/p/b.gro\r\n\r\n/p/d.gro\r\n/p/e.gro\r\nnote\r\n");
}

TEST_F(RecentMenuTest, OpenFinishesAndCreatesAMissingList) {
    f.fake.files.Files.erase(kRecent);
    f.fake.dialogs.FileChoices.push_back("/p/d.gro");
    form->Ouvrir1Click();
    EXPECT_EQ(form->ProjectKind, 2);
    EXPECT_EQ(f.File(kRecent), "\r\n\r\n\r\n/p/d.gro\r\n");
    EXPECT_TRUE(f.fake.dialogs.Messages.empty());
}

} // namespace
} // namespace quorvel
