#pragma once
// The condition editor: builds a receptivity or test term by term, in its
// display form (Edit1) and its C form (Edit4, from ConditionCode).
#include <array>
#include <string>

#include "document/language_table.h"
#include "editor/condition_pair.h"
#include "editor/dialog_frame.h"
#include "platform/form.h"

namespace quorvel {

// The finished condition the caller writes into the cell after OK.
struct ConditionResult {
    std::string Display;
    std::string Code;
};

class TForm4 : public Form {
  public:
    TForm4(Services& services, const LanguageTable& texts);

    Label& Label2 = Add<Label>("Label2", this);
    Edit& Edit1 = Add<Edit>("Edit1", this);     // display form, read-only
    Edit& Edit4 = Add<Edit>("Edit4", this);     // C form, hidden
    Label& Label1 = Add<Label>("Label1", this); // hand-over to the sensor test dialog

    // Rows of both kinds.
    RadioButton& RadioButton1 = Add<RadioButton>("RadioButton1", this); // inputs
    ComboBox& ComboBox1 = Add<ComboBox>("ComboBox1", this);
    RadioButton& RadioButton7 = Add<RadioButton>("RadioButton7", this); // functions
    ComboBox& ComboBox11 = Add<ComboBox>("ComboBox11", this);
    ComboBox& ComboBox12 = Add<ComboBox>("ComboBox12", this);
    Edit& Edit7 = Add<Edit>("Edit7", this);
    RadioButton& RadioButton6 = Add<RadioButton>("RadioButton6", this); // analogue value
    ComboBox& ComboBox9 = Add<ComboBox>("ComboBox9", this);
    ComboBox& ComboBox10 = Add<ComboBox>("ComboBox10", this);
    Edit& Edit6 = Add<Edit>("Edit6", this);
    RadioButton& RadioButton9 = Add<RadioButton>("RadioButton9", this); // logic value
    // Rows of a Grafcet condition.
    RadioButton& RadioButton4 = Add<RadioButton>("RadioButton4", this); // steps
    ComboBox& ComboBox6 = Add<ComboBox>("ComboBox6", this);
    RadioButton& RadioButton2 = Add<RadioButton>("RadioButton2", this); // timer
    ComboBox& ComboBox2 = Add<ComboBox>("ComboBox2", this);
    ComboBox& TimerPickList = ComboBox2;
    ComboBox& ComboBox3 = Add<ComboBox>("ComboBox3", this);
    Edit& Edit2 = Add<Edit>("Edit2", this);
    RadioButton& RadioButton3 = Add<RadioButton>("RadioButton3", this); // counter
    ComboBox& ComboBox4 = Add<ComboBox>("ComboBox4", this);
    ComboBox& ComboBox5 = Add<ComboBox>("ComboBox5", this);
    Edit& Edit3 = Add<Edit>("Edit3", this);
    RadioButton& RadioButton5 = Add<RadioButton>("RadioButton5", this); // fast counter
    ComboBox& ComboBox7 = Add<ComboBox>("ComboBox7", this);
    ComboBox& ComboBox8 = Add<ComboBox>("ComboBox8", this);
    Edit& Edit5 = Add<Edit>("Edit5", this);
    // Rows of a flowchart test.
    RadioButton& RadioButton8 = Add<RadioButton>("RadioButton8", this); // variables
    ComboBox& ComboBox13 = Add<ComboBox>("ComboBox13", this);
    ComboBox& ComboBox14 = Add<ComboBox>("ComboBox14", this);
    ComboBox& ComboBox15 = Add<ComboBox>("ComboBox15", this);
    RadioButton& RadioButton10 = Add<RadioButton>("RadioButton10", this); // outputs
    ComboBox& ComboBox16 = Add<ComboBox>("ComboBox16", this);

    SpeedButton& SpeedButton1 = Add<SpeedButton>("SpeedButton1", this); // Validation
    SpeedButton& SpeedButton2 = Add<SpeedButton>("SpeedButton2", this); // ET
    SpeedButton& SpeedButton3 = Add<SpeedButton>("SpeedButton3", this); // OU
    Button& BitBtn1 = Add<Button>("BitBtn1", this);
    Button& BitBtn2 = Add<Button>("BitBtn2", this);
    Timer& Timer1 = Add<Timer>("Timer1", this);

    // The C form built so far, still open.
    std::string ConditionCode;

    // Shows the dialog; a new condition starts at every showing.
    void Activate() override { FormActivate(); }
    void Deactivate() override { FormDeactivate(); }

    void FormCreate();
    void FormActivate();
    void FormDeactivate();
    void Timer1Timer();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void BitBtn1Click();
    void BitBtn2Click() { CloseWithResult(*this, 2); }

    ConditionResult Result() const { return {Edit1.Text, Edit4.Text}; }

  private:
    struct Row {
        ConditionRow Kind;
        RadioButton* Choice;
        ComboBox* Name;
        ComboBox* Operator;
        Control* Value;
    };
    void LayOut();
    const Row* SelectedRow() const;
    ConditionTerm TermOf(const Row& row) const;
    void ResetRows();
    void ExpectTerm(bool expecting);
    void Refuse(const std::string& text);
    // Takes the forms of the pair into the controls when they fit.
    bool Take(const ConditionPair& pair);

    const LanguageTable& texts_;
    std::array<Row, 10> rows_;
};

} // namespace quorvel
