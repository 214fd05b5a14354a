/*
 * Lays out the debug-link choice and runs it as a modal dialog: Preset selects the starting
 * button, then Ask shows the form and tests the result that BitBtn1Click sets.
 */
#include "codegen/form22.h"

#include "editor/dialog_frame.h"

namespace quorvel {

TForm22::TForm22(Services& services) : Form(services, "TForm22") {
    FrameDialog(*this, "Compilation avec/sans Mise au point", 292, 119);
    RadioButton1.Caption = "Compilation avec \"Mise au point\"";
    RadioButton1.SetBounds(24, 16, 244, 17);
    RadioButton2.Caption = "Compilation sans \"Mise au point\"";
    RadioButton2.SetBounds(24, 44, 244, 17);
    RadioButton2.SetChecked(true);
    BitBtn1.Caption = "OK";
    BitBtn1.Default = true;
    BitBtn1.SetBounds(108, 78, 75, 25);
    BitBtn1.OnClick = [this] { BitBtn1Click(); };
}

void TForm22::BitBtn1Click() {
    BitBtn1.ModalResult = 1;
    // A refusal forces the other button, so that forced state must not replace the remembered
    // choice.
    if (RadioButton1.Enabled) lastChoiceWithLink_ = RadioButton1.Checked();
}

void TForm22::Preset(bool linkRefused, bool startWithout) {
    RadioButton1.Enabled = !linkRefused;
    if (linkRefused || startWithout)
        RadioButton2.SetChecked(true);
    else
        (lastChoiceWithLink_ ? RadioButton1 : RadioButton2).SetChecked(true);
}

bool TForm22::Ask() {
    // Clears the 1 left by an earlier OK, so closing without OK returns false.
    BitBtn1.ModalResult = 2;
    ShowModal();
    return BitBtn1.ModalResult == 1;
}

} // namespace quorvel
