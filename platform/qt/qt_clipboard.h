#pragma once
// The system clipboard through QClipboard.
#include "platform/clipboard.h"

namespace quorvel {

class QtClipboard : public Clipboard {
  public:
    void PutText(const std::string& text) override;
    void PutPicture(const TCanvas& picture) override;
};

} // namespace quorvel
