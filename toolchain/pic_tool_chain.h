#pragma once
// The PIC tool chain's programs and files, all in the program folder: the
// CC5X compiler turns "pic.c" into "pic.hex" (with the listing "pic.occ" and
// "pic.asm"), then IC-Prog or the BREVAN wireless companion takes the hex.
#include <string>
#include <vector>

#include "platform/file_system.h"

namespace quorvel {

inline constexpr const char* kCompilerProgram = "CC5X.EXE";
inline constexpr const char* kProgrammerProgram = "icprog.EXE";
inline constexpr const char* kCompanionProgram = "BREVAN-Wifi.exe";
inline constexpr const char* kHexFile = "pic.hex";
inline constexpr const char* kListingFile = "pic.occ";
inline constexpr const char* kAssemblerListingFile = "pic.asm";
inline constexpr const char* kCodeVisionTitle = "CodeVisionAVR";

// How long the compiler may run before the transfer gives up on it, unless
// the installation says otherwise: far longer than a compile takes, also
// for the first start of a Windows program.
inline constexpr int kDefaultCompileWaitSeconds = 120;

// Splits a command line into its arguments: blanks separate them, double
// quotes keep blanks inside one argument and are dropped.
std::vector<std::string> SplitCommandLine(const std::string& line);

std::vector<std::string> CompilerArguments();
// The programmer's command line; the option text follows "-f" directly.
std::vector<std::string> ProgrammerArguments(const std::string& optionText);
// The companion always programs its own board's chip.
std::vector<std::string> CompanionArguments();

// Deletes what a previous compile left, so that only this compile's files
// are read afterwards. False with the path of a file that stayed: an old hex
// would pass for the result of this compile.
bool DeleteCompilerOutputs(FileSystem& files, const std::string& programFolder,
                           std::string& stayed);

} // namespace quorvel
