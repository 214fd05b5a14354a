#pragma once
// The condition editor.
#include "platform/form.h"

namespace quorvel {

class TForm4 : public Form {
  public:
    explicit TForm4(Services& services) : Form(services, "TForm4") {
        Border = BorderStyle::Dialog;
        Position = FormPosition::ScreenCenter;
    }
    // Rows of a Grafcet condition.
    RadioButton& RadioButton4 = Add<RadioButton>("RadioButton4", this); // steps
    ComboBox& ComboBox6 = Add<ComboBox>("ComboBox6", this);
    RadioButton& RadioButton2 = Add<RadioButton>("RadioButton2", this); // timer
    ComboBox& ComboBox2 = Add<ComboBox>("ComboBox2", this);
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
};

} // namespace quorvel
