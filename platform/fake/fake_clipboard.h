#pragma once
// A clipboard that records everything put on it, in order.
#include <string>
#include <variant>
#include <vector>

#include "platform/clipboard.h"

namespace quorvel {

class FakeClipboard : public Clipboard {
  public:
    // Each put: the text, or the picture as it was handed over.
    std::vector<std::variant<std::string, TCanvas>> Puts;

    void PutText(const std::string& text) override { Puts.emplace_back(text); }
    void PutPicture(const TCanvas& picture) override { Puts.emplace_back(picture); }
};

} // namespace quorvel
