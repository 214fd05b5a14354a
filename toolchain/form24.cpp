/*
 * Sets up a fixed, centred window with a memo for the compiler's text and a default OK button that
 * gives modal result 1.
 */
#include "toolchain/form24.h"

namespace quorvel {

TForm24::TForm24(Services& services) : Form(services, "TForm24") {
    Caption = "Erreur compilation CC5X";
    Border = BorderStyle::Dialog;
    Position = FormPosition::ScreenCenter;
    ClientWidth = 600;
    ClientHeight = 410;
    Memo1.SetBounds(8, 8, 585, 353);
    Memo1.Lines.Assign({""});
    BitBtn1.Caption = "OK";
    BitBtn1.SetBounds(264, 368, 81, 33);
    BitBtn1.ModalResult = 1;
    BitBtn1.Default = true;
}

} // namespace quorvel
