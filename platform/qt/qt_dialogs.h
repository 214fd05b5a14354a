#pragma once
#include "platform/dialogs.h"

namespace quorvel {

class QtHost;

// Message boxes and file dialogs of Qt. With the host that shows the forms,
// the windows are brought up to date before a box opens and while it is up.
class QtDialogs : public Dialogs {
  public:
    explicit QtDialogs(QtHost* host = nullptr) : host_(host) {}
    MsgAnswer MessageBox(const std::string& text, const std::string& caption, MsgIcon icon,
                         MsgButtons buttons) override;
    std::optional<std::string> FileDialog(const FileDialogRequest& request) override;

  private:
    QtHost* host_;
};

// "Fichier *.gro|*.gro|Tous les fichiers|*.*" as a Qt name filter.
std::string QtNameFilter(const std::string& filter);

} // namespace quorvel
