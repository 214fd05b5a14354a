/*
 * Drives the condition dialog as a user would and checks the two texts it builds side by side: the
 * short form on display and the C form behind it. A scripted user is registered with the fake host
 * first, then ShowModal runs that script inside the modal loop. The script picks a row, fills its
 * boxes, validates the term with SpeedButton1 and joins the next one with SpeedButton2 (and) or
 * SpeedButton3 (or). BitBtn1 ends the showing with 1 unless it refuses, BitBtn2 ends it with 2.
 * The row timer needs the script to advance the host's clock.
 */
#include <gtest/gtest.h>

#include "editor/form4.h"
#include "platform/fake/fake_services.h"

namespace quorvel {
namespace {

class ConditionEditorTest : public ::testing::Test {
  protected:
    // Members are built before this body runs, so the dialog already exists when French is
    // applied. The expected messages and placeholder below are the French ones.
    ConditionEditorTest() { texts.Apply(Language::French); }

    // Shows the dialog with the user's actions; the result of the showing.
    int Show(std::function<void(TForm4&)> user) {
        fake.host.AnswerModal("TForm4", [user](Form& f) {
            user(static_cast<TForm4&>(f));
            // Zero leaves the outcome to the buttons the script clicked, so ShowModal still
            // returns their 1 or 2.
            return 0;
        });
        return dialog.ShowModal();
    }
    // The user picks a row and waits for the row timer.
    void Choose(RadioButton& row) {
        row.UserClick();
        // The click alone does not open the row's boxes; Timer1 does, at its 250 ms tick. Without
        // this wait, text typed into a box that is still disabled would be dropped.
        fake.host.Advance(250);
    }
    std::vector<std::string> Messages() const {
        std::vector<std::string> texts;
        for (const ShownMessage& m : fake.dialogs.Messages)
            texts.push_back(m.Text);
        return texts;
    }

    FakeServices fake;
    LanguageTable texts;
    // Must stay the last member: it is constructed from the two above and destroyed before them.
    TForm4 dialog{fake.services, texts};
};

// The C form grows as "((", then "(E1)", "&&", "(X3==0)" and the closing "))". The leading
// underscore negates the step, which in C becomes a comparison with 0.
TEST_F(ConditionEditorTest, InputAndNegatedStep) {
    int result = Show([&](TForm4& d) {
        Choose(d.RadioButton1);
        d.ComboBox1.UserSetText("E1");
        d.SpeedButton1.UserClick();
        d.SpeedButton2.UserClick();
        Choose(d.RadioButton4);
        d.ComboBox6.UserSetText("_X3");
        d.SpeedButton1.UserClick();
        d.BitBtn1.UserClick();
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(dialog.Result().Display, "E1._X3");
    EXPECT_EQ(dialog.Result().Code, "(((E1)&&(X3==0)))");
    EXPECT_TRUE(fake.dialogs.Messages.empty());
}

// An "or" closes the current group and opens another, so ")||(" goes between the terms. The logic
// value adds a bare 1 without brackets of its own, which gives "(1)" and not "((1))".
TEST_F(ConditionEditorTest, TimerOrLogicValue) {
    Show([&](TForm4& d) {
        Choose(d.RadioButton2);
        d.ComboBox2.UserSetText("TX2");
        d.ComboBox3.UserSelect(5); // ">="
        d.Edit2.UserSetText("50");
        d.SpeedButton1.UserClick();
        d.SpeedButton3.UserClick();
        Choose(d.RadioButton9);
        d.SpeedButton1.UserClick();
        d.BitBtn1.UserClick();
    });
    EXPECT_EQ(dialog.Edit1.Text, "TX2>=50+=1");
    EXPECT_EQ(dialog.Edit4.Text, "(((TX2>=50))||(1))");
}

TEST_F(ConditionEditorTest, OkWaitsForAValidatedTerm) {
    int result = Show([&](TForm4& d) {
        d.BitBtn1.UserClick(); // nothing yet
        EXPECT_TRUE(d.InModalLoop());
        d.ComboBox1.UserSetText("E1");
        d.SpeedButton1.UserClick();
        d.SpeedButton3.UserClick();
        d.BitBtn1.UserClick(); // an OU waits for its term
        EXPECT_TRUE(d.InModalLoop());
        EXPECT_EQ(d.Edit1.Text, "E1+"); // the condition so far is kept
        d.BitBtn2.UserClick();
    });
    EXPECT_EQ(result, 2);
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Erreur: Il faut valider votre saisie",
                                                    "Erreur: Il faut valider votre saisie"}));
    EXPECT_EQ(fake.dialogs.Messages[0].Icon, MsgIcon::Information);
}

// Validating an incomplete row appends nothing, yet it still closes SpeedButton1 and opens the two
// connectors. OK is then accepted, and the C form is just the opening "((" followed by the closing
// "))".
TEST_F(ConditionEditorTest, IncompleteRowStillAllowsOk) {
    Show([&](TForm4& d) {
        Choose(d.RadioButton3);
        d.ComboBox4.UserSelect(0);
        d.ComboBox5.UserSelect(3);
        d.SpeedButton1.UserClick(); // no value: nothing appended
        EXPECT_FALSE(d.SpeedButton1.Enabled);
        EXPECT_TRUE(d.SpeedButton2.Enabled && d.SpeedButton3.Enabled);
        d.BitBtn1.UserClick();
    });
    EXPECT_EQ(dialog.Edit1.Text, "");
    EXPECT_EQ(dialog.Edit4.Text, "(())");
}

TEST_F(ConditionEditorTest, EveryShowingStartsANewCondition) {
    Show([&](TForm4& d) {
        d.ComboBox1.UserSetText("E1");
        d.Edit7.Text = "12";
        d.SpeedButton1.UserClick();
        d.BitBtn1.UserClick();
    });
    // Set between the showings because validating a term empties this box; only a value placed
    // here can show that opening the dialog leaves it alone.
    dialog.Edit7.Text = "kept";
    Show([&](TForm4& d) {
        EXPECT_EQ(d.Edit1.Text, "");
        EXPECT_EQ(d.ConditionCode, "((");
        EXPECT_TRUE(d.SpeedButton1.Enabled);
        EXPECT_FALSE(d.SpeedButton2.Enabled);
        EXPECT_EQ(d.ComboBox1.Text, "Cliquez ici");
        EXPECT_EQ(d.ComboBox6.Text, "Cliquez ici");
        EXPECT_EQ(d.Edit7.Text, "kept");       // the function value survives a showing
        EXPECT_TRUE(d.RadioButton1.Checked()); // the row of the last use
        d.SpeedButton1.UserClick();            // the placeholder is taken as the term
        EXPECT_EQ(d.Edit1.Text, "Cliquez ici");
        EXPECT_EQ(d.Edit7.Text, ""); // emptied with the other values
        d.BitBtn2.UserClick();
    });
}

// Row 6 owns three boxes; the other eighteen, listed one by one, must be closed. A new box on the
// dialog has to be added to one of the two groups by hand.
TEST_F(ConditionEditorTest, TimerEnablesOnlyTheSelectedRow) {
    Show([&](TForm4& d) {
        Choose(d.RadioButton6);
        EXPECT_TRUE(d.ComboBox9.Enabled && d.ComboBox10.Enabled && d.Edit6.Enabled);
        for (Control* other : std::initializer_list<Control*>{
                 &d.ComboBox1, &d.ComboBox16, &d.ComboBox11, &d.ComboBox12, &d.Edit7, &d.ComboBox13,
                 &d.ComboBox14, &d.ComboBox15, &d.ComboBox2, &d.ComboBox3, &d.Edit2, &d.ComboBox4,
                 &d.ComboBox5, &d.Edit3, &d.ComboBox7, &d.ComboBox8, &d.Edit5, &d.ComboBox6})
            EXPECT_FALSE(other->Enabled) << other->Name();
        d.Edit2.UserSetText("5"); // a disabled box takes nothing
        EXPECT_EQ(d.Edit2.Text, "");
        d.BitBtn2.UserClick();
    });
}

TEST_F(ConditionEditorTest, RowTimerRunsUntilTheFirstDeactivationThenOnlyWhileShown) {
    EXPECT_TRUE(dialog.Timer1.Enabled);
    EXPECT_EQ(dialog.Timer1.Interval, 250);
    Show([&](TForm4& d) {
        EXPECT_TRUE(d.Timer1.Enabled);
        d.BitBtn2.UserClick();
    });
    EXPECT_FALSE(dialog.Timer1.Enabled);
}

// One term is 9 + 2 + 15 = 26 characters, 28 with its brackets. The first closed C form is 2 + 28
// + 2 = 32; the second would be 30 + 2 + 28 + 2 = 62. The display form would reach only 53, so it
// is the C form that causes the refusal.
TEST_F(ConditionEditorTest, TermThatWouldPassSixtyColumnsIsRefused) {
    Show([&](TForm4& d) {
        Choose(d.RadioButton8);
        d.ComboBox13.UserSetText("abcdefghi");
        d.ComboBox14.UserSetText("==");
        d.ComboBox15.UserSetText("123456789012345");
        d.SpeedButton1.UserClick(); // 26 + 4 = 30 characters of C: fits
        d.SpeedButton2.UserClick();
        d.ComboBox13.UserSetText("abcdefghi");
        d.ComboBox14.UserSetText("==");
        d.ComboBox15.UserSetText("123456789012345");
        d.SpeedButton1.UserClick(); // the closed C form would be 62: refused
        EXPECT_TRUE(d.SpeedButton1.Enabled);
        EXPECT_EQ(d.ComboBox13.Text, "abcdefghi"); // the user may shorten it
        d.BitBtn2.UserClick();
    });
    // ASSERT rather than EXPECT, since the next line indexes the first message and must not run on
    // an empty list.
    ASSERT_EQ(fake.dialogs.Messages.size(), 1u);
    EXPECT_NE(fake.dialogs.Messages[0].Text.find("60"), std::string::npos);
    EXPECT_EQ(dialog.Edit1.Text, "abcdefghi==123456789012345.");
}

TEST_F(ConditionEditorTest, StepAboveTheDebugTablesIsRefused) {
    Show([&](TForm4& d) {
        Choose(d.RadioButton4);
        d.ComboBox6.UserSetText("X97");
        d.SpeedButton1.UserClick();
        EXPECT_EQ(d.Edit1.Text, "");
        EXPECT_TRUE(d.SpeedButton1.Enabled);
        d.BitBtn2.UserClick();
    });
    ASSERT_EQ(fake.dialogs.Messages.size(), 1u);
    EXPECT_NE(fake.dialogs.Messages[0].Text.find("96"), std::string::npos);
}

// The order counts as well as the content: scripts pick an operator by its position from zero, and
// ">=" is number 5. The C form sits in a box the user cannot see.
TEST_F(ConditionEditorTest, OperatorBoxesOfferTheSixComparisons) {
    EXPECT_EQ(dialog.ComboBox12.Items(),
              (std::vector<std::string>{"!=", "<", "<=", "==", ">", ">="}));
    EXPECT_EQ(dialog.ComboBox4.Items().size(), 6u);
    EXPECT_TRUE(dialog.Edit1.ReadOnly);
    EXPECT_FALSE(dialog.Edit4.Visible);
    EXPECT_FALSE(dialog.Label1.Visible);
}

} // namespace
} // namespace quorvel
