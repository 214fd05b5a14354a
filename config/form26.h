#pragma once
// The robot-board configuration dialog of the VESTRA working mode.
#include "platform/form.h"

namespace quorvel {

class TForm26 : public Form {
  public:
    explicit TForm26(Services& services) : Form(services, "TForm26") {
        Border = BorderStyle::Dialog;
        Position = FormPosition::ScreenCenter;
    }
};

} // namespace quorvel
