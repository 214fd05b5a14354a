/*
 * Checks the loop values on OK and keeps the finished record in ForRecord. A failed check shows a
 * message and returns without closing, so the user can correct the input.
 */
#include "editor/form19.h"

#include "editor/element_messages.h"
#include "editor/for_record.h"

namespace quorvel {

TForm19::TForm19(Services& services, const LanguageTable& texts)
    : Form(services, "TForm19"), texts_(texts) {
    FrameDialog(*this, "Boucle (For...)", 305, 193);
    Label1.Caption = "TAPEZ LES VALEURS DE DEBUT ET DE FIN";
    Label1.SetBounds(16, 8, 273, 16);
    Label2.Caption = "VALEUR DE DEBUT :";
    Label2.SetBounds(16, 43, 130, 16);
    Label3.Caption = "VALEUR DE FIN :";
    Label3.SetBounds(16, 79, 130, 16);
    Label4.Caption = "VARIABLE :";
    Label4.SetBounds(16, 115, 130, 16);
    // The values are whole numbers that fit the 9 characters of their field.
    for (SpinEdit* value : {&SpinEdit1, &SpinEdit2}) {
        // The minus sign takes one of the nine characters, so negative values have one digit
        // fewer.
        value->MinValue = -99999999;
        value->MaxValue = 999999999;
    }
    SpinEdit1.SetBounds(152, 40, 121, 22);
    SpinEdit2.SetBounds(152, 76, 121, 22);
    ComboBox1.MaxLength = 9;
    ComboBox1.SetBounds(152, 112, 121, 21);
    PlaceOkCancel(BitBtn1, BitBtn2, 104, 152);
    BitBtn1.Default = true;
    BitBtn1.OnClick = [this] { BitBtn1Click(); };
    BitBtn2.OnClick = [this] { BitBtn2Click(); };
}

void TForm19::Refuse(const std::string& text) {
    services().dialogs.MessageBox(text, "QUORVEL", MsgIcon::Information, MsgButtons::Ok);
}

void TForm19::BitBtn1Click() {
    int a = SpinEdit1.Value, b = SpinEdit2.Value;
    const std::string& v = ComboBox1.Text;
    // The box still shows its prompt entry, so no variable was chosen.
    if (v == texts_[ItemClickHere]) return Refuse(texts_[MsgLoopNotConfigured]);
    // Equal values have no direction, and BuildForRecord would mark them as counting down.
    if (a == b) return Refuse(texts_[MsgValueError]);
    std::optional<std::string> record = BuildForRecord(a, b, v);
    if (!record) return Refuse(ForValueTooLongText(texts_.Current()));
    // Set after the last check, so a refused OK leaves the previous record as it was.
    ForRecord = *record;
    CloseWithResult(*this, 1);
}

} // namespace quorvel
