#pragma once
// The system clipboard: a text, or a picture drawn on a canvas, replaces
// what it held.
#include <string>

#include "platform/canvas.h"

namespace quorvel {

class Clipboard {
  public:
    virtual ~Clipboard() = default;
    // A text of Windows-1252 bytes.
    virtual void PutText(const std::string& text) = 0;
    // The whole canvas, its texts included.
    virtual void PutPicture(const TCanvas& picture) = 0;
};

} // namespace quorvel
