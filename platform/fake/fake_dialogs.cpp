/*
 * Both calls record the request before taking the front of their queue, so a request is logged
 * even when nothing was queued for it.
 */
#include "platform/fake/fake_dialogs.h"

namespace quorvel {

MsgAnswer FakeDialogs::MessageBox(const std::string& text, const std::string& caption, MsgIcon icon,
                                  MsgButtons buttons) {
    Messages.push_back({text, caption, icon, buttons});
    // The queue is read after this callback, so it can still add the answer.
    if (WhileMessageShown) WhileMessageShown(Messages.back());
    if (!Answers.empty()) {
        MsgAnswer answer = Answers.front();
        Answers.pop_front();
        return answer;
    }
    return buttons == MsgButtons::YesNo ? MsgAnswer::Yes : MsgAnswer::Ok;
}

std::optional<std::string> FakeDialogs::FileDialog(const FileDialogRequest& request) {
    FileRequests.push_back(request);
    if (FileChoices.empty()) return std::nullopt;
    auto choice = FileChoices.front();
    FileChoices.pop_front();
    return choice;
}

} // namespace quorvel
