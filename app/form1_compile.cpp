// The Compiler command: the C program of the project's chip family, then
// the debugging state reset, whatever the generator did.
#include "app/app_windows.h"
#include "app/form1.h"
#include "app/generator_input_reader.h"
#include "codegen/avr_frame.h"
#include "codegen/avr_generator.h"
#include "document/project_document.h"
#include "document/settings_file.h"
#include "toolchain/debug_menu_state.h"

namespace quorvel {
namespace {

std::string NotSavedText(Language language) {
    switch (language) {
    case Language::English:
        return "The C file was not written.";
    case Language::Spanish:
        return "El archivo C no se ha escrito.";
    default:
        // The literal is split because a hex escape takes in every hex digit after it: the "c" of
        // "crit" would otherwise become part of \xe9.
        return "Le fichier C n'a pas \xe9t\xe9 \xe9"
               "crit.";
    }
}

std::string NoCFilePathText(Language language) {
    switch (language) {
    case Language::English:
        return "The settings file names no C file (Project > Directory): the C file was not "
               "written.";
    case Language::Spanish:
        return "El archivo de configuraci\xf3n no indica ning\xfan archivo C (Proyecto > "
               "Directorio): el archivo C no se ha escrito.";
    default:
        return "Le fichier de configuration ne donne aucun fichier C (Projet > R\xe9pertoire) : "
               "le fichier C n'a pas \xe9t\xe9 \xe9"
               "crit.";
    }
}

} // namespace

void TForm1::SpeedButton6Click() {
    if (RefusePeripheralOnMissingPort()) return;
    if (HeaderChipFamily(ProjectDocument.Get(HeaderLine)) == "AT")
        GenerateAvrSource();
    else
        GeneratePicSource();
    ResetDebugMenuAfterCompile(DebugMenuItems());
}

void TForm1::Inform(const std::string& text) {
    services().dialogs.MessageBox(text, "QUORVEL", MsgIcon::Information, MsgButtons::Ok);
}

void TForm1::Warn(const std::string& text) {
    services().dialogs.MessageBox(text, "QUORVEL", MsgIcon::Warning, MsgButtons::Ok);
}

// Clears the monitored choices and the debugging state before asking, so nothing of an earlier
// compile carries over, even when the answer is no. A false result makes the caller stop before it
// replaces any text.
bool TForm1::AskDebugChoice(bool linkRefused) {
    Monitored.Reset();
    TForm22& dialog = Windows().Form22;
    dialog.Preset(linkRefused, ProjectKind != 1);
    ResetDebuggingState();
    return dialog.Ask();
}

// The lists the generators read, rebuilt from the document.
void TForm1::RebuildGeneratorLists() {
    ListSteps();
    ListStepTimers();
    if (ProjectKind == 1) LoadGrafcetConfiguration();
}

void TForm1::GenerateAvrSource() {
    const GeneratorInput preset = ReadGeneratorInput(Windows());
    if (!AskDebugChoice(AvrDebugLinkRefused(preset.HeaderChip(), preset.Peripherals))) return;
    RebuildGeneratorLists();
    GeneratedTexts out = quorvel::GenerateAvrSource(ReadGeneratorInput(Windows()), Monitored);
    ShowGeneratedTexts(out);
    if (ProjectKind == 2) ShowTranslatedPages(out.FlowchartPages);
    if (out.Stopped()) {
        ReportGenerationErrors(out.Errors);
        return;
    }
    if (ProjectKind == 1) PageTabs.TabIndex = 1;
    if (!SaveCFile(ProjectKind == 1 ? CodeText : TraceCodeText)) return;
    for (const std::string& warning : out.Warnings)
        Inform(warning);
}

void TForm1::ShowGeneratedTexts(const GeneratedTexts& out) {
    CodeText.Assign(out.CodeText.Lines());
    TraceCodeText.Assign(out.TraceCodeText.Lines());
    AlgorithmText.Assign(out.AlgorithmText.Lines());
}

// Each fault marks its cell on the page picture, then shows its message;
// the last one also says that nothing was written.
void TForm1::ReportGenerationErrors(const std::vector<Diagnostic>& errors) {
    const int G = GrafcetCellSize;
    for (std::size_t k = 0; k < errors.size(); ++k) {
        const Diagnostic& e = errors[k];
        // Only a Grafcet cell is marked; for another project kind the message appears alone. The
        // cell at column 2, row 3 covers the picture from (2G, 3G) to (3G, 4G).
        if (ProjectKind == 1)
            Image1.Canvas.CopyRect({e.Column * G, e.Row * G, (e.Column + 1) * G, (e.Row + 1) * G},
                                   Image5.Canvas, {0, 0, 49, 49});
        std::string text = e.Message;
        // With three errors, only the third message carries the extra line; an empty list shows
        // nothing.
        if (k + 1 == errors.size()) text += "\n" + NotSavedText(FileAccess().language);
        Inform(text);
    }
}

// The settings file read afresh into the directory dialog, whose boxes
// show the two paths, as after the directory command.
bool TForm1::LoadDirectoryPaths() {
    TForm16& directory = Windows().Form16;
    // When the file cannot be read, the method leaves before the two boxes are set, so they keep
    // their earlier paths.
    if (!LoadTextFile(FileAccess(), SettingsFilePath(ProgramFolder), directory.SettingsBuffer))
        return false;
    directory.Edit1.Text = directory.SettingsBuffer.Get(SettingsCodeVisionCFile);
    directory.Edit2.Text = directory.SettingsBuffer.Get(SettingsCodeVisionProgram);
    return true;
}

// The path of settings line 0, read afresh. A file not written leaves
// nothing to transfer, as after any other failure: the texts are emptied
// before the message about the C file, so that the window under it already
// says so (a settings file that cannot be read is reported by its reading,
// before).
bool TForm1::SaveCFile(const LineBuffer& text) {
    if (!LoadDirectoryPaths()) {
        ClearGeneratedTexts();
        return false;
    }
    const std::string path = Windows().Form16.Edit1.Text;
    if (path.find_first_not_of(' ') == std::string::npos) {
        ClearGeneratedTexts();
        Inform(NoCFilePathText(FileAccess().language));
        return false;
    }
    return WriteGeneratedFile(path, text);
}

bool TForm1::WriteGeneratedFile(const std::string& path, const LineBuffer& text) {
    const std::string failure = WriteTextFile(FileAccess(), path, text);
    if (failure.empty()) return true;
    ClearGeneratedTexts();
    services().dialogs.MessageBox(failure, "QUORVEL", MsgIcon::Error, MsgButtons::Ok);
    return false;
}

} // namespace quorvel
