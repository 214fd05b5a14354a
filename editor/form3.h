#pragma once
// The action dialog.
#include "platform/form.h"

namespace quorvel {

class TForm3 : public Form {
  public:
    explicit TForm3(Services& services) : Form(services, "TForm3") {
        Border = BorderStyle::Dialog;
        Position = FormPosition::ScreenCenter;
        Label6.Caption = "PROCEDURE :";
    }
    Label& Label6 = Add<Label>("Label6", this);
    Edit& Edit1 = Add<Edit>("Edit1", this);
};

} // namespace quorvel
