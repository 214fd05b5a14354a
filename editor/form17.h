#pragma once
// The text dialog: free text for a flowchart text symbol.
#include <string>

#include "platform/form.h"

namespace quorvel {

class TForm17 : public Form {
  public:
    explicit TForm17(Services& services) : Form(services, "TForm17") {
        FrameDialog(*this, "Texte", 273, 201);
        Memo1.SetBounds(8, 8, 257, 145);
        PlaceOkCancel(BitBtn1, BitBtn2, 72, 164);
        BitBtn1.ModalResult = 1;
        BitBtn2.ModalResult = 2;
    }

    Memo& Memo1 = Add<Memo>("Memo1", this);
    Button& BitBtn1 = Add<Button>("BitBtn1", this);
    Button& BitBtn2 = Add<Button>("BitBtn2", this);

    // Line i of the text (0 first), empty past the end.
    const std::string& TextLine(std::size_t i) const { return Memo1.Lines.Get(i); }
};

} // namespace quorvel
