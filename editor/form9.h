#pragma once
// The origin-step picker. It exists and its list is kept up to date, but no
// command shows it.
#include "editor/dialog_frame.h"
#include "platform/form.h"

namespace quorvel {

class TForm9 : public Form {
  public:
    explicit TForm9(Services& services) : Form(services, "TForm9") {
        FrameDialog(*this, "Origine (N\xb0 Etape)", 257, 97);
        ComboBox1.Editable = false;
        ComboBox1.SetBounds(48, 16, 161, 21);
        BitBtn1.Caption = "OK";
        BitBtn1.SetBounds(84, 56, 89, 29);
        BitBtn1.OnClick = [this] { CloseWithResult(*this, 1); };
    }

    ComboBox& ComboBox1 = Add<ComboBox>("ComboBox1", this);
    Button& BitBtn1 = Add<Button>("BitBtn1", this);
};

} // namespace quorvel
