#pragma once
#include "platform/dialogs.h"

namespace quorvel {

// Message boxes and file dialogs of Qt.
class QtDialogs : public Dialogs {
  public:
    MsgAnswer MessageBox(const std::string& text, const std::string& caption, MsgIcon icon,
                         MsgButtons buttons) override;
    std::optional<std::string> FileDialog(const FileDialogRequest& request) override;
};

// "Fichier *.gro|*.gro|Tous les fichiers|*.*" as a Qt name filter.
std::string QtNameFilter(const std::string& filter);

} // namespace quorvel
