#pragma once
// The C generator of the PIC chips: the whole CC5X program of a Grafcet or a
// flowchart, its algorithm text and the monitored tables, from one
// generator input. The structure check and the page walks report their
// faults in the result, for the window to show on the page.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "codegen/diagnostic.h"
#include "codegen/flowchart_translator.h"
#include "codegen/generator_input.h"
#include "codegen/monitored_tables.h"
#include "codegen/pic_flowchart_program.h"
#include "codegen/pic_grafcet_program.h"

namespace quorvel {

struct PicStages {
    // True when the Grafcet breaks a structure rule (the fault is reported).
    std::function<bool()> GrafcetHasFault;
    PicCycleTranslator TranslateCycle;
    PicPageTranslator TranslatePage;
};

enum class PicOutcome {
    Written,        // the saved text is ready for "pic.c"
    StructureFault, // the Grafcet breaks a rule: nothing to save
    PageFault,      // a flowchart page cannot be walked: nothing to save
    Refused,        // a value of the project cannot be written: nothing to save
};

struct PicGeneration {
    PicOutcome Outcome = PicOutcome::Written;
    std::string Refusal; // the message of a refused generation
    std::vector<std::string> CodeText, TraceCodeText, AlgorithmText;
    MonitoredTables Tables;
    // The faults of a Grafcet that breaks a structure rule, in the order of
    // the rules, each with its cell.
    std::vector<Diagnostic> StructureFaults;
    // The flowchart pages walked, in order, for the window to show.
    std::vector<TranslatedPage> Pages;
    // Told once "pic.c" is written.
    std::vector<std::string> Warnings;
    // The text of "pic.c": the shown copy of a Grafcet, the traced text otherwise.
    const std::vector<std::string>& SavedText(std::uint8_t projectKind) const {
        return projectKind == 1 ? CodeText : TraceCodeText;
    }
};

// The debug link needs Timer1 and the parallel-port board: refused on the
// two small chips, with the wireless board for a Grafcet, and with a board
// of another kind.
bool PicDebugLinkRefused(std::string_view chip, bool grafcetChecked, BoardChoice board);

// The step timers of a Grafcet in the order of the timer list, which is
// sorted as text, at most stepCount of them.
std::vector<std::string> PicStepTimers(const GeneratorInput& in);

PicGrafcetSetup PicGrafcetSetupOf(const GeneratorInput& in);
PicFlowchartSetup PicFlowchartSetupOf(const GeneratorInput& in);
std::vector<UserRoutine> UserRoutinesOf(const GeneratorInput& in);

// The flowchart page translator of the generation, which records each
// walked page in pages.
PicPageTranslator PicPageStage(const GeneratorInput& in, std::vector<TranslatedPage>& pages);

// The structure check and the cycle translation of the system, in the
// PIC forms; the faults found go to faults.
PicStages PicGrafcetStages(const GeneratorInput& in, std::vector<Diagnostic>& faults);

// Stages left empty are the system's own (a test may stand in for one).
PicGeneration GeneratePicProgram(const GeneratorInput& in, PicStages stages = {});

} // namespace quorvel
