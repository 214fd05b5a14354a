#pragma once
// Reading and writing the program's text files (project, snapshots,
// settings, recent files) whole, as CR LF lines, with a clear message box
// naming the file and the reason when that fails.
#include <string>

#include "document/language_table.h"
#include "platform/dialogs.h"
#include "platform/file_system.h"
#include "platform/line_buffer.h"

namespace quorvel {

struct TextFileAccess {
    FileSystem& files;
    Dialogs& dialogs;
    Language language; // of the failure messages
};

// Loads the file into the buffer; on failure shows the reason, leaves the
// buffer unchanged and returns false.
bool LoadTextFile(const TextFileAccess& access, const std::string& path, LineBuffer& buffer);
// Writes the buffer atomically; on failure shows the reason and returns false.
bool SaveTextFile(const TextFileAccess& access, const std::string& path, const LineBuffer& buffer);
// The same write, handing back the failure message (empty on success) for the
// caller to show once its windows say what the failure means.
std::string WriteTextFile(const TextFileAccess& access, const std::string& path,
                          const LineBuffer& buffer);

// The message of a failed read or write.
std::string FileReadFailedText(Language language, const std::string& path,
                               const std::string& reason);
// The reason given for a file whose name is not Windows-1252 text.
std::string ForeignFileNameReason(Language language);
// The reason given for a file whose name is not text in the system's
// encoding.
std::string UndecodableFileNameReason(Language language);
// Said of a name chosen in a file dialog that the program's texts cannot
// hold, before the name.
std::string UnsavableFileNameText(Language language);
// The reason given for an undo snapshot with fewer lines than the project:
// restoring it would drop the end of the project.
std::string IncompleteUndoSnapshotReason(Language language);
std::string FileWriteFailedText(Language language, const std::string& path,
                                const std::string& reason);

} // namespace quorvel
