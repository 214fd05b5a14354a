#pragma once
// The action dialog: up to four actions of a Grafcet step or a flowchart
// read/write symbol, and the activation procedure of a Grafcet step.
#include <array>
#include <string>

#include "editor/dialog_frame.h"
#include "platform/form.h"

namespace quorvel {

class TForm3 : public Form {
  public:
    explicit TForm3(Services& services);

    Label& Label1 = Add<Label>("Label1", this);
    Label& Label2 = Add<Label>("Label2", this);
    ComboBox& ComboBox1 = Add<ComboBox>("ComboBox1", this);
    Label& Label3 = Add<Label>("Label3", this);
    ComboBox& ComboBox2 = Add<ComboBox>("ComboBox2", this);
    Label& Label4 = Add<Label>("Label4", this);
    ComboBox& ComboBox3 = Add<ComboBox>("ComboBox3", this);
    Label& Label5 = Add<Label>("Label5", this);
    ComboBox& ComboBox4 = Add<ComboBox>("ComboBox4", this);
    Label& Label6 = Add<Label>("Label6", this);
    Edit& Edit1 = Add<Edit>("Edit1", this); // the step's procedure
    Button& BitBtn1 = Add<Button>("BitBtn1", this);
    Button& BitBtn2 = Add<Button>("BitBtn2", this);
    // Runs for the whole life of the program, shown or not.
    Timer& Timer1 = Add<Timer>("Timer1", this);

    // The ActionPickList: the four boxes always hold the same items.
    std::array<ComboBox*, 4> ActionBoxes() {
        return {&ComboBox1, &ComboBox2, &ComboBox3, &ComboBox4};
    }
    std::array<std::string, 4> Actions() const {
        return {ComboBox1.Text, ComboBox2.Text, ComboBox3.Text, ComboBox4.Text};
    }

    void Timer1Timer();
    void BitBtn1Click() { CloseWithResult(*this, 1); }
    void BitBtn2Click() { CloseWithResult(*this, 2); }
};

} // namespace quorvel
