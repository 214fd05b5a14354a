#include "editor/form7.h"

#include <algorithm>

#include "document/columns.h"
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

// A step number typed alone names that step the way the listed targets do,
// so that the compiled jump sets the step's variable.
void TForm7::BitBtn1Click() {
    const std::string typed(TrimBlanks(ComboBox1.Text));
    if (!typed.empty() && std::all_of(typed.begin(), typed.end(),
                                      [](unsigned char ch) { return ch >= '0' && ch <= '9'; }))
        ComboBox1.SetText("X" + typed);
    if (StepNumberAboveLimit(ComboBox1.Text, "X")) {
        services().dialogs.MessageBox(StepAboveLimitText(texts_.Current()), "QUORVEL",
                                      MsgIcon::Information, MsgButtons::Ok);
        return;
    }
    CloseWithResult(*this, 1);
}

} // namespace quorvel
