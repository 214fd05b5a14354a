/*
 * Adapts, compiles and links a test program with avr-gcc and hands back the outcome.
 * BuildCodeVisionProgram first turns the dialect source into avr-gcc C, then joins the same path
 * as the other calls: write program.c into a fresh temporary folder, run the compiler there, and
 * read its exit code. The folder travels inside the result, so the ELF file can be used for as
 * long as a copy of the result exists.
 */
#include "tests/support/avr_build.h"

#include "tests/support/avr_dialect.h"

namespace quorvel::testtools {

AvrBuildResult CompileForAvr(const std::string& avrGccSource, const std::string& mcu) {
    return CompileForAvr(avrGccSource, mcu, AvrBuildOptions{});
}

AvrBuildResult CompileForAvr(const std::string& avrGccSource, const std::string& mcu,
                             const AvrBuildOptions& options) {
    AvrBuildResult result;
    result.Folder = std::make_shared<TempFolder>("quorvel-avr");
    if (!result.Folder->Write("program.c", avrGccSource)) {
        result.Diagnostics = "cannot write the program into a temporary folder";
        return result;
    }
    // The -I folders are searched in the order given, so the support headers win over a project's
    // header of the same path. With the default options the clock becomes -DF_CPU=4000000UL.
    std::vector<std::string> argv = {"avr-gcc",
                                     "-mmcu=" + mcu,
                                     "-std=gnu99",
                                     options.Optimisation,
                                     "-DF_CPU=" + std::to_string(options.CpuHz) + "UL",
                                     "-I" + SupportIncludeFolder()};
    argv.insert(argv.end(), kStrictCDiagnostics.begin(), kStrictCDiagnostics.end());
    for (const std::string& folder : options.IncludeFolders)
        argv.push_back("-I" + folder);
    argv.insert(argv.end(), {"-o", "program.elf", "program.c"});
    ToolRun run = RunTool(argv, result.Folder->Path());
    result.Diagnostics = run.Output;
    // A compiler that could not be started counts as a failure too, whatever ExitCode holds.
    // ElfPath stays empty unless both conditions are met.
    result.Ok = run.Started && run.ExitCode == 0;
    if (result.Ok) result.ElfPath = result.Folder->Path() + "/program.elf";
    return result;
}

AvrBuildResult BuildCodeVisionProgram(const std::string& generatedSource, const std::string& chip,
                                      const AvrBuildOptions& options) {
    return CompileForAvr(CodeVisionToAvrGcc(generatedSource, chip), AvrMcuOfChip(chip), options);
}

} // namespace quorvel::testtools
