#pragma once
// The debug-build choice: whether the generated program carries the debug
// link. The generators preset it and show it at every compile; the
// flowchart translator, the transfer and the monitoring commands read
// RadioButton1 afterwards.
#include "platform/form.h"

namespace quorvel {

class TForm22 : public Form {
  public:
    explicit TForm22(Services& services);

    RadioButton& RadioButton1 = Add<RadioButton>("RadioButton1", this); // with the link
    RadioButton& RadioButton2 = Add<RadioButton>("RadioButton2", this); // without it
    Button& BitBtn1 = Add<Button>("BitBtn1", this);                     // OK

    void BitBtn1Click();

    // The preset of a compile. When the chip or its peripherals refuse the
    // link, the choice with it is disabled and the one without it selected.
    // Otherwise the choice with it is enabled and the dialog selects either
    // "without" (startWithout) or what the user last confirmed while the
    // link was offered, so that a refusal on one project never sticks to
    // the next one.
    void Preset(bool linkRefused, bool startWithout);
    // Shows the dialog; true when it was closed with OK.
    bool Ask();
    bool WithDebugLink() const { return RadioButton1.Checked(); }

  private:
    bool lastChoiceWithLink_ = false;
};

} // namespace quorvel
