#pragma once
// The transfer command's own messages, in the language shown.
#include <string>

#include "document/language_table.h"
#include "platform/shell.h"
#include "toolchain/tool_run.h"

namespace quorvel {

// The program, named, and why it did not start.
std::string ProgramNotStartedText(Language language, const StartFailure& failure);
// A tool that ended with a failure status in its first seconds.
std::string ToolFailedText(Language language, const ToolFailure& failure);
// The compiler ended and left neither a hex file nor a listing: it did not
// get to compile at all.
std::string CompilerLeftNothingText(Language language, const ToolFailure& failure);
// The compiler had not ended: nothing of its output is used. A limit of 0
// leaves the time out (the wait was closed before it).
std::string CompileUnfinishedText(Language language, int waitLimitSeconds);
// A file of an earlier compile could not be deleted.
std::string OutputNotDeletedText(Language language, const std::string& path);

} // namespace quorvel
