#include "editor/form7.h"

#include "editor/element_messages.h"
#include "editor/step_limit.h"

namespace quorvel {

TForm7::TForm7(Services& services, const LanguageTable& texts)
    : Form(services, "TForm7"), texts_(texts) {
    FrameDialog(*this,
                "Destination (N\xb0"
                "ETAPE)",
                257, 97);
    ComboBox1.SetBounds(48, 16, 161, 21);
    PlaceOkCancel(BitBtn1, BitBtn2, 32, 56);
    BitBtn1.OnClick = [this] { BitBtn1Click(); };
    BitBtn2.OnClick = [this] { BitBtn2Click(); };
}

void TForm7::BitBtn1Click() {
    if (StepNumberAboveLimit(ComboBox1.Text, "X")) {
        services().dialogs.MessageBox(StepAboveLimitText(texts_.Current()), "QUORVEL",
                                      MsgIcon::Information, MsgButtons::Ok);
        return;
    }
    CloseWithResult(*this, 1);
}

} // namespace quorvel
