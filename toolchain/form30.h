#pragma once
// The robot-board picture of the VESTRA mode while debugging: LEDs over and
// below the picture show the board's pins.
#include "platform/form.h"
#include "toolchain/live_display.h"

namespace quorvel {

class TForm30 : public Form {
  public:
    explicit TForm30(Services& services);

    // The window's own canvas, under the picture.
    Image& Surface = Add<Image>("Surface", this);
    Image& Image1 = Add<Image>("Image1", this);
    Button& BitBtn1 = Add<Button>("BitBtn1", this);

    void BitBtn1Click() { Close(); }
    // Draws the LEDs in the window's coordinates: those over the picture on
    // the picture, the others on the window.
    void Show(const std::vector<DisplayLed>& leds);
    void Activate() override { PaintOnce(); }

  private:
    // The window and its picture are painted when they are first needed:
    // only the VESTRA mode's debugging uses them, and painting them would
    // delay every start.
    void PaintOnce();
    bool painted_ = false;
};

} // namespace quorvel
