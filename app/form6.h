#pragma once
// The printing notice, shown without blocking while the pages of a page
// picture are printed.
#include "editor/dialog_frame.h"
#include "platform/form.h"

namespace quorvel {

class TForm6 : public Form {
  public:
    explicit TForm6(Services& services) : Form(services, "TForm6") {
        FrameDialog(*this, "Impression en cours", 232, 67);
        Border = BorderStyle::Single;
        Label1.Caption = "Impression en cours";
        Label1.SetBounds(64, 24, 130, 16);
    }

    Label& Label1 = Add<Label>("Label1", this);
};

} // namespace quorvel
