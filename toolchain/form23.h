#pragma once
// The I/O window: the ports of the board as labels and LEDs, and the
// monitored variables, written at every monitor tick whether the window
// is shown or not.
#include "platform/form.h"
#include "toolchain/live_display.h"

namespace quorvel {

class TForm23 : public Form {
  public:
    explicit TForm23(Services& services);

    // The window's own canvas, under its labels.
    Image& Surface = Add<Image>("Surface", this);
    Label& Label5 = Add<Label>("Label5", this);
    Label& Label1 = Add<Label>("Label1", this);
    Label& Label2 = Add<Label>("Label2", this);
    Label& Label3 = Add<Label>("Label3", this);
    Label& Label4 = Add<Label>("Label4", this);
    Label& Label7 = Add<Label>("Label7", this);
    Label& Label6 = Add<Label>("Label6", this);
    Button& BitBtn1 = Add<Button>("BitBtn1", this);

    void BitBtn1Click() { Close(); }
    void Show(const IoDisplay& display);
    void Activate() override { PaintSurfaceOnce(); }

  private:
    // The window's canvas is painted when it is first needed: most sessions
    // never connect to a board, and painting it would delay every start.
    void PaintSurfaceOnce();
    bool surfacePainted_ = false;
};

} // namespace quorvel
