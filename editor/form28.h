/*
 * Gathers three output choices, their pictures and six groups of three direction buttons on one
 * form. PairControls exposes them as a Pair holding two Motor views, so that the handlers can work
 * on a pair by number instead of by control name. The base form's Activate and Deactivate calls
 * are passed on to FormActivate and FormClose, while the clicks and the timer have methods of
 * their own. Link must supply the three other forms before anything follows the pointers to them.
 */
#pragma once
// The motor output dialog of the VESTRA working mode: the directions of the
// two motors of one pair, left in the action dialog's four boxes.
#include <array>

#include "editor/robot_dialog_rules.h"
#include "platform/form.h"

namespace quorvel {

// Forward declarations are enough here, since this header uses these forms only through references
// and pointers.
class TForm2;
class TForm3;
class TForm26;

class TForm28 : public Form {
  public:
    // Needs only the services, so this form can be built before the forms that Link receives.
    explicit TForm28(Services& services);
    void Link(TForm2& project, TForm26& board, TForm3& actions);

    // "Sélectionner la sortie": one button per pair.
    GroupBox& GroupBox1 = Add<GroupBox>("GroupBox1", this);
    // Members are initialised in declaration order, so a group box has to be declared above the
    // buttons that take its address as their parent.
    RadioButton& RadioButton1 = Add<RadioButton>("RadioButton1", &GroupBox1);
    RadioButton& RadioButton2 = Add<RadioButton>("RadioButton2", &GroupBox1);
    RadioButton& RadioButton3 = Add<RadioButton>("RadioButton3", &GroupBox1);
    Image& Image12 = Add<Image>("Image12", this);
    Image& Image13 = Add<Image>("Image13", this);
    Image& Image14 = Add<Image>("Image14", this);
    // Each motor's group: direction 1, direction 2, stop.
    GroupBox& GroupBox2 = Add<GroupBox>("GroupBox2", this);
    RadioButton& RadioButton4 = Add<RadioButton>("RadioButton4", &GroupBox2);
    RadioButton& RadioButton5 = Add<RadioButton>("RadioButton5", &GroupBox2);
    RadioButton& RadioButton6 = Add<RadioButton>("RadioButton6", &GroupBox2);
    GroupBox& GroupBox3 = Add<GroupBox>("GroupBox3", this);
    RadioButton& RadioButton7 = Add<RadioButton>("RadioButton7", &GroupBox3);
    RadioButton& RadioButton8 = Add<RadioButton>("RadioButton8", &GroupBox3);
    RadioButton& RadioButton9 = Add<RadioButton>("RadioButton9", &GroupBox3);
    GroupBox& GroupBox4 = Add<GroupBox>("GroupBox4", this);
    RadioButton& RadioButton10 = Add<RadioButton>("RadioButton10", &GroupBox4);
    RadioButton& RadioButton11 = Add<RadioButton>("RadioButton11", &GroupBox4);
    RadioButton& RadioButton12 = Add<RadioButton>("RadioButton12", &GroupBox4);
    GroupBox& GroupBox5 = Add<GroupBox>("GroupBox5", this);
    RadioButton& RadioButton13 = Add<RadioButton>("RadioButton13", &GroupBox5);
    RadioButton& RadioButton14 = Add<RadioButton>("RadioButton14", &GroupBox5);
    RadioButton& RadioButton15 = Add<RadioButton>("RadioButton15", &GroupBox5);
    GroupBox& GroupBox6 = Add<GroupBox>("GroupBox6", this);
    RadioButton& RadioButton16 = Add<RadioButton>("RadioButton16", &GroupBox6);
    RadioButton& RadioButton17 = Add<RadioButton>("RadioButton17", &GroupBox6);
    RadioButton& RadioButton18 = Add<RadioButton>("RadioButton18", &GroupBox6);
    GroupBox& GroupBox7 = Add<GroupBox>("GroupBox7", this);
    RadioButton& RadioButton19 = Add<RadioButton>("RadioButton19", &GroupBox7);
    RadioButton& RadioButton20 = Add<RadioButton>("RadioButton20", &GroupBox7);
    RadioButton& RadioButton21 = Add<RadioButton>("RadioButton21", &GroupBox7);

    Button& BitBtn1 = Add<Button>("BitBtn1", this); // OK
    Button& BitBtn2 = Add<Button>("BitBtn2", this); // Cancel
    // Runs only while the dialog is up.
    Timer& Timer1 = Add<Timer>("Timer1", this);

    // A view of one motor's controls. It owns nothing, and the order of States carries meaning:
    // index 0 is direction 1, index 2 is stop.
    struct Motor {
        GroupBox* Group;
        std::array<RadioButton*, 3> States; // direction 1, direction 2, stop
    };
    // Ties a choice button to its picture and to both motors, again by plain pointers to controls
    // of this form.
    struct Pair {
        RadioButton* Choice;
        Image* Picture;
        std::array<Motor, 2> Motors;
    };
    // Pair 1 to 3.
    Pair PairControls(int pair);

    void Activate() override { FormActivate(); }
    void Deactivate() override { FormClose(); }
    void FormActivate();
    void FormClose();
    void Timer1Timer();
    void BitBtn1Click();
    void BitBtn2Click();

  private:
    void LayOut();
    bool Grafcet() const;
    // Static because the state is read from the given controls alone, whichever pair they belong
    // to.
    static MotorState StateOf(const Motor& motor);

    // Null from construction on; these pointers do not own the forms, which must outlive their use
    // here.
    TForm2* project_ = nullptr;
    TForm26* board_ = nullptr;
    TForm3* actions_ = nullptr;
};

} // namespace quorvel
