// The transfer command's place in the main window: its four entries, the
// debug menu it leaves, and the programmer options item.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app_fixture.h"

namespace quorvel {
namespace {

using ::testing::ElementsAre;

// A PIC or AVR project with a generated program; the compiler writes its
// hex as it starts.
struct Transfer {
    explicit Transfer(const std::string& family, const std::string& board = "AUTRE") : f(family) {
        f.fake.files.Files["/q/repertoire.txt"] = "/q/projet.c\r\n/usr/bin/cvavr\r\nFran\xe7"
                                                  "ais\r\nPIC16F84A\r\n" +
                                                  board + "\r\n";
        f.fake.shell.OnStart = [this](const StartedProgram& p) {
            if (p.Program == "/q/CC5X.EXE") f.fake.files.Files["/q/pic.hex"] = ":00000001FF\r\n";
        };
        TForm1& form = f.Start();
        f.OpenProject(family == "PIC" ? "G PIC16F84A" : "G ATmega8535", {});
        form.CodeText.Assign({"void main(void)"});
        f.fake.host.Advance(400); // the main timer enables the transfer entries
    }
    // The debug-build choice of the last generation.
    void ChooseDebugLink(bool with) {
        Form& choice = f.windows->Form22;
        auto* r1 = dynamic_cast<RadioButton*>(choice.FindControl("RadioButton1"));
        if (!r1) r1 = &choice.Add<RadioButton>("RadioButton1", nullptr);
        r1->SetChecked(with);
    }
    std::vector<std::string> Started() const {
        std::vector<std::string> programs;
        for (const StartedProgram& p : f.fake.shell.Started)
            programs.push_back(p.Program);
        return programs;
    }
    TForm1& form() { return f.windows->Form1; }
    AppFixture f;
};

TEST(TransferEntries, BothButtonsAndBothItemsOfAFamilyRunTheTransfer) {
    Transfer pic("PIC", "LPT");
    TForm1& p = pic.form();
    EXPECT_TRUE(p.ransfert1.Visible && p.BitBtn6.Visible);
    EXPECT_EQ(p.ransfert1.ShortCut, "Ctrl+F10");
    p.ransfert1.UserClick();
    p.BitBtn6.UserClick();
    EXPECT_THAT(pic.Started(),
                ElementsAre("/q/CC5X.EXE", "/q/icprog.EXE", "/q/CC5X.EXE", "/q/icprog.EXE"));
    for (const StartedProgram& s : pic.f.fake.shell.Started)
        EXPECT_EQ(s.WorkingFolder, "/q/");

    Transfer avr("AVR");
    TForm1& a = avr.form();
    EXPECT_TRUE(a.ransfertversCODEVISION1.Visible && a.BitBtn1.Visible);
    a.ransfertversCODEVISION1.UserClick();
    a.BitBtn1.UserClick();
    EXPECT_THAT(avr.Started(), ElementsAre("/usr/bin/cvavr", "/usr/bin/cvavr"));
    // The close request goes first, and a missing window stops nothing.
    EXPECT_THAT(avr.f.fake.shell.CloseRequests, ElementsAre("CodeVisionAVR", "CodeVisionAVR"));
}

TEST(TransferEntries, TheDebugMenuFollowsTheFamilyAndTheDebugChoice) {
    Transfer pic("PIC");
    TForm1& form = pic.form();
    form.PageTabs.TabIndex = 1;
    form.ModePasPas1.Checked = true;
    pic.ChooseDebugLink(true);
    form.BitBtn1Click();
    EXPECT_EQ(form.PageTabs.TabIndex, 0);
    EXPECT_TRUE(form.Miseaupoint1.Enabled);
    EXPECT_TRUE(form.Connection1.Enabled);
    EXPECT_FALSE(form.Run1.Enabled);
    EXPECT_TRUE(form.Stop1.Enabled);
    EXPECT_TRUE(form.Modecontinu1.Checked);
    EXPECT_FALSE(form.ModePasPas1.Checked);
    // After a compile the save dialog opens in the program folder.
    form.Enregistrersous1Click();
    ASSERT_FALSE(pic.f.fake.dialogs.FileRequests.empty());
    EXPECT_EQ(pic.f.fake.dialogs.FileRequests.back().InitialFolder, "/q/");

    Transfer avr("AVR");
    avr.ChooseDebugLink(false);
    avr.form().BitBtn1Click();
    EXPECT_FALSE(avr.form().Miseaupoint1.Enabled);
    EXPECT_TRUE(avr.form().Connection1.Enabled);
}

TEST(ProgrammerOptionsItem, OpensTheOptionsWindowWhichKeepsLineThree) {
    Transfer pic("PIC", "LPT");
    TForm1& form = pic.form();
    ASSERT_TRUE(form.Configuration1.Visible && form.Configuration1.Enabled);
    pic.f.fake.host.AnswerModal("TForm31", [](Form& window) {
        auto& options = static_cast<TForm31&>(window);
        EXPECT_EQ(options.Caption, "Config IC-PROG");
        EXPECT_EQ(options.Edit3.Text, "PIC16F84A");
        options.Edit3.UserSetText("PIC16F628");
        options.BitBtn1.UserClick();
        return 0;
    });
    form.Configuration1.UserClick();
    EXPECT_EQ(pic.f.File("/q/repertoire.txt"), "/q/projet.c\r\n/usr/bin/cvavr\r\nFran\xe7"
                                               "ais\r\nPIC16F628\r\nLPT\r\n");
    // The next transfer hands the new option to the programmer.
    form.BitBtn1Click();
    EXPECT_THAT(pic.f.fake.shell.Started.back().Arguments,
                ElementsAre("-lpic.hex", "-p", "-v", "-i", "-fPIC16F628", "-q"));
}

} // namespace
} // namespace quorvel
