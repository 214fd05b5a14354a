/*
 * Runs the smaller element dialogs through scripted users and checks what they hand back: action
 * names, a loop record, a call text, a jump target or plain lines. Modal ones go through Show,
 * which registers the script under the dialog's name and then opens it; others are driven without
 * being shown. A refusal leaves the modal loop running, so one script can try a bad input, correct
 * it and confirm. Boxes that depend on a timer change only after the fake clock is advanced.
 */
#include <gtest/gtest.h>

#include "editor/form13.h"
#include "editor/form14.h"
#include "editor/form17.h"
#include "editor/form19.h"
#include "editor/form3.h"
#include "editor/form7.h"
#include "editor/form9.h"
#include "platform/fake/fake_services.h"

namespace quorvel {
namespace {

class ElementDialogsTest : public ::testing::Test {
  protected:
    ElementDialogsTest() { texts.Apply(Language::French); }

    // Callers name the dialog type explicitly because it cannot be deduced from a lambda passed as
    // a std::function. The same type makes the cast valid, as the script is registered under that
    // dialog's own name.
    template <class Dialog> int Show(Dialog& dialog, std::function<void(Dialog&)> user) {
        fake.host.AnswerModal(dialog.Name(), [user](Form& f) {
            user(static_cast<Dialog&>(f));
            return 0;
        });
        return dialog.ShowModal();
    }
    // Empty when no message has been shown, so a missing message fails a comparison instead of
    // reading past the list.
    std::string LastMessage() const {
        return fake.dialogs.Messages.empty() ? "" : fake.dialogs.Messages.back().Text;
    }

    FakeServices fake;
    LanguageTable texts;
};

// A box opens at a 200 ms tick once the one before it holds text, so the clock must be advanced
// between two entries. "moteur_gauche" has 13 characters and loses its last three.
TEST_F(ElementDialogsTest, ActionBoxesFillFromTheFirstWithoutGaps) {
    TForm3 dialog(fake.services);
    fake.host.Advance(200);
    EXPECT_FALSE(dialog.ComboBox2.Enabled);
    dialog.ComboBox3.UserSetText("X"); // closed while box 2 is empty
    EXPECT_EQ(dialog.ComboBox3.Text, "");
    dialog.ComboBox1.UserSetText("moteur_gauche");
    EXPECT_EQ(dialog.ComboBox1.Text, "MOTEUR_GAU"); // capitals, 10 characters
    fake.host.Advance(200);
    dialog.ComboBox2.UserSetText("b");
    fake.host.Advance(200);
    dialog.ComboBox3.UserSetText("c");
    fake.host.Advance(200);
    dialog.ComboBox4.UserSetText("d");
    EXPECT_EQ(dialog.Actions(), (std::array<std::string, 4>{"MOTEUR_GAU", "B", "C", "D"}));
    dialog.ComboBox1.UserSetText("");
    fake.host.Advance(200); // one tick empties and closes every box after it
    EXPECT_EQ(dialog.Actions(), (std::array<std::string, 4>{"", "", "", ""}));
    EXPECT_FALSE(dialog.ComboBox4.Enabled);
}

TEST_F(ElementDialogsTest, ActionTimerRunsWhileAnotherDialogIsUp) {
    TForm3 dialog(fake.services);
    TForm14 other(fake.services);
    // Assigned from code, since a user's text would be refused while this box is closed. Box 1 is
    // empty, so the next tick must clear it.
    dialog.ComboBox2.Text = "B";
    Show<TForm14>(other, [&](TForm14& d) {
        fake.host.Advance(200);
        d.BitBtn2.UserClick();
    });
    EXPECT_EQ(dialog.ComboBox2.Text, "");
}

// Two refusals, then success, in one showing. With the placeholder still in place and both values
// 1, the message about the missing configuration comes first; once the variable is named, the
// equal values are refused.
TEST_F(ElementDialogsTest, ForLoopBuildsItsRecordOrRefuses) {
    TForm19 dialog(fake.services, texts);
    int result = Show<TForm19>(dialog, [&](TForm19& d) {
        d.SpinEdit1.UserSetValue(1);
        d.SpinEdit2.UserSetValue(1);
        d.ComboBox1.SetText("Cliquez ici");
        d.BitBtn1.UserClick();
        // The literal is split because a hex escape swallows every hex digit after it, and the "e"
        // that follows would become part of the character code.
        EXPECT_EQ(LastMessage(), "Configuration de la boucle non effectu\xe9"
                                 "e");
        d.ComboBox1.UserSetText("i");
        d.BitBtn1.UserClick();
        EXPECT_EQ(LastMessage(), "Erreur valeur");
        EXPECT_TRUE(d.InModalLoop());
        d.SpinEdit2.UserSetValue(10);
        d.BitBtn1.UserClick();
    });
    EXPECT_EQ(result, 1);
    // Fields start at offsets 9, 19, 29 and 39, ten columns apart: up to nine characters and a
    // blank.
    EXPECT_EQ(dialog.ForRecord.substr(0, 40), "For3     1         10        i         +");
    EXPECT_EQ(dialog.ForRecord.size(), 78u);
}

// A minus sign takes one of the nine characters, so the lowest value is -99999999, with eight
// digits.
TEST_F(ElementDialogsTest, ForLoopValuesKeepToTheirNineCharacters) {
    TForm19 dialog(fake.services, texts);
    dialog.SpinEdit1.UserSetValue(-2000000000);
    EXPECT_EQ(dialog.SpinEdit1.Value, -99999999);
    dialog.ComboBox1.UserSetText("abcdefghijk");
    EXPECT_EQ(dialog.ComboBox1.Text, "abcdefghi");
    dialog.ForRecord = "old";
    Show<TForm19>(dialog, [&](TForm19& d) {
        // Direct assignment bypasses the limit applied to user input, so a value of ten digits
        // reaches the OK button. Its own check must refuse it and leave the old record alone.
        d.SpinEdit2.Value = 1234567890; // preset from code past the field
        d.BitBtn1.UserClick();
        EXPECT_TRUE(d.InModalLoop());
        d.BitBtn2.UserClick();
    });
    EXPECT_NE(LastMessage().find("9 caract\xe8res"), std::string::npos);
    EXPECT_EQ(dialog.ForRecord, "old");
}

TEST_F(ElementDialogsTest, ProcedureOrDelay) {
    TForm13 dialog(fake.services, texts);
    EXPECT_EQ(dialog.Label1.Caption, "Dur\xe9"
                                     "e (ms)");
    EXPECT_FALSE(dialog.SpinEdit1.Enabled);
    dialog.ComboBox1.UserSetText("init");
    EXPECT_EQ(dialog.CallText(), "init");
    // Switching to the delay empties and closes the procedure box. Going back later closes the
    // delay controls but keeps the number.
    dialog.RadioButton2.UserClick();
    EXPECT_EQ(dialog.ComboBox1.Text, "");
    EXPECT_FALSE(dialog.ComboBox1.Enabled);
    dialog.SpinEdit1.UserSetValue(70000);
    EXPECT_EQ(dialog.SpinEdit1.Value, 65000);
    dialog.RadioButton5.UserClick();
    EXPECT_EQ(dialog.Label1.Caption, "Dur\xe9"
                                     "e (\xb5s)");
    EXPECT_EQ(dialog.CallText(), "delay_us(65000)");
    dialog.RadioButton4.UserClick();
    EXPECT_EQ(dialog.Label1.Caption, "Dur\xe9"
                                     "e (ms)");
    dialog.RadioButton1.UserClick();
    EXPECT_FALSE(dialog.SpinEdit1.Enabled || dialog.RadioButton4.Enabled);
    EXPECT_EQ(dialog.SpinEdit1.Value, 65000);
    // RadioButton4 was the last unit chosen, so checking RadioButton5 from code is a real change,
    // and the caption is then taken from the new language.
    texts.Apply(Language::English);
    dialog.RadioButton5.SetChecked(true);
    EXPECT_EQ(dialog.Label1.Caption, "Duration (\xb5s)");
}

TEST_F(ElementDialogsTest, JumpTargetRefusesAStepPastTheDebugTables) {
    TForm7 dialog(fake.services, texts);
    int result = Show<TForm7>(dialog, [&](TForm7& d) {
        d.ComboBox1.UserSetText("X97");
        d.BitBtn1.UserClick();
        EXPECT_TRUE(d.InModalLoop());
        d.ComboBox1.UserSetText("X12");
        d.BitBtn1.UserClick();
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(dialog.Target(), "X12");
    EXPECT_EQ(fake.dialogs.Messages.size(), 1u);
}

// The dialog asks for a step number: one typed alone becomes the "X" name
// the list offers, and is held to the same limit.
TEST_F(ElementDialogsTest, JumpTargetTakesABareStepNumberAsThatStep) {
    // Blanks around a bare number are dropped before the "X" is added. "1A" is not a number and
    // stays as typed; an empty target is accepted.
    const struct {
        const char* typed;
        const char* target;
    } cases[] = {{"1", "X1"}, {" 12 ", "X12"}, {"X2", "X2"}, {"", ""}, {"1A", "1A"}};
    for (const auto& c : cases) {
        TForm7 dialog(fake.services, texts);
        EXPECT_EQ(Show<TForm7>(dialog,
                               [&](TForm7& d) {
                                   d.ComboBox1.UserSetText(c.typed);
                                   d.BitBtn1.UserClick();
                               }),
                  1)
            << c.typed;
        EXPECT_EQ(dialog.Target(), c.target) << c.typed;
    }
    // 97 becomes X97, one above the limit of 96. The single message also proves that the five
    // accepted inputs above raised none, because they share the same fake services.
    TForm7 dialog(fake.services, texts);
    Show<TForm7>(dialog, [&](TForm7& d) {
        d.ComboBox1.UserSetText("97");
        d.BitBtn1.UserClick();
        EXPECT_TRUE(d.InModalLoop());
        d.BitBtn2.UserClick();
    });
    EXPECT_EQ(fake.dialogs.Messages.size(), 1u);
}

TEST_F(ElementDialogsTest, SimpleDialogsReturnTheirResult) {
    TForm14 calculation(fake.services);
    EXPECT_EQ(Show<TForm14>(calculation,
                            [](TForm14& d) {
                                d.Edit1.UserSetText("a=b+c;" + std::string(40, ' '));
                                d.BitBtn1.UserClick();
                            }),
              1);
    // 6 + 40 = 46 characters were typed; the line is cut to 30.
    EXPECT_EQ(calculation.Lines()[0].size(), 30u);
    TForm17 text(fake.services);
    EXPECT_EQ(Show<TForm17>(text, [](TForm17& d) { d.BitBtn2.UserClick(); }), 2);
    EXPECT_EQ(Show<TForm17>(text,
                            [](TForm17& d) {
                                d.Memo1.Lines.Append("bonjour");
                                d.BitBtn1.UserClick();
                            }),
              1);
    EXPECT_EQ(text.TextLine(0), "bonjour");
    // Asking for a line the memo does not have gives an empty text.
    EXPECT_EQ(text.TextLine(5), "");
    TForm9 origin(fake.services);
    EXPECT_FALSE(origin.ComboBox1.Editable);
    EXPECT_EQ(Show<TForm9>(origin, [](TForm9& d) { d.BitBtn1.UserClick(); }), 1);
}

} // namespace
} // namespace quorvel
