/*
 * Lets the user choose between a procedure and a delay, and turns that choice into the text of a
 * call. The two main radio buttons enable the controls of their own side and disable the other's,
 * while the unit buttons change the duration label. CallText reads the controls directly, so no
 * separate copy of the choice is kept.
 */
#include "editor/form13.h"

namespace quorvel {

TForm13::TForm13(Services& services, const LanguageTable& texts)
    : Form(services, "TForm13"), texts_(texts) {
    // The literal is split after \xe9 because the 'd' that follows is a hex digit and would join
    // the escape.
    FrameDialog(*this,
                "Proc\xe9"
                "dure",
                321, 185);
    RadioButton1.Caption = "Sous Programme";
    RadioButton1.SetBounds(16, 16, 126, 17);
    ComboBox1.SetBounds(144, 14, 161, 21);
    RadioButton2.Caption = "Temporisation";
    RadioButton2.SetBounds(16, 56, 126, 17);
    Label1.Caption = "Dur\xe9"
                     "e (ms)";
    Label1.SetBounds(144, 40, 90, 16);
    SpinEdit1.SetBounds(144, 56, 89, 22);
    SpinEdit1.MinValue = 0;
    SpinEdit1.MaxValue = 65000;
    SpinEdit1.Increment = 100;
    SpinEdit1.Value = 0;
    GroupBox1.SetBounds(240, 44, 65, 65);
    RadioButton4.Caption = "ms";
    RadioButton4.SetBounds(8, 16, 49, 17);
    RadioButton5.Caption = "\xb5s";
    RadioButton5.SetBounds(8, 40, 49, 17);
    PlaceOkCancel(BitBtn1, BitBtn2, 120, 144);

    RadioButton4.SetChecked(true);
    RadioButton1.SetChecked(true);
    // Called by hand because OnClick is attached below; without it the delay controls would start
    // enabled.
    RadioButton1Click();
    RadioButton1.OnClick = [this] { RadioButton1Click(); };
    RadioButton2.OnClick = [this] { RadioButton2Click(); };
    RadioButton4.OnClick = [this] { RadioButton4Click(); };
    RadioButton5.OnClick = [this] { RadioButton5Click(); };
    BitBtn1.OnClick = [this] { BitBtn1Click(); };
    BitBtn2.OnClick = [this] { BitBtn2Click(); };
}

void TForm13::RadioButton1Click() {
    SpinEdit1.Enabled = RadioButton4.Enabled = RadioButton5.Enabled = false;
    ComboBox1.Enabled = true;
}

void TForm13::RadioButton2Click() {
    // Going back to the procedure choice therefore starts with no name.
    ComboBox1.SetText("");
    ComboBox1.Enabled = false;
    SpinEdit1.Enabled = RadioButton4.Enabled = RadioButton5.Enabled = true;
}

void TForm13::RadioButton4Click() {
    Label1.Caption = texts_[CaptionDurationMs];
}
void TForm13::RadioButton5Click() {
    Label1.Caption = texts_[CaptionDurationUs];
}

// A value of 500 with the µs button checked gives "delay_us(500)"; otherwise the unit is
// milliseconds.
std::string TForm13::CallText() const {
    if (RadioButton1.Checked()) return ComboBox1.Text;
    if (!RadioButton2.Checked()) return {};
    std::string unit = RadioButton5.Checked() ? "delay_us(" : "delay_ms(";
    return unit + std::to_string(SpinEdit1.Value) + ")";
}

} // namespace quorvel
