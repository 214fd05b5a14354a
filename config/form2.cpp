#include "config/form2.h"

#include <string>

namespace quorvel {

TForm2::TForm2(Services& services) : Form(services, "TForm2") {
    Caption = "Configuration du Projet";
    ClientWidth = 853;
    ClientHeight = 700;
    Border = BorderStyle::Dialog;
    Position = FormPosition::ScreenCenter;

    RadioGroup2.Caption = "Choix microcontroleur";
    RadioGroup2.SetBounds(8, 8, 185, 57);
    ComboBox1.Editable = false;
    ComboBox1.SetBounds(16, 24, 153, 21);
    ComboBox2.Editable = false;
    ComboBox2.SetBounds(208, 32, 129, 21);
    ComboBox2.SetItems({"1.0000  MHz", "1.8432  MHz", "2.0000  MHz", "2.4576  MHz", "3.2768  MHz",
                        "3.6864  MHz", "4.0000  MHz", "4.6080  MHz", "4.9152  MHz", "6.0000  MHz",
                        "7.3728  MHz", "8.0000  MHz", "9.2160  MHz", "10.000 MHz", "11.059 MHz",
                        "12.000 MHz", "20.000 MHz"});
    ComboBox2.SetItemIndex(6);

    Panel42.SetBounds(352, 8, 137, 57);
    Label53.Caption = "Choix du langage";
    Label53.SetBounds(8, 2, 120, 16);
    RadioButton1.Caption = "GRAFCET";
    RadioButton1.SetBounds(8, 18, 120, 17);
    RadioButton2.Caption = "Algorigramme";
    RadioButton2.SetBounds(8, 36, 120, 17);
    RadioButton2.SetChecked(true);

    Panel41.SetBounds(496, 8, 137, 57);
    Label54.Caption = "Taille de la page";
    Label54.SetBounds(8, 2, 120, 16);
    RadioButton69.Caption = "10 x 80";
    RadioButton69.SetBounds(8, 18, 120, 17);
    RadioButton70.Caption = "20 x 40";
    RadioButton70.SetBounds(8, 36, 120, 17);
    RadioButton70.SetChecked(true);

    GroupBox1.Caption = "Configuration E/S";
    GroupBox1.SetBounds(8, 72, 837, 280);
    BuildPinTable();

    BitBtn1.Caption = "OK";
    BitBtn1.SetBounds(656, 660, 89, 29);
    BitBtn1.OnClick = [this] { BitBtn1Click(); };
    BitBtn2.Caption = "Annuler";
    BitBtn2.SetBounds(756, 660, 89, 29);
    BitBtn2.OnClick = [this] { BitBtn2Click(); };
    Timer1.Interval = 200;
}

void TForm2::BuildPinTable() {
    for (int k = 1; k <= 32; ++k) {
        int port = (k - 1) / 8, bit = (k - 1) % 8;
        PinRow& row = Pins[static_cast<std::size_t>(k)];
        row.Frame = &Add<Panel>("Panel" + std::to_string(k), &GroupBox1);
        row.Frame->SetBounds(8 + port * 207, 40 + bit * 28, 200, 26);
        std::string label = k == 1 ? "Label2" : k == 2 ? "Label1" : "Label" + std::to_string(k);
        row.Caption = &Add<Label>(label, row.Frame);
        row.Caption->SetBounds(4, 5, 32, 16);
        row.Input = &Add<RadioButton>("RadioButton" + std::to_string(2 * k + 1), row.Frame);
        row.Input->SetBounds(38, 5, 17, 17);
        row.Output = &Add<RadioButton>("RadioButton" + std::to_string(2 * k + 2), row.Frame);
        row.Output->SetBounds(60, 5, 17, 17);
        row.Output->SetChecked(true);
        row.Mnemonic = &Add<Edit>("Edit" + std::to_string(k), row.Frame);
        row.Mnemonic->SetBounds(82, 2, 80, 21);
        row.Mnemonic->MaxLength = 6;
        row.Mnemonic->UpperCase = true;
    }
    RA4.Frame = &Add<Panel>("Panel40", &GroupBox1);
    RA4.Frame->SetBounds(8, 264, 200, 26);
    RA4.Frame->Visible = false;
    RA4.Caption = &Add<Label>("Label46", RA4.Frame);
    RA4.Caption->Caption = "RA4";
    RA4.Caption->SetBounds(4, 5, 32, 16);
    RA4.Input = &Add<RadioButton>("RadioButton67", RA4.Frame);
    RA4.Input->SetBounds(38, 5, 17, 17);
    RA4.Output = &Add<RadioButton>("RadioButton68", RA4.Frame);
    RA4.Output->SetBounds(60, 5, 17, 17);
    RA4.Output->SetChecked(true);
    RA4.Mnemonic = &Add<Edit>("Edit40", RA4.Frame);
    RA4.Mnemonic->SetBounds(82, 2, 80, 21);
    RA4.Mnemonic->MaxLength = 6;
    RA4.Mnemonic->UpperCase = true;
}

void TForm2::BitBtn1Click() {
    if (RadioButton1.Checked()) ModeRequest = 11;
    if (RadioButton2.Checked()) ModeRequest = 12;
    ModalResult = 1;
    Close();
}

void TForm2::BitBtn2Click() {
    switch (ModeRequest) {
    case 1:
        RadioButton1.SetChecked(true);
        break;
    case 2:
        RadioButton2.SetChecked(true);
        break;
    case 0:
        RadioButton1.SetChecked(true);
        RadioButton2.SetChecked(false);
        break;
    default:
        break;
    }
    ModalResult = 2;
    Close();
}

} // namespace quorvel
