/*
 * Checks the project dialog, form2, with the routine windows form10 and form15 that it opens. The
 * tests play the user on a ConfigFixture: a modal answer is registered first, ShowModal or a
 * button then runs it, and the result, ModeRequest and the controls are compared afterwards.
 * ModeRequest carries the chosen kind out of the dialog, 11 for Grafcet and 12 for a flowchart.
 * The last tests cover the limits that are applied while text is being entered.
 */
#include <gtest/gtest.h>

#include "config_fixture.h"
#include "layout_check.h"

namespace quorvel {
namespace {

TEST(ProjectDialog, NewWindowState) {
    ConfigFixture f("ATmega16");
    TForm2& d = f.form2;
    EXPECT_EQ(d.ClientWidth, 853);
    EXPECT_EQ(d.ClientHeight, 700);
    EXPECT_EQ(d.ComboBox2.ItemIndex(), 6);
    EXPECT_EQ(d.ComboBox2.Text, "4.0000  MHz");
    // The item texts are compared to the letter: below 10 MHz they have four decimals and two
    // spaces, from here on three decimals and one space.
    EXPECT_EQ(d.ComboBox2.Items()[12], "9.2160  MHz");
    EXPECT_EQ(d.ComboBox2.Items()[13], "10.000 MHz");
    EXPECT_TRUE(d.RadioButton2.Checked());
    EXPECT_TRUE(d.RadioButton70.Checked());
    for (int row = 1; row <= 32; ++row) {
        EXPECT_FALSE(d.Row(row).IsInput());
        // Input radios have the odd numbers from 3 up: row 1 has RadioButton3 and row 32 has
        // RadioButton65.
        EXPECT_EQ(d.Row(row).Input->Name(), "RadioButton" + std::to_string(2 * row + 1));
        EXPECT_EQ(d.Row(row).Mnemonic->Name(), "Edit" + std::to_string(row));
    }
    // The labels of the first two rows are crossed, so a caption cannot be found by computing its
    // name from the row number.
    EXPECT_EQ(d.Row(1).Caption->Name(), "Label2");
    EXPECT_EQ(d.Row(2).Caption->Name(), "Label1");
    // The literal is split because a hex escape takes in all hex digits that follow: without the
    // break the letter e, or the digit 1 further on, would become part of the character code.
    EXPECT_EQ(d.CheckBox9.Hint, "Entr\xe9"
                                "e compteur rapide N\xb0"
                                "1");
    EXPECT_EQ(d.CheckBox6.Hint, "CAN5");
    EXPECT_FALSE(d.CheckBox18.Visible);
    EXPECT_FALSE(d.BitBtn3.Visible);
    EXPECT_TRUE(d.Timer1.Enabled);
    EXPECT_EQ(d.Timer1.Interval, 200);
    EXPECT_EQ(d.FindControl("Label43")->Caption, "UNSIGNED LONG");
    EXPECT_EQ(d.FindControl("Label52")->Caption, "(Variable 32 bits(+))");
}

TEST(ProjectDialog, LayoutsAreOrderly) {
    ConfigFixture f("ATmega16");
    // The casts give the list one element type; the four form classes differ, so the loop could
    // not deduce it from the bare addresses.
    for (const Form* form :
         {static_cast<const Form*>(&f.form2), static_cast<const Form*>(&f.form5),
          static_cast<const Form*>(&f.form10), static_cast<const Form*>(&f.form15)}) {
        SCOPED_TRACE(form->Name());
        ExpectOrderlyLayout(*form);
    }
}

// OK closes with result 1 and posts the kind that is checked at that moment.
TEST(ProjectDialog, OkPostsTheModeRequest) {
    ConfigFixture f("ATmega16");
    f.form2.RadioButton1.SetChecked(true);
    f.fake.host.AnswerModal("TForm2", [&](Form&) {
        f.form2.BitBtn1.UserClick();
        return 0;
    });
    EXPECT_EQ(f.form2.ShowModal(), 1);
    EXPECT_EQ(f.form2.ModeRequest, 11);

    f.form2.RadioButton2.SetChecked(true);
    f.fake.host.AnswerModal("TForm2", [&](Form&) {
        f.form2.BitBtn1.UserClick();
        return 0;
    });
    f.form2.ShowModal();
    EXPECT_EQ(f.form2.ModeRequest, 12);

    // Unchecking the radio from code leaves neither kind chosen. The handler is called directly,
    // and the 12 of the last showing must survive.
    f.form2.RadioButton2.SetChecked(false);
    f.form2.BitBtn1Click();
    EXPECT_EQ(f.form2.ModeRequest, 12); // neither kind checked
}

// Cancel sets the kind from ModeRequest: 0 and 1 give Grafcet, 2 and 11 give the flowchart.
// Anything else entered in the dialog stays.
TEST(ProjectDialog, CancelPutsOnlyTheKindBack) {
    struct Case {
        std::uint8_t Mode;
        bool Grafcet, Flowchart;
    };
    const Case cases[] = {{0, true, false}, {1, true, false}, {2, false, true}, {11, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.Mode));
        ConfigFixture f("ATmega16");
        f.form2.ModeRequest = c.Mode;
        f.fake.host.AnswerModal("TForm2", [&](Form&) {
            // Choosing the flowchart first gives Cancel something to undo in the two Grafcet
            // cases.
            f.form2.RadioButton2.UserClick();
            f.Row(5).Mnemonic->UserSetText("led1");
            f.form2.BitBtn2.UserClick();
            return 0;
        });
        EXPECT_EQ(f.form2.ShowModal(), 2);
        EXPECT_EQ(f.form2.RadioButton1.Checked(), c.Grafcet);
        EXPECT_EQ(f.form2.RadioButton2.Checked(), c.Flowchart);
        // The mnemonic typed before Cancel is kept, already turned into capitals.
        EXPECT_EQ(f.Row(5).Text(), "LED1");
    }
}

TEST(ProjectDialog, MnemonicsAreCapitalsOfAtMostSixLetters) {
    ConfigFixture f("ATmega16");
    // Eight characters go in and the last two are cut, so the entry is shortened and not refused.
    f.Row(7).Mnemonic->UserSetText("moteur12");
    EXPECT_EQ(f.Row(7).Text(), "MOTEUR");
    // The library name can be typed only while its box is checked. Its limit is 18, and the 26
    // characters below are cut to that.
    f.form2.CheckBox17.SetChecked(true);
    f.form2.Edit39.UserSetText("a_very_long_library_name.h");
    EXPECT_EQ(f.form2.Edit39.Text.size(), 18u);
}

// A click on a routine box opens its name and body; the next click closes and empties both.
TEST(ProjectDialog, RoutineBoxes) {
    ConfigFixture f("ATmega16");
    struct Routine {
        CheckBox& Box;
        Edit& Name;
        Memo& Body;
    };
    const Routine routines[] = {
        {f.form2.CheckBox11, f.form2.Edit33, f.form10.Memo1},
        {f.form2.CheckBox13, f.form2.Edit35, f.form10.Memo3},
        {f.form2.CheckBox14, f.form2.Edit36, f.form15.Memo1},
        {f.form2.CheckBox16, f.form2.Edit38, f.form15.Memo3},
    };
    for (const Routine& r : routines) {
        SCOPED_TRACE(r.Box.Name());
        EXPECT_FALSE(r.Name.Enabled);
        EXPECT_FALSE(r.Body.Enabled);
        r.Box.UserClick();
        EXPECT_TRUE(r.Name.Enabled);
        EXPECT_TRUE(r.Body.Enabled);
        r.Name.UserSetText("calcul");
        std::vector<std::string> lines;
        for (int i = 0; i < 105; ++i)
            lines.push_back("line" + std::to_string(i));
        // Assign puts in 105 lines, more than the user could type, to show how far the clearing
        // reaches.
        r.Body.Lines.Assign(lines);
        r.Box.UserClick();
        EXPECT_FALSE(r.Name.Enabled);
        EXPECT_FALSE(r.Body.Enabled);
        EXPECT_EQ(r.Name.Text, "");
        // Clearing blanks lines in place and does not remove them. Index 100 is the last one
        // emptied, and index 101 keeps its text.
        ASSERT_EQ(r.Body.Lines.Count(), 105u);
        EXPECT_EQ(r.Body.Lines.Get(100), "");
        EXPECT_EQ(r.Body.Lines.Get(101), "line101");
        // Checking the box again must not bring the old name or body back.
        r.Box.UserClick();
        EXPECT_EQ(r.Name.Text, "");
        EXPECT_EQ(r.Body.Lines.Get(0), "");
    }
    f.form2.CheckBox17.UserClick();
    f.form2.Edit39.UserSetText("maths.h");
    f.form2.CheckBox17.UserClick();
    EXPECT_EQ(f.form2.Edit39.Text, "");
    EXPECT_FALSE(f.form2.Edit39.Enabled);
}

TEST(ProjectDialog, TextButtonsShowTheRoutineWindows) {
    ConfigFixture f("ATmega16");
    f.form2.CheckBox12.SetChecked(true);
    f.form2.CheckBox15.SetChecked(true);
    // The tick enables the two buttons, after one box of each group was checked.
    f.Tick();
    f.fake.host.AnswerModal("TForm10", [](Form& form) {
        // The cast holds because this answer is registered for TForm10 alone.
        static_cast<TForm10&>(form).BitBtn1.UserClick();
        return 0;
    });
    f.fake.host.AnswerModal("TForm15", [](Form&) { return 1; });
    f.form2.Button1.UserClick();
    f.form2.Button2.UserClick();
    EXPECT_EQ(f.fake.host.ModalLog(), (std::vector<std::string>{"TForm10", "TForm15"}));
    EXPECT_EQ(f.form10.Caption, "Fonction \xe0 d\xe9"
                                "finir par l'op\xe9rateur");
    EXPECT_EQ(f.form10.Label2.Caption, "FONCTION N\xb0"
                                       "2");
    EXPECT_EQ(f.form15.Label3.Caption, "PROCEDURE N\xb0"
                                       "3");
    EXPECT_EQ(f.form15.ClientWidth, 669);
    EXPECT_EQ(f.form10.Memo1.Width, 665);
    EXPECT_EQ(f.form10.Memo1.Height, 169);
}

// An entry over a limit is refused as a whole: the memo keeps its former lines and a message is
// shown. The name limit lies between compteur1 with 9 characters and compteur10 with 10.
TEST(ProjectDialog, VariableNamesAndCountsAreLimitedAtEntry) {
    ConfigFixture f("ATmega16");
    Memo& chars = f.form2.Memo1;
    EXPECT_TRUE(chars.UserSetLines({"compteur1", "i"}));
    EXPECT_FALSE(chars.UserSetLines({"compteur10", "i"}));
    EXPECT_EQ(chars.Lines.Lines(), (std::vector<std::string>{"compteur1", "i"}));
    ASSERT_EQ(f.fake.dialogs.Messages.size(), 1u);
    EXPECT_EQ(f.fake.dialogs.Messages[0].Text, "Un nom de variable a au plus 9 caract\xe8res");

    std::vector<std::string> names;
    for (int i = 0; i < 20; ++i)
        names.push_back("v" + std::to_string(i));
    // The list now has 21 lines but still 20 names, so the limit cannot be a plain count of lines.
    names.push_back(""); // an empty line past the last name loses nothing
    EXPECT_TRUE(chars.UserSetLines(names));
    // This makes 21 names, one too many, and the memo stays at the 21 lines accepted before.
    names.push_back("v20");
    EXPECT_FALSE(chars.UserSetLines(names));
    EXPECT_EQ(chars.Lines.Count(), 21u);
    EXPECT_EQ(f.fake.dialogs.Messages.back().Text, "20 variables au plus par cat\xe9gorie");

    // The message language is looked up at the moment of refusal, so a switch takes effect at
    // once.
    f.texts.Apply(Language::English);
    EXPECT_FALSE(f.form2.Memo6.UserSetLines({"longer_than_9"}));
    EXPECT_EQ(f.fake.dialogs.Messages.back().Text, "A variable name has at most 9 characters");
}

// The 99th line is accepted and the 100th refused, with the body left as it was. The routine box
// is checked first because an unchecked routine has its body disabled.
TEST(ProjectDialog, RoutineBodiesHoldAtMost99Lines) {
    ConfigFixture f("ATmega16");
    f.form2.CheckBox15.SetChecked(true);
    Memo& body = f.form15.Memo2;
    std::vector<std::string> lines(99, "x++;");
    EXPECT_TRUE(body.UserSetLines(lines));
    lines.push_back("y++;");
    EXPECT_FALSE(body.UserSetLines(lines));
    EXPECT_EQ(body.Lines.Count(), 99u);
    EXPECT_EQ(f.fake.dialogs.Messages.back().Text, "Le texte d'une fonction ou d'une proc\xe9"
                                                   "dure a au plus 99 lignes");
    // A cleared routine takes no typing at all.
    f.form2.CheckBox15.SetChecked(false);
    EXPECT_FALSE(body.UserSetLines({"z"}));
}

} // namespace
} // namespace quorvel
