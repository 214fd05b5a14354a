/*
 * Lays out the directory dialog: two captioned edit fields above an OK button whose click just
 * closes the window.
 */
#include "document/form16.h"

namespace quorvel {

TForm16::TForm16(Services& services) : Form(services, "TForm16") {
    Caption = "R\xe9pertoire";
    ClientWidth = 468;
    ClientHeight = 168;
    Border = BorderStyle::Dialog;
    Position = FormPosition::ScreenCenter;
    // Shown until ApplyInterfaceTexts replaces it; in French it becomes CHEMIN ET NOM DU FICHIER
    // C.
    Label1.Caption = "REPERTOIRE DE TRAVAIL ET NOM DU FICHIER";
    Label1.SetBounds(24, 16, 417, 16);
    Edit1.SetBounds(24, 40, 417, 21);
    Label2.Caption = "REPERTOIRE DE L'APPLICATION CODE VISION";
    Label2.SetBounds(24, 72, 417, 16);
    Edit2.SetBounds(24, 96, 417, 21);
    BitBtn1.Caption = "OK";
    BitBtn1.SetBounds(184, 128, 97, 29);
    BitBtn1.OnClick = [this] { BitBtn1Click(); };
    Memo1.Visible = false;
}

} // namespace quorvel
