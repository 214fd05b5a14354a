#pragma once
// Building an adapted AVR program with avr-gcc, in a temporary folder that
// lives as long as the result.
#include <memory>
#include <string>
#include <vector>

#include "tests/support/tool_run.h"

namespace quorvel::testtools {

struct AvrBuildOptions {
    unsigned long CpuHz = 4000000; // F_CPU, for the delays
    std::string Optimisation = "-Os";
    std::vector<std::string> IncludeFolders; // for a project's own library
};

struct AvrBuildResult {
    bool Ok = false;
    std::string Diagnostics; // everything avr-gcc printed
    std::string ElfPath;     // the linked program when Ok
    std::shared_ptr<TempFolder> Folder;
};

// Compiles and links `avrGccSource` (the adapter's output) for `mcu`
// ("atmega16" ...). Calls without a prototype, implicit int, and pointer
// and integer mix-ups are errors, as undeclared names are anyway.
AvrBuildResult CompileForAvr(const std::string& avrGccSource, const std::string& mcu);
AvrBuildResult CompileForAvr(const std::string& avrGccSource, const std::string& mcu,
                             const AvrBuildOptions& options);

// Adapts a generated CodeVisionAVR file for `chip` ("ATmega16" ...) and
// builds it for that chip.
AvrBuildResult BuildCodeVisionProgram(const std::string& generatedSource, const std::string& chip,
                                      const AvrBuildOptions& options = {});

} // namespace quorvel::testtools
