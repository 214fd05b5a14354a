#pragma once
// What a generation produces: the three texts, and what stopped it or is
// worth telling the user.
#include <string>
#include <vector>

#include "codegen/diagnostic.h"
#include "platform/line_buffer.h"

namespace quorvel {

struct GeneratedTexts {
    LineBuffer CodeText;      // the C program of the C tab; the Grafcet file
    LineBuffer TraceCodeText; // the flowchart file
    LineBuffer AlgorithmText;
    // Faults that stop the generation: nothing is to be saved.
    std::vector<Diagnostic> Errors;
    // Told once the file is written.
    std::vector<std::string> Warnings;

    bool Stopped() const { return !Errors.empty(); }
};

} // namespace quorvel
