#pragma once
// The jump-target dialog: the step a Grafcet jump leads to.
#include <string>

#include "document/language_table.h"
#include "editor/dialog_frame.h"
#include "platform/form.h"

namespace quorvel {

class TForm7 : public Form {
  public:
    TForm7(Services& services, const LanguageTable& texts);

    ComboBox& ComboBox1 = Add<ComboBox>("ComboBox1", this); // "X" + step number
    Button& BitBtn1 = Add<Button>("BitBtn1", this);
    Button& BitBtn2 = Add<Button>("BitBtn2", this);

    std::string Target() const { return ComboBox1.Text; }

    void BitBtn1Click();
    void BitBtn2Click() { CloseWithResult(*this, 2); }

  private:
    const LanguageTable& texts_;
};

} // namespace quorvel
