// COMPILER in a PIC installation: the CC5X program of the project, what
// the window shows of it, and "pic.c" in the program folder.
#include "app/app_windows.h"
#include "app/form1.h"
#include "app/generator_input_reader.h"
#include "codegen/pic_generator.h"
#include "document/project_document.h"
#include "document/text_files.h"

namespace quorvel {
namespace {

// Runs the PIC generation from the question about debugging to the saved "pic.c".
// GeneratePicSource settles the debug choice, rebuilds the lists, reads the windows into one
// GeneratorInput and hands the result to ShowPicGeneration, which alone decides what is shown and
// written. CheckedBoard tests Wifi before Other, and anything else, no tick included, counts as
// Lpt.
BoardChoice CheckedBoard(const TForm1& f) {
    if (f.BREVANWIFI1.Checked) return BoardChoice::Wifi;
    if (f.AUTRECARTE1.Checked) return BoardChoice::Other;
    return BoardChoice::Lpt;
}

} // namespace

void TForm1::GeneratePicSource() {
    const std::string chip = HeaderChipName(ProjectDocument.Get(HeaderLine));
    AppWindows& w = Windows();
    // Asked first, so that a declined question returns before the lists and the earlier generated
    // texts are touched.
    if (!AskDebugChoice(
            PicDebugLinkRefused(chip, w.Form2.RadioButton1.Checked(), CheckedBoard(*this))))
        return;
    RebuildGeneratorLists();
    ClearGeneratedTexts();
    GeneratorInput in = ReadGeneratorInput(w);
    PicGeneration result = GeneratePicProgram(in);
    // Replaced whatever the outcome, even when the generation is refused.
    Monitored = result.Tables;
    ShowPicGeneration(result, in.ProjectKind);
}

void TForm1::ShowPicGeneration(const PicGeneration& result, std::uint8_t projectKind) {
    switch (result.Outcome) {
    case PicOutcome::Refused:
        Inform(result.Refusal);
        return;
    case PicOutcome::StructureFault:
        ReportGenerationErrors(result.StructureFaults);
        return;
    case PicOutcome::PageFault:
        ShowTranslatedPages(result.Pages);
        return;
    case PicOutcome::Written:
        break;
    }
    CodeText.Assign(result.CodeText);
    TraceCodeText.Assign(result.TraceCodeText);
    AlgorithmText.Assign(result.AlgorithmText);
    if (projectKind == 1) PageTabs.TabIndex = 1;
    if (projectKind == 2) ShowTranslatedPages(result.Pages);
    // A pic.c not written leaves nothing to transfer: the compiler would
    // take the pic.c of an earlier generation.
    if (!WriteGeneratedFile(ProgramFolder + "pic.c", projectKind == 1 ? CodeText : TraceCodeText))
        return;
    for (const std::string& warning : result.Warnings)
        Inform(warning);
    if (result.Tables.NamesDropped) Inform(MonitoredNamesDroppedText(FileAccess().language));
}

} // namespace quorvel
