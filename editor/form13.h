#pragma once
// The procedure dialog: a call of a procedure, or a delay in milliseconds
// or microseconds.
#include <string>

#include "document/language_table.h"
#include "editor/dialog_frame.h"
#include "platform/form.h"

namespace quorvel {

class TForm13 : public Form {
  public:
    TForm13(Services& services, const LanguageTable& texts);

    RadioButton& RadioButton1 = Add<RadioButton>("RadioButton1", this); // Sous Programme
    ComboBox& ComboBox1 = Add<ComboBox>("ComboBox1", this);
    RadioButton& RadioButton2 = Add<RadioButton>("RadioButton2", this); // Temporisation
    Label& Label1 = Add<Label>("Label1", this);
    SpinEdit& SpinEdit1 = Add<SpinEdit>("SpinEdit1", this);
    GroupBox& GroupBox1 = Add<GroupBox>("GroupBox1", this);
    RadioButton& RadioButton4 = Add<RadioButton>("RadioButton4", &GroupBox1); // ms
    RadioButton& RadioButton5 = Add<RadioButton>("RadioButton5", &GroupBox1); // us
    Button& BitBtn1 = Add<Button>("BitBtn1", this);
    Button& BitBtn2 = Add<Button>("BitBtn2", this);

    // What the symbol calls: the procedure, or "delay_ms(" / "delay_us("
    // with the duration and ")"; empty when neither choice is made.
    std::string CallText() const;

    void RadioButton1Click();
    void RadioButton2Click();
    void RadioButton4Click();
    void RadioButton5Click();
    void BitBtn1Click() { CloseWithResult(*this, 1); }
    void BitBtn2Click() { CloseWithResult(*this, 2); }

  private:
    const LanguageTable& texts_;
};

} // namespace quorvel
