#pragma once
// The interrupts and peripherals dialog.
#include "platform/form.h"

namespace quorvel {

class TForm5 : public Form {
  public:
    explicit TForm5(Services& services);

    CheckBox& CheckBox1 = Add<CheckBox>("CheckBox1", this); // Overflow Timer 0
    CheckBox& CheckBox2 = Add<CheckBox>("CheckBox2", this); // INT0
    CheckBox& CheckBox3 = Add<CheckBox>("CheckBox3", this); // INT1
    CheckBox& CheckBox4 = Add<CheckBox>("CheckBox4", this); // RS232
};

} // namespace quorvel
