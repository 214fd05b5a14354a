/*
 * Lays out the four statement rows and wires the two buttons to their closing handlers.
 */
#include "editor/form14.h"

namespace quorvel {

TForm14::TForm14(Services& services) : Form(services, "TForm14") {
    FrameDialog(*this, "Calcul", 377, 201);
    Label* labels[] = {&Label1, &Label2, &Label3, &Label4};
    std::array<Edit*, 4> edits = LineEdits();
    // Labels and edits are paired by index, so both arrays must keep the same order: i = 2 gives
    // "3" in the caption and a top of 80.
    for (std::size_t i = 0; i < edits.size(); ++i) {
        int top = 16 + static_cast<int>(i) * 32;
        labels[i]->Caption = "Ligne N\xb0" + std::to_string(i + 1);
        labels[i]->SetBounds(16, top + 3, 70, 16);
        edits[i]->SetBounds(96, top, 265, 21);
        edits[i]->MaxLength = 30;
    }
    PlaceOkCancel(BitBtn1, BitBtn2, 176, 160);
    BitBtn1.OnClick = [this] { BitBtn1Click(); };
    BitBtn2.OnClick = [this] { BitBtn2Click(); };
}

} // namespace quorvel
