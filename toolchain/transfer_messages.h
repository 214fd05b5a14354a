#pragma once
// The transfer command's own messages, in the language shown.
#include <string>

#include "document/language_table.h"

namespace quorvel {

// reason names the program and what kept it from starting.
std::string ProgramNotStartedText(Language language, const std::string& reason);
// The compiler had not ended: nothing of its output is used. A limit of 0
// leaves the time out (the wait was closed before it).
std::string CompileUnfinishedText(Language language, int waitLimitSeconds);
// A file of an earlier compile could not be deleted.
std::string OutputNotDeletedText(Language language, const std::string& path);

} // namespace quorvel
