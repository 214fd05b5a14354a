#pragma once
// The for-loop dialog: start value, end value and loop variable, built into
// the record of the For3 cell.
#include <string>

#include "document/language_table.h"
#include "editor/dialog_frame.h"
#include "platform/form.h"

namespace quorvel {

class TForm19 : public Form {
  public:
    TForm19(Services& services, const LanguageTable& texts);

    Label& Label1 = Add<Label>("Label1", this);
    Label& Label2 = Add<Label>("Label2", this);
    SpinEdit& SpinEdit1 = Add<SpinEdit>("SpinEdit1", this); // start value
    Label& Label3 = Add<Label>("Label3", this);
    SpinEdit& SpinEdit2 = Add<SpinEdit>("SpinEdit2", this); // end value
    Label& Label4 = Add<Label>("Label4", this);
    ComboBox& ComboBox1 = Add<ComboBox>("ComboBox1", this); // loop variable
    Button& BitBtn1 = Add<Button>("BitBtn1", this);
    Button& BitBtn2 = Add<Button>("BitBtn2", this);

    // The last record built; kept until the next OK.
    std::string ForRecord;

    void BitBtn1Click();
    void BitBtn2Click() { CloseWithResult(*this, 2); }

  private:
    void Refuse(const std::string& text);
    const LanguageTable& texts_;
};

} // namespace quorvel
