/*
 * Builds the about box in its constructor and opens a web address when one of its two links is
 * clicked. Texts, bounds and click handlers are set once, before the window is shown. Both link
 * handlers pass their full address to one shared helper, which hands it to the shell service,
 * while the OK button closes the form.
 */
#include "app/form11.h"

namespace quorvel {

TForm11::TForm11(Services& services) : Form(services, "TForm11") {
    Caption = "A propos de";
    ClientWidth = 388;
    ClientHeight = 424;
    Border = BorderStyle::Dialog;
    Position = FormPosition::ScreenCenter;
    Label10.Font.Bold = true;
    Label10.Font.Height = 19;
    Label10.SetBounds(74, 8, 250, 24);
    Label1.Caption = "Conception et programmation : l'auteur de QUORVEL";
    Label1.SetBounds(22, 72, 344, 16);
    // Accents are single-byte hex escapes. Such an escape also swallows following hex digits, so a
    // letter a to f right after one needs a split literal.
    Label2.Caption = "Initiation \xe0 la programmation des microcontr\xf4leurs";
    Label2.SetBounds(22, 96, 344, 16);
    Label11.Caption = "SITE INTERNET DE L'AUTEUR :";
    Label11.SetBounds(22, 154, 184, 16);
    Label5.Caption = "SITE INTERNET DE FERLINOR :";
    Label5.SetBounds(22, 186, 216, 16);
    Label12.Caption = std::string(kAuthorAddress).substr(8);
    Label12.SetBounds(208, 152, 174, 18);
    Label6.Caption = std::string(kMakerAddress).substr(8);
    Label6.SetBounds(240, 184, 144, 18);
    for (Label* link : {&Label12, &Label6}) {
        link->Font.Color = clBlue;
        link->Font.Underline = true;
        link->HandCursor = true;
    }
    // Parent of Label3 and Label4, whose right edge, 12 + 316 = 328, stays inside its width of
    // 337.
    GroupBox1.Caption = "Remerciement pour sa participation \xe0";
    GroupBox1.SetBounds(32, 296, 337, 81);
    Label3.Caption = "aux enseignants qui l'ont essay\xe9 les premiers";
    Label3.SetBounds(12, 24, 316, 16);
    Label4.Caption = "et \xe0 leurs \xe9l\xe8ves pour leurs remarques";
    Label4.SetBounds(12, 48, 316, 16);
    BitBtn1.Caption = "OK";
    BitBtn1.SetBounds(160, 384, 75, 25);
    BitBtn1.OnClick = [this] { BitBtn1Click(); };
    Label6.OnClick = [this] { Label6Click(); };
    Label12.OnClick = [this] { Label12Click(); };
}

void TForm11::Label6Click() {
    OpenAddress(kMakerAddress);
}

void TForm11::Label12Click() {
    OpenAddress(kAuthorAddress);
}

// The result is not examined: a link that cannot be opened does nothing.
void TForm11::OpenAddress(const std::string& address) {
    StartFailure failure;
    services().shell.OpenDocument(address, failure);
}

} // namespace quorvel
