#pragma once
// The about box.
#include "platform/form.h"

namespace quorvel {

class TForm11 : public Form {
  public:
    explicit TForm11(Services& services) : Form(services, "TForm11") {
        Caption = "A propos";
        Border = BorderStyle::Dialog;
        Position = FormPosition::ScreenCenter;
        Label10.Font.Bold = true;
        Label10.SetBounds(74, 8, 250, 24);
    }
    Label& Label10 = Add<Label>("Label10", this);
};

} // namespace quorvel
