#pragma once
// What a generation produces: the three texts, and what stopped it or is
// worth telling the user.
#include <string>
#include <vector>

#include "codegen/diagnostic.h"
#include "codegen/flowchart_translator.h"
#include "codegen/text_lines.h"

namespace quorvel {

struct GeneratedTexts {
    TextLines CodeText;      // the C program of the C tab; the Grafcet file
    TextLines TraceCodeText; // the flowchart file
    TextLines AlgorithmText;
    // Faults that stop the generation, told by message.
    std::vector<Diagnostic> Errors;
    // The flowchart pages translated, in order: what the window shows of
    // them (the C tab, or the faulty page with its marker and message).
    std::vector<TranslatedPage> FlowchartPages;
    // Told once the file is written.
    std::vector<std::string> Warnings;

    // A fault, or a flowchart page that failed to translate: nothing is to
    // be saved.
    bool Stopped() const {
        return !Errors.empty() ||
               (!FlowchartPages.empty() && FlowchartPages.back().Error != FlowWalkError::None);
    }
};

} // namespace quorvel
