// COMPILER in a PIC installation: the debug-build choice, the generation of
// the CC5X program, what the window shows of it, and "pic.c" in the
// program folder.
#include "app/app_windows.h"
#include "app/form1.h"
#include "app/generator_input_reader.h"
#include "codegen/pic_generator.h"
#include "document/project_document.h"

namespace quorvel {
namespace {

// The monitoring commands start disconnected after every generation, even
// one the user abandons in the debug-build dialog.
void DisconnectDebugMenu(TForm1& f) {
    f.Connection1.Enabled = true;
    f.DconnectionavecleC1.Enabled = false;
    f.VisualisationES1.Enabled = false;
    f.Chronogramme1.Enabled = false;
    f.Miseaupoint1.Enabled = false;
    f.Timer2.Enabled = false;
}

BoardChoice CheckedBoard(const TForm1& f) {
    if (f.BREVANWIFI1.Checked) return BoardChoice::Wifi;
    if (f.AUTRECARTE1.Checked) return BoardChoice::Other;
    return BoardChoice::Lpt;
}

} // namespace

void TForm1::GeneratePicSource() {
    AppWindows& w = Windows();
    Monitored.Reset();
    const std::string& header = ProjectDocument.Get(HeaderLine);
    std::string chip = header.size() > 2 ? header.substr(2) : std::string();
    w.Form22.Preset(PicDebugLinkRefused(chip, w.Form2.RadioButton1.Checked(), CheckedBoard(*this)),
                    ProjectKind != 1);
    DisconnectDebugMenu(*this);
    if (!w.Form22.Ask()) return;
    ListSteps();
    ListStepTimers();
    ClearGeneratedTexts();
    GeneratorInput in = ReadGeneratorInput(w);
    PicGeneration result = GeneratePicProgram(in);
    Monitored = result.Tables;
    ShowPicGeneration(result, in.ProjectKind);
}

void TForm1::ShowPicGeneration(const PicGeneration& result, std::uint8_t projectKind) {
    switch (result.Outcome) {
    case PicOutcome::Refused:
        services().dialogs.MessageBox(result.Refusal, "QUORVEL", MsgIcon::Warning, MsgButtons::Ok);
        return;
    case PicOutcome::StructureFault:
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
    SavePicFile(result.SavedText(projectKind));
    // The program is written; the names past the table are not monitored.
    if (result.Tables.NamesDropped)
        services().dialogs.MessageBox(MonitoredNamesDroppedText(FileAccess().language), "QUORVEL",
                                      MsgIcon::Warning, MsgButtons::Ok);
}

void TForm1::SavePicFile(const std::vector<std::string>& text) {
    std::string bytes;
    for (const std::string& line : text)
        bytes += line + "\r\n";
    std::string error;
    const std::string path = ProgramFolder + "pic.c";
    if (!services().files.WriteFileAtomic(path, bytes, error))
        services().dialogs.MessageBox("Impossible d'\xe9"
                                      "crire " +
                                          path + " : " + error,
                                      "QUORVEL", MsgIcon::Error, MsgButtons::Ok);
}

} // namespace quorvel
