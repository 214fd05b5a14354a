/*
 * Checks the sensor and motor dialogs of the robot board, first their rules as plain functions and
 * then the forms themselves. The rules work in both directions: a choice becomes the text of a
 * condition or action, and the text of an edited cell becomes the choice to preselect. In the form
 * tests the project dialog sets the kind of project and the sensor names, and the board dialog
 * sets the connected motor pairs. A scripted user then clicks inside the modal dialog, and the
 * result is read from the condition or action editor.
 */
#include <gtest/gtest.h>

#include "config/form2.h"
#include "config/form26.h"
#include "editor/form27.h"
#include "editor/form28.h"
#include "editor/form3.h"
#include "editor/form4.h"
#include "editor/robot_dialog_rules.h"
#include "platform/fake/fake_services.h"

namespace quorvel {
namespace {

// A flowchart piece holds what follows the four letters of the sensor name, so "INFR10=1" arrives
// as "10=1  ". A Grafcet piece holds what follows the opening parenthesis, cut to seven
// characters, so "(_INFR10)" arrives as "_INFR10" without its closing parenthesis and must still
// give slot 10. A leading underscore means not actuated. Slot 0, a double equals sign or an
// unknown name gives no preselection.
TEST(SensorTestRules, PreselectionFromTheEditedCell) {
    struct Case {
        std::string Piece;
        bool Grafcet;
        int Slot; // 0 for none
        bool Actuated;
    };
    const Case cases[] = {
        {"3=1   ", false, 3, true},   {"3=0   ", false, 3, false}, {"10=1  ", false, 10, true},
        {"10=0  ", false, 10, false}, {"1=1   ", false, 1, true},  {"0=1   ", false, 0, false},
        {"3==1  ", false, 0, false},  {"", false, 0, false},       {"INFR3) ", true, 3, true},
        {"_INFR3)", true, 3, false},  {"HALL10)", true, 10, true}, {"_INFR10", true, 10, false},
        {"MECA9) ", true, 9, true},   {"", true, 0, false},        {"LED)   ", true, 0, false},
    };
    for (const Case& c : cases) {
        auto test = PreselectedSensorTest(c.Piece, c.Grafcet);
        // The assertion ends the test on a mismatch, so the optional is read below only when it
        // holds a value.
        ASSERT_EQ(test.has_value(), c.Slot != 0) << c.Piece;
        if (!test) continue;
        EXPECT_EQ(test->Slot, c.Slot) << c.Piece;
        EXPECT_EQ(test->Actuated, c.Actuated) << c.Piece;
    }
}

// The flowchart shows a short text and keeps a separate comparison as code, while Grafcet uses one
// text for both.
TEST(SensorTestRules, ConditionPairOfEachKindOfProject) {
    auto flow = SensorConditionPair("INFR3", true, false);
    EXPECT_EQ(flow.Display, "INFR3=1");
    EXPECT_EQ(flow.Code, "(INFR3==1)");
    flow = SensorConditionPair("INFR3", false, false);
    EXPECT_EQ(flow.Display, "INFR3=0");
    EXPECT_EQ(flow.Code, "(INFR3==0)");
    auto grafcet = SensorConditionPair("INFR3", true, true);
    EXPECT_EQ(grafcet.Display, "(INFR3)");
    EXPECT_EQ(grafcet.Code, "(INFR3)");
    grafcet = SensorConditionPair("INFR3", false, true);
    EXPECT_EQ(grafcet.Display, "(_INFR3)");
    EXPECT_EQ(grafcet.Code, "(_INFR3)");
}

using S = MotorState;

// Pair p drives motors 2p - 1 and 2p, and the digits after MOTE are the motor and its output: pair
// 2 with its first motor in direction 2 gives MOTE32. Grafcet names only the outputs that are on
// and packs them into the first boxes. The flowchart gives each motor two fixed boxes with both
// levels, so a stop is written as two zeros and a motor not set leaves its two boxes empty.
TEST(MotorOutputRules, ActionTextsOfAChoice) {
    struct Case {
        MotorChoice Choice;
        bool Grafcet;
        std::array<std::string, 4> Boxes;
    };
    const Case cases[] = {
        {{2, S::Direction2, S::Direction1}, true, {"MOTE32", "MOTE41", "", ""}},
        {{2, S::Stop, S::Direction2}, true, {"MOTE42", "", "", ""}},
        {{1, S::Stop, S::Stop}, true, {"", "", "", ""}},
        {{1, S::NotSet, S::Direction1}, true, {"MOTE21", "", "", ""}},
        {{3, S::Stop, S::Direction1}, false, {"MOTE51=0", "MOTE52=0", "MOTE61=1", "MOTE62=0"}},
        {{1, S::Direction2, S::NotSet}, false, {"MOTE11=0", "MOTE12=1", "", ""}},
        {{1, S::NotSet, S::Direction2}, false, {"", "", "MOTE21=0", "MOTE22=1"}},
        {{0, S::Direction1, S::Direction1}, false, {"", "", "", ""}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MotorActionTexts(c.Choice, c.Grafcet), c.Boxes) << c.Choice.Pair;
}

// In Grafcet a motor that is not named counts as stopped, because a stop writes no text there. In
// a flowchart the stop has a text of its own, so empty boxes mean not set. Texts that name no
// motor give pair 0, but the two states can differ, as LED and SIRENE show.
TEST(MotorOutputRules, PreselectionFromTheEditedCell) {
    struct Case {
        std::array<std::string, 4> Actions;
        bool Grafcet;
        MotorChoice Expected;
    };
    const Case cases[] = {
        {{"MOTE31", "MOTE42", "", ""}, true, {2, S::Direction1, S::Direction2}},
        {{"MOTE42", "", "", ""}, true, {2, S::Stop, S::Direction2}},
        {{"MOTE51", "      ", "", ""}, true, {3, S::Direction1, S::Stop}},
        {{"", "", "", ""}, true, {0, S::Stop, S::Stop}},
        {{"LED", "", "", ""}, true, {0, S::Stop, S::Stop}},
        {{"SIRENE", "", "", ""}, true, {0, S::NotSet, S::NotSet}},
        {{"MOTE51=0 ", "MOTE52=0 ", "MOTE61=1 ", "MOTE62=0 "}, false, {3, S::Stop, S::Direction1}},
        {{"MOTE11=0", "MOTE12=1", "", ""}, false, {1, S::Direction2, S::NotSet}},
        {{"", "", "MOTE41=1", "MOTE42=0"}, false, {2, S::NotSet, S::Direction1}},
    };
    for (const Case& c : cases) {
        MotorChoice got = PreselectedMotors(c.Actions, c.Grafcet);
        EXPECT_EQ(got.Pair, c.Expected.Pair) << c.Actions[0];
        EXPECT_EQ(got.First, c.Expected.First) << c.Actions[0];
        EXPECT_EQ(got.Second, c.Expected.Second) << c.Actions[0];
    }
}

// The dialogs with the project dialog, the robot-board dialog and the
// dialogs they answer in.
class RobotDialogsTest : public ::testing::Test {
  protected:
    RobotDialogsTest() {
        texts.Apply(Language::French);
        board.Link(project);
        sensors.Link(project, board, condition);
        motors.Link(project, board, actions);
    }
    // The two buttons choose the kind of project that both dialogs read, so a test calls this
    // before showing one.
    void Kind(bool grafcet) {
        (grafcet ? project.RadioButton1 : project.RadioButton2).SetChecked(true);
    }
    // Registers the scripted user under the dialog's name, then opens the dialog, which runs the
    // script. The script returns 0, so the 1 or 2 that the tests expect comes from the button
    // clicked, BitBtn1 for OK and BitBtn2 for Cancel. Callers name the dialog type explicitly
    // because it cannot be deduced from a lambda.
    template <class Dialog> int Show(Dialog& dialog, std::function<void(Dialog&)> user) {
        fake.host.AnswerModal(dialog.Name(), [user](Form& f) {
            user(static_cast<Dialog&>(f));
            return 0;
        });
        return dialog.ShowModal();
    }
    // Item 1 marks the pair as connected. The change handler is called here directly, after the
    // index is set, so that it sees the new choice.
    void ConnectPair(int pair) {
        board.PairBox(pair).SetItemIndex(1);
        board.PairBoxChange(pair);
    }

    // The services come first because each form is constructed from them, and texts must precede
    // the condition editor for the same reason. Destruction runs the other way, so the forms go
    // before the services.
    FakeServices fake;
    LanguageTable texts;
    TForm2 project{fake.services};
    TForm3 actions{fake.services};
    TForm4 condition{fake.services, texts};
    TForm26 board{fake.services};
    TForm27 sensors{fake.services};
    TForm28 motors{fake.services};
};

TEST_F(RobotDialogsTest, SensorTestShowsConnectedSlotsOnlyAndAnswersInTheConditionEditor) {
    Kind(false);
    project.Row(3).Mnemonic->Text = "INFR3";
    project.RA4.Mnemonic->Text = "HALL5";
    // This caption is the piece of the edited cell that the dialog preselects from. Empty, it
    // leaves both buttons of the slot unchecked.
    condition.Label1.Caption = "";
    condition.Edit1.Text = "old";
    EXPECT_EQ(Show<TForm27>(sensors,
                            [](TForm27& d) {
                                EXPECT_EQ(d.Label3.Caption, "CAPTEUR INFRAROUGE");
                                EXPECT_EQ(d.Label5.Caption, "CAPTEUR A EFFET HALL");
                                EXPECT_EQ(d.Label1.Caption, "");
                                EXPECT_FALSE(d.RadioButton1.Visible || d.RadioButton2.Visible ||
                                             d.Image2.Visible);
                                EXPECT_TRUE(d.RadioButton5.Visible && d.Image4.Visible);
                                EXPECT_FALSE(d.RadioButton5.Checked() || d.RadioButton6.Checked());
                                // Slot n has the buttons 2n - 1 for actuated and 2n for not
                                // actuated, so button 6 is slot 3 not actuated.
                                d.RadioButton6.UserClick();
                                d.BitBtn1.UserClick();
                            }),
              1);
    EXPECT_EQ(condition.Edit1.Text, "INFR3=0");
    EXPECT_EQ(condition.Edit4.Text, "(INFR3==0)");

    // One group: choosing slot 5 clears slot 3.
    Kind(true);
    Show<TForm27>(sensors, [](TForm27& d) {
        d.RadioButton5.UserClick();
        d.RadioButton9.UserClick();
        EXPECT_FALSE(d.RadioButton5.Checked());
        d.BitBtn1.UserClick();
    });
    EXPECT_EQ(condition.Edit1.Text, "(HALL5)");
    EXPECT_EQ(condition.Edit4.Text, "(HALL5)");
}

TEST_F(RobotDialogsTest, SensorTestPreselectsTheEditedTestAndOkWithoutChoiceKeepsTheForms) {
    Kind(true);
    // The slot comes from the number in the name, not from the pin row: INFR10 on row 9 shows up
    // as slot 10, with buttons 19 and 20.
    project.Row(9).Mnemonic->Text = "INFR10";
    condition.Label1.Caption = "_INFR10";
    condition.Edit1.Text = "kept";
    condition.Edit4.Text = "(kept)";
    Show<TForm27>(sensors, [](TForm27& d) {
        EXPECT_TRUE(d.RadioButton20.Checked());
        EXPECT_FALSE(d.RadioButton19.Checked());
        // Clearing the preselected button leaves no choice at all, and OK must then write neither
        // text.
        d.RadioButton20.SetChecked(false);
        d.BitBtn1.UserClick();
    });
    EXPECT_EQ(condition.Edit1.Text, "kept");
    EXPECT_EQ(condition.Edit4.Text, "(kept)");
    Kind(false);
    condition.Label1.Caption = "10=1  ";
    EXPECT_EQ(Show<TForm27>(sensors,
                            [](TForm27& d) {
                                EXPECT_TRUE(d.RadioButton19.Checked());
                                // Button 19 is checked at this point, so only the cancel keeps its
                                // text out of the editor.
                                d.BitBtn2.UserClick();
                            }),
              2);
    EXPECT_EQ(condition.Edit1.Text, "kept");
}

TEST_F(RobotDialogsTest, MotorOutputShowsConnectedPairsAndFillsTheActionBoxes) {
    Kind(true);
    ConnectPair(2);
    actions.Edit1.Text = "proc";
    EXPECT_EQ(Show<TForm28>(motors,
                            [](TForm28& d) {
                                EXPECT_EQ(d.RadioButton2.Caption, "2 MOTEURS");
                                EXPECT_TRUE(d.RadioButton2.Visible && d.GroupBox4.Visible &&
                                            d.Image13.Visible);
                                EXPECT_FALSE(d.RadioButton1.Visible || d.GroupBox2.Visible ||
                                             d.GroupBox7.Visible || d.Image14.Visible);
                                EXPECT_EQ(d.RadioButton1.Caption, "");
                                EXPECT_EQ(d.RadioButton10.Caption, "Moteur3 (sens 1)");
                                // The escape \xea is the single byte of the accented e in Latin-1.
                                // It ends before the t only because t is not a hexadecimal digit.
                                EXPECT_EQ(d.RadioButton15.Caption, "Moteur4 (Arr\xeat)");
                                EXPECT_FALSE(d.RadioButton2.Checked());
                                // Each pair has six motion buttons from number 4 on: direction 1,
                                // direction 2 and stop for its first motor, then the same for its
                                // second. Pair 2 therefore has 10 to 15, and clicking 11 and 13
                                // gives MOTE32 and MOTE41.
                                d.RadioButton2.UserClick();
                                d.RadioButton11.UserClick();
                                d.RadioButton13.UserClick();
                                d.BitBtn1.UserClick();
                            }),
              1);
    EXPECT_EQ(actions.Actions(), (std::array<std::string, 4>{"MOTE32", "MOTE41", "", ""}));
    EXPECT_EQ(actions.Edit1.Text, "proc");

    // Re-opening the step selects what it drives.
    actions.ComboBox1.SetText("MOTE31");
    actions.ComboBox2.SetText("MOTE42");
    Show<TForm28>(motors, [](TForm28& d) {
        EXPECT_TRUE(d.RadioButton2.Checked());
        EXPECT_TRUE(d.RadioButton10.Checked() && d.RadioButton14.Checked());
        // Stopping motor 3 removes its text, so MOTE42 moves up from the second box to the first.
        d.RadioButton12.UserClick();
        d.BitBtn1.UserClick();
    });
    EXPECT_EQ(actions.Actions(), (std::array<std::string, 4>{"MOTE42", "", "", ""}));
}

TEST_F(RobotDialogsTest, MotorOutputOfAFlowchartWritesBothOutputsOfEachMotor) {
    Kind(false);
    ConnectPair(3);
    Show<TForm28>(motors, [](TForm28& d) {
        d.RadioButton3.UserClick();
        // Button 18 stops motor 5 and button 19 runs motor 6 in direction 1, which fills all four
        // boxes.
        d.RadioButton18.UserClick();
        d.RadioButton19.UserClick();
        d.BitBtn1.UserClick();
    });
    EXPECT_EQ(actions.Actions(),
              (std::array<std::string, 4>{"MOTE51=0", "MOTE52=0", "MOTE61=1", "MOTE62=0"}));
    // Cancel leaves the boxes.
    Show<TForm28>(motors, [](TForm28& d) {
        // The choice is read back from the four texts just written, so this also checks that
        // writing and preselecting agree.
        EXPECT_TRUE(d.RadioButton3.Checked() && d.RadioButton18.Checked() &&
                    d.RadioButton19.Checked());
        d.RadioButton16.UserClick();
        d.BitBtn2.UserClick();
    });
    EXPECT_EQ(actions.ComboBox1.Text, "MOTE51=0");
}

TEST_F(RobotDialogsTest, MotorButtonsFollowThePairWhileTheDialogIsUp) {
    Kind(true);
    ConnectPair(1);
    ConnectPair(2);
    EXPECT_FALSE(motors.Timer1.Enabled);
    Show<TForm28>(motors, [this](TForm28& d) {
        EXPECT_TRUE(d.Timer1.Enabled);
        d.RadioButton2.UserClick();
        // The buttons are checked only after the host's clock has moved on, since the timer has to
        // run for them to follow the chosen pair. It must be off again once the dialog closes.
        fake.host.Advance(200);
        EXPECT_TRUE(d.RadioButton10.Enabled && d.RadioButton15.Enabled);
        EXPECT_FALSE(d.RadioButton4.Enabled || d.RadioButton9.Enabled || d.RadioButton16.Enabled);
        d.BitBtn2.UserClick();
    });
    EXPECT_FALSE(motors.Timer1.Enabled);
}

// A cell naming a pair that is not connected preselects its hidden button;
// OK then gives no outputs of that pair.
TEST_F(RobotDialogsTest, AHiddenPairGivesNoOutputs) {
    Kind(true);
    actions.ComboBox1.SetText("MOTE51");
    Show<TForm28>(motors, [](TForm28& d) {
        EXPECT_FALSE(d.RadioButton3.Visible);
        d.BitBtn1.UserClick();
    });
    // OK also clears the MOTE51 that was in the first box, so the stale output does not survive.
    EXPECT_EQ(actions.Actions(), (std::array<std::string, 4>{"", "", "", ""}));
}

} // namespace
} // namespace quorvel
