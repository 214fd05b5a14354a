// The robot-board dialog in the VESTRA working mode: shown by New and by the
// "E/S" commands in place of the project dialog, its choices reaching the
// document through the mode request that the main timer carries out.
#include <gtest/gtest.h>

#include "app_fixture.h"

namespace quorvel {
namespace {

struct VestraTest : ::testing::Test {
    VestraTest() : form(f.Start()), d(f.windows->Form26), project(f.windows->Form2) {}

    // Opens a robot-board project with the given pin lines.
    void OpenProject(const std::string& header,
                     const std::vector<std::pair<std::size_t, std::string>>& lines) {
        LineBuffer doc;
        ResetProjectDocument(doc);
        doc.Set(0, header);
        for (const auto& [line, text] : lines)
            doc.Set(line, text);
        f.fake.files.Files["/w/robot.gro"] = doc.ToText();
        f.fake.dialogs.FileChoices.push_back("/w/robot.gro");
        form.Ouvrir1Click();
    }
    // The next showing of the dialog: `act` plays the user.
    void Answer(std::function<void()> act) {
        f.fake.host.AnswerModal("TForm26", [act](Form&) {
            act();
            return 0;
        });
    }

    AppFixture f{"PIC", "VESTRA"};
    TForm1& form;
    TForm26& d;
    TForm2& project;
};

TEST_F(VestraTest, NewGrafcetTakesTheBoardsChoicesIntoTheDocumentAtTheNextTick) {
    Answer([&] {
        d.RadioButton1.UserClick();
        d.ComboBox1.UserSelect(1);
        d.ComboBox5.UserSelect(2);
        d.ComboBox11.UserSelect(1);
        f.fake.host.Advance(400); // the pin-table upkeep runs meanwhile
        d.BitBtn1.UserClick();
    });
    form.Nouveau1Click();
    EXPECT_EQ(f.fake.host.ModalLog().back(), "TForm26");
    EXPECT_EQ(project.ModeRequest, 11);
    EXPECT_EQ(project.ComboBox1.Text, "PIC16F877");
    EXPECT_EQ(form.ProjectDocument.Get(91), ""); // no flowchart skeleton

    form.Timer1Timer();
    EXPECT_EQ(project.ModeRequest, 1);
    EXPECT_EQ(form.ProjectKind, 1);
    EXPECT_EQ(form.ProjectDocument.Get(0), "G PIC16F877");
    EXPECT_EQ(form.ProjectDocument.Get(1), "E INFR1");
    EXPECT_EQ(form.ProjectDocument.Get(17), "S MOTE11");
    EXPECT_EQ(form.ProjectDocument.Get(20), "S MOTE22");
    EXPECT_EQ(form.ProjectDocument.Get(32).substr(9, 7), "E MECA5"); // the RA4 field
}

TEST_F(VestraTest, TheBoardStartsAsThePinTableOfTheOpenedProjectSays) {
    OpenProject("G PIC16F877", {{1, "E INFR1"}, {9, "E HALL10"}, {4, "E LED1"}, {17, "S MOTE11"}});
    d.ComboBox4.SetItemIndex(2);
    Answer([&] {
        EXPECT_TRUE(d.RadioButton1.Checked());
        EXPECT_EQ(d.ComboBox1.ItemIndex(), 1);
        EXPECT_EQ(d.ComboBox10.ItemIndex(), 3);
        EXPECT_EQ(d.ComboBox4.ItemIndex(), 2); // a typed name keeps the box as it was
        EXPECT_EQ(d.ComboBox11.ItemIndex(), 1);
        EXPECT_EQ(d.Label4.Caption, "Moteur N\xb0"
                                    "2 (Sens 2)");
        d.ComboBox2.UserSelect(2);
        d.BitBtn1.UserClick();
    });
    form.ConfigurationES1Click();
    EXPECT_EQ(f.fake.host.ModalLog().back(), "TForm26");
    EXPECT_EQ(project.ModeRequest, 11);
    form.Timer1Timer();
    EXPECT_EQ(project.ModeRequest, 1);
    EXPECT_EQ(form.ProjectDocument.Get(2), "E MECA2");
    EXPECT_EQ(form.ProjectDocument.Get(4), "E LED1");
    EXPECT_EQ(form.ProjectDocument.Get(18), "E MOTE12"); // the direction is New's business
}

TEST_F(VestraTest, CancelledFlowchartCommandPostsNothing) {
    OpenProject("O PIC16F877", {{10, "S MOTE51"}});
    Answer([&] {
        EXPECT_EQ(d.ComboBox13.ItemIndex(), 1);
        d.ComboBox13.UserSelect(0);
        d.BitBtn2.UserClick();
    });
    form.ConfigurationES2Click();
    EXPECT_EQ(f.fake.host.ModalLog().back(), "TForm26");
    EXPECT_EQ(project.ModeRequest, 2);
    form.Timer1Timer();
    EXPECT_EQ(form.ProjectKind, 2);
    // The choice stays in the pin table; the document gets it at the next store.
    EXPECT_EQ(project.Row(10).Text(), "");
    EXPECT_EQ(form.ProjectDocument.Get(10), "S MOTE51");
}

TEST(Vestra, TheBoardDialogKeepsItsFrenchTextsInEveryLanguage) {
    AppFixture f("PIC", "VESTRA");
    f.fake.files.Files["/q/repertoire.txt"] = "a\r\nb\r\nAnglais\r\n\r\nAUTRE\r\n";
    TForm1& form = f.Start();
    ASSERT_EQ(form.Fichier1.Caption, "File");
    TForm26& d = f.windows->Form26;
    EXPECT_EQ(d.Caption, "Configuration");
    EXPECT_EQ(d.RadioButton2.Caption, "Algorigramme");
    EXPECT_EQ(d.BitBtn2.Caption, "Annuler");
    EXPECT_EQ(d.ComboBox1.Items()[0], "NON CONNECTE");
}

} // namespace
} // namespace quorvel
