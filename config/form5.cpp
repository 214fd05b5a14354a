#include "config/form5.h"

namespace quorvel {

TForm5::TForm5(Services& services) : Form(services, "TForm5") {
    Caption = "Interruptions - P\xe9riph\xe9riques";
    Border = BorderStyle::Dialog;
    Position = FormPosition::ScreenCenter;
    CheckBox1.Caption = "Overflow Timer 0";
    CheckBox2.Caption = "INT0 (PD2)";
    CheckBox3.Caption = "INT1 (PD3)";
    CheckBox4.Caption = "RS232";
}

} // namespace quorvel
