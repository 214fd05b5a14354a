/*
 * Builds the argument lists for the compiler, the programmer and the companion, and clears old
 * output files before a compile.
 */
#include "toolchain/pic_tool_chain.h"

namespace quorvel {

std::vector<std::string> SplitCommandLine(const std::string& line) {
    std::vector<std::string> arguments;
    std::string word;
    bool inWord = false, quoted = false;
    for (char c : line) {
        if (c == '"') {
            // A quote opens a word even with nothing in it, so "" yields an empty argument, and
            // -f"a b" becomes the single argument -fa b.
            quoted = !quoted;
            inWord = true;
        } else if ((c == ' ' || c == '\t') && !quoted) {
            if (inWord) arguments.push_back(word);
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord) arguments.push_back(word);
    return arguments;
}

std::vector<std::string> CompilerArguments() {
    return {"-a", "pic.c"};
}

std::vector<std::string> ProgrammerArguments(const std::string& optionText) {
    // The option text is split along with the rest: "x -y" gives -fx and -y.
    return SplitCommandLine("-lpic.hex -p -v -i -f" + optionText + " -q");
}

std::vector<std::string> CompanionArguments() {
    return {"-d", "PIC16F877A", "-f", kHexFile};
}

bool DeleteCompilerOutputs(FileSystem& files, const std::string& programFolder,
                           std::string& stayed) {
    for (const char* name : {kHexFile, kListingFile, kAssemblerListingFile}) {
        const std::string path = programFolder + name;
        // A failed removal is accepted if the file is gone afterwards.
        if (files.Exists(path) && !files.Remove(path) && files.Exists(path)) {
            stayed = path;
            return false;
        }
    }
    return true;
}

} // namespace quorvel
