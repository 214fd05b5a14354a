/*
 * Lays out the action dialog once, in the constructor, and then keeps its four boxes in order by
 * polling. The timer starts with the form and calls Timer1Timer every 200 ms, so a box opens or
 * empties shortly after the one before it changes.
 */
#include "editor/form3.h"

namespace quorvel {

TForm3::TForm3(Services& services) : Form(services, "TForm3") {
    FrameDialog(*this,
                "Indiquer l'action souhait\xe9"
                "e (Une seule action par case)",
                433, 233);
    Label1.Caption = Caption;
    Label1.SetBounds(16, 8, 401, 16);
    Label* labels[] = {&Label2, &Label3, &Label4, &Label5};
    std::array<ComboBox*, 4> boxes = ActionBoxes();
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        // Rows are 32 apart: 40, 72, 104 and 136, with the procedure line following at 168.
        int top = 40 + static_cast<int>(i) * 32;
        labels[i]->Caption = "ACTION N\xb0" + std::to_string(i + 1) + ":";
        labels[i]->SetBounds(16, top + 3, 110, 16);
        boxes[i]->SetBounds(130, top, 153, 21);
        boxes[i]->UpperCase = true;
        boxes[i]->MaxLength = 10;
    }
    Label6.Caption = "PROCEDURE :";
    Label6.SetBounds(16, 171, 110, 16);
    Edit1.SetBounds(130, 168, 153, 21);
    PlaceOkCancel(BitBtn1, BitBtn2, 240, 198);
    BitBtn1.OnClick = [this] { BitBtn1Click(); };
    BitBtn2.OnClick = [this] { BitBtn2Click(); };
    Timer1.Interval = 200;
    Timer1.Enabled = true;
    Timer1.OnTimer = [this] { Timer1Timer(); };
}

// A box is open only when the one before it holds text, so the actions are
// filled from the first box without gaps.
void TForm3::Timer1Timer() {
    std::array<ComboBox*, 4> boxes = ActionBoxes();
    for (std::size_t i = 1; i < boxes.size(); ++i) {
        bool open = !boxes[i - 1]->Text.empty();
        boxes[i]->Enabled = open;
        // Going upward matters: emptying box 2 here lets the same pass close and empty boxes 3 and
        // 4.
        if (!open) boxes[i]->SetText("");
    }
}

} // namespace quorvel
