#pragma once
// Message boxes and file dialogs. Texts are Windows-1252.
#include <optional>
#include <string>

namespace quorvel {

enum class MsgIcon { Information, Warning, Confirmation, Error };
enum class MsgButtons { Ok, OkCancel, YesNo };
enum class MsgAnswer { Ok, Cancel, Yes, No };

struct FileDialogRequest {
    bool Save = false;
    std::string Title;
    // "Description|pattern|Description|pattern", as the dialogs' filters are written.
    std::string Filter;
    std::string FileName;      // proposed name, shown in the dialog
    std::string InitialFolder; // where it opens when FileName names no folder
    bool ChangeCurrentFolder = true;
    // Said, before the name, of a chosen name that the program's texts cannot
    // hold; the dialogs have a French text of their own when it is empty.
    std::string UnsavableNameText;
};

class Dialogs {
  public:
    virtual ~Dialogs() = default;
    virtual MsgAnswer MessageBox(const std::string& text, const std::string& caption, MsgIcon icon,
                                 MsgButtons buttons) = 0;
    // The chosen path, or nothing when the dialog is cancelled.
    virtual std::optional<std::string> FileDialog(const FileDialogRequest& request) = 0;
};

} // namespace quorvel
