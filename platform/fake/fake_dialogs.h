#pragma once
// Message boxes and file dialogs answered from queues, every call recorded.
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/dialogs.h"

namespace quorvel {

struct ShownMessage {
    std::string Text;
    std::string Caption;
    MsgIcon Icon;
    MsgButtons Buttons;
};

class FakeDialogs : public Dialogs {
  public:
    // Unanswered message boxes get OK, or Yes for Yes/No; unanswered file
    // dialogs are cancelled.
    std::deque<MsgAnswer> Answers;
    std::deque<std::optional<std::string>> FileChoices;
    std::vector<ShownMessage> Messages;
    std::vector<FileDialogRequest> FileRequests;
    // Runs while each message box is up, as a user would look at the windows.
    std::function<void(const ShownMessage&)> WhileMessageShown;

    MsgAnswer MessageBox(const std::string& text, const std::string& caption, MsgIcon icon,
                         MsgButtons buttons) override;
    std::optional<std::string> FileDialog(const FileDialogRequest& request) override;
};

} // namespace quorvel
