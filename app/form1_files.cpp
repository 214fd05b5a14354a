// The project files: New, Open, Save, Save as, Close, Quit and the close box.
#include "app/app_windows.h"
#include "app/form1.h"
#include "document/project_document.h"
#include "document/project_file_name.h"

namespace quorvel {

void TForm1::ResetProjectDocument() {
    // The namespace is spelled out to reach the free function; the bare name would find this
    // method, which takes no argument.
    quorvel::ResetProjectDocument(ProjectDocument);
}

// ModifiedFlag is left alone here: each caller clears it after a true result, so a failed write
// keeps the project marked as modified.
bool TForm1::WriteDocument(const std::string& path) {
    return SaveTextFile(FileAccess(), path, ProjectDocument);
}

void TForm1::EnableFileItems() {
    Enregistrer1.Enabled = true;
    Enregistrersous1.Enabled = true;
    ImprimerSchmatisation1.Enabled = true;
    Fermer1.Enabled = true;
    BitBtn5.Enabled = true;
}

void TForm1::ApplyModeFromHeader() {
    const std::string& header = ProjectDocument.Get(HeaderLine);
    // Only a leading 'G' means Grafcet. Any other header, an empty one included, is treated as a
    // flowchart.
    if (!header.empty() && header[0] == 'G') {
        EnterGrafcetMode();
        LoadGrafcetConfiguration();
        ListStepTimers();
        ListSteps();
    } else {
        // The tab list of a flowchart depends on the interrupts the file
        // enables, so they are loaded first.
        LoadFlowchartConfiguration();
        EnterFlowchartMode();
    }
}

bool TForm1::LoadProjectFile(const std::string& path) {
    std::string error;
    auto bytes = services().files.ReadFile(path, error);
    if (!bytes) {
        services().dialogs.MessageBox(FileReadFailedText(FileAccess().language, path, error),
                                      "QUORVEL", MsgIcon::Error, MsgButtons::Ok);
        return false;
    }
    std::vector<std::string> lines = SplitLines(*bytes);
    std::string header = lines.empty() ? std::string() : lines.front();
    if (HeaderChipFamily(header) != ChipFamily) {
        // The file belongs to the other chip family: the shown project stays
        // as it is (its save was offered before the open) and the program ends.
        services().dialogs.MessageBox(Texts[MsgIncompatibleFile], "QUORVEL", MsgIcon::Information,
                                      MsgButtons::Ok);
        services().app.Terminate();
        return false;
    }
    // A short file gets its missing lines, empty, so that whatever is put
    // past its end later (a routine, a page cell) is kept and saved.
    if (lines.size() < kProjectDocumentLines) lines.resize(kProjectDocumentLines);
    ProjectFileName = path;
    UpdateCaption();
    ProjectDocument.Assign(lines);
    ClipboardSnapshot.Assign(std::move(lines));
    ModifiedFlag = 0;
    // A new undo chain: no snapshot of the previous project may come back.
    StartUndoChain();
    ApplyModeFromHeader();
    // What the load could not take as the file holds it was said once; the
    // document now holds what the dialogs show, so later loads agree.
    if (!loadProblems_.empty()) StoreProjectConfiguration();
    RedrawPage();
    EnableFileItems();
    return true;
}

void TForm1::ResetDebuggingState() {
    SetDebugMenuDisconnected(DebugMenuItems());
}

void TForm1::Ouvrir1Click() {
    if (!OpenDialog1.Execute()) return;
    std::string path = OpenDialog1.FileName;
    if (!AskSaveBeforeOpen()) return;
    ResetDebuggingState();
    PageTabs.TabIndex = 0;
    CodeText.Clear();
    TraceCodeText.Clear();
    AlgorithmText.Clear();
    if (LoadProjectFile(path)) PushRecentFile(path);
}

void TForm1::Nouveau1Click() {
    AppWindows& w = Windows();
    // A shown page is enough for the question, even without changes. The second flag records
    // whether there is anything to lose, which decides below if a save that did not happen stops
    // the command.
    bool pageShown = Image1.Visible || Image22.Visible;
    bool modified = ModifiedFlag != 0 && ProjectKind != 0;
    if (pageShown || modified) {
        MsgAnswer answer = services().dialogs.MessageBox(
            Texts[MsgSavePrevious], "QUORVEL", MsgIcon::Information, MsgButtons::OkCancel);
        if (answer == MsgAnswer::Ok) {
            // Save as returns nothing, so ModifiedFlag is the sign of success: it is still set
            // after a cancelled dialog or a failed write. Any answer other than Ok goes on without
            // saving.
            Enregistrersous1Click();
            if (ModifiedFlag != 0 && modified)
                return; // the save failed or was cancelled: keep the project
        }
    }
    // The old document is kept in the snapshot so that a cancelled dialog can bring it back. What
    // the snapshot held before is lost.
    ClipboardSnapshot.Assign(ProjectDocument.Lines());
    ResetProjectDocument();
    // Loading the document just reset clears the previous project's settings from the dialogs
    // before they are shown.
    LoadFlowchartConfiguration();
    w.Form2.RadioButton69.Enabled = true;
    w.Form2.RadioButton70.Enabled = true;
    w.Form2.Label54.Enabled = true;
    w.Form2.RadioButton70.SetChecked(true);

    if (WorkingMode == "Normal") {
        // Only the result 1 counts as confirmed; any other puts the old document back.
        if (w.Form2.ShowModal() != 1) {
            ProjectDocument.Assign(ClipboardSnapshot.Lines());
            return;
        }
        StartUndoChain();
        ModifiedFlag = 0;
        if (w.Form2.RadioButton1.Checked()) {
            w.Form2.ModeRequest = 1;
            ProjectKind = 1;
            ProjectFileName.clear();
            EnterGrafcetMode();
            // The choices made in the dialog must be in the document before
            // LoadGrafcetConfiguration reads it, or the load would replace them with the reset
            // lines.
            StoreProjectConfiguration();
            ListStepTimers();
            ListSteps();
            LoadGrafcetConfiguration();
            RedrawPage();
        } else if (w.Form2.RadioButton2.Checked()) {
            w.Form2.ModeRequest = 2;
            ProjectKind = 2;
            ProjectFileName.clear();
            EnterFlowchartMode();
            // As in the Grafcet branch, storing has to come before loading, since the load fills
            // the dialogs from the document.
            StoreProjectConfiguration();
            LoadFlowchartConfiguration();
            RedrawPage();
        }
        return;
    }

    // The robot board: its dialog posts the mode request that the main
    // timer carries out. A cancelled dialog keeps the shown project.
    if (w.Form26.ShowModal() != 1) {
        ProjectDocument.Assign(ClipboardSnapshot.Lines());
        return;
    }
    ProjectFileName.clear();
    UpdateCaption();
    StartUndoChain();
    ModifiedFlag = 0;
    // The document is new: the main timer must not empty the main page of a
    // Grafcet shown before, which would take the flowchart skeleton with it.
    ProjectKind = 0;
    ComboBox& chips = w.Form2.ComboBox1;
    chips.SetItemIndex(chips.IndexOf("PIC16F877"));
    // Together with the next loop this makes 20 rows outputs: 10, 11, 13, 14 and 17 to 32. The
    // other 12 keep the direction loaded from the reset document.
    for (int row : {10, 11, 13, 14})
        w.Form2.Pins[static_cast<std::size_t>(row)].Output->SetChecked(true);
    for (int row = 17; row <= 32; ++row)
        w.Form2.Pins[static_cast<std::size_t>(row)].Output->SetChecked(true);
    if (w.Form2.RadioButton2.Checked()) WriteVestraFlowchartSkeleton();
}

void TForm1::WriteVestraFlowchartSkeleton() {
    // The cell has fixed columns, made by padding with spaces. Counted from 0, "While" starts at
    // 0, "=1" at 19 and "((1))" at 99, which gives 104 characters; a shifted field would no longer
    // be in its column.
    std::string whileCell = "While";
    whileCell.resize(19, ' ');
    whileCell += "=1";
    whileCell.resize(99, ' ');
    whileCell += "((1))";
    const std::pair<std::size_t, std::string> cells[] = {{91, "D\xe9"
                                                              "but_orga"},
                                                         {92, "While0"},
                                                         {93, whileCell},
                                                         {94, "Fin_org"},
                                                         {132, "Orga horizontal"},
                                                         {133, "Bas"},
                                                         {172, "Orga horizontal"},
                                                         {212, "Orga horizontal"},
                                                         {252, "Orga horizontal"},
                                                         {292, "Orga horizontal"},
                                                         {332, "Bas"},
                                                         {333, "Orga vertical"}};
    for (const auto& [line, text] : cells)
        ProjectDocument.Set(line, text);
}

void TForm1::Enregistrer1Click() {
    // A project that has no name yet goes through Save as, which asks for one.
    if (ProjectFileName.empty()) {
        Enregistrersous1Click();
        return;
    }
    if (WriteDocument(ProjectFileName)) ModifiedFlag = 0;
}

void TForm1::Enregistrersous1Click() {
    if (!SaveDialog1.Execute()) return;
    std::string name = WithProjectExtension(SaveDialog1.FileName);
    // The name, the caption and the modified flag change only after a successful write.
    // Nouveau1Click relies on this to notice that nothing was saved.
    if (!WriteDocument(name)) return;
    ModifiedFlag = 0;
    ProjectFileName = name;
    UpdateCaption();
    Enregistrer1.Enabled = true;
    BitBtn5.Enabled = true;
    PushRecentFile(name);
}

void TForm1::Fermer1Click() {
    StartUndoChain();
    // A cancelled dialog does not stop the closing: the project is then closed without being
    // written.
    if (SaveDialog1.Execute()) {
        std::string name = WithProjectExtension(SaveDialog1.FileName);
        if (!WriteDocument(name)) return; // nothing is closed when the project could not be saved
        ProjectFileName = name;
        UpdateCaption();
        PushRecentFile(name);
    }
    ModifiedFlag = 0;
    AppWindows& w = Windows();
    // Both values have to go back to 0: OfferSaveBeforeEnd looks at the mode request, while the
    // monitor tick looks at ProjectKind.
    w.Form2.ModeRequest = 0;
    ProjectKind = 0;
    ProjectFileName.clear();
    UpdateCaption();
    CodeText.Clear();
    TraceCodeText.Clear();
    AlgorithmText.Clear();
    Enregistrer1.Enabled = false;
    Enregistrersous1.Enabled = false;
    ImprimerSchmatisation1.Enabled = false;
    Fermer1.Enabled = false;
    for (SpeedButton* b :
         {&SpeedButton1,  &SpeedButton2,  &SpeedButton3,  &SpeedButton4,  &SpeedButton5,
          &SpeedButton7,  &SpeedButton8,  &SpeedButton9,  &SpeedButton10, &SpeedButton11,
          &SpeedButton12, &SpeedButton15, &SpeedButton16, &SpeedButton17, &SpeedButton18,
          &SpeedButton19, &SpeedButton20, &SpeedButton21, &SpeedButton22, &SpeedButton23,
          &SpeedButton24, &SpeedButton25, &SpeedButton26, &SpeedButton27, &SpeedButton29,
          &SpeedButton30, &SpeedButton31, &SpeedButton32, &SpeedButton33, &SpeedButton34,
          &SpeedButton35, &SpeedButton36})
        b->Visible = false;
    Label1.Visible = false;
    // These four are missing from the list above because they stay visible and are only disabled.
    for (SpeedButton* b : {&SpeedButton6, &SpeedButton13, &SpeedButton14, &SpeedButton28})
        b->Enabled = false;
    // One nameless tab without a role remains, so index 0 is still valid.
    SetPageTabs({{"", TabRole::None}});
    PageTabs.TabIndex = 0;
}

bool TForm1::ChangedProjectOpen() {
    std::uint8_t mode = Windows().Form2.ModeRequest;
    return (mode == 1 || mode == 2) && ModifiedFlag == 1;
}

bool TForm1::OfferSaveBeforeEnd() {
    if (!ChangedProjectOpen()) return true;
    SaveDialog1.FileName = ProjectFileName;
    if (!SaveDialog1.Execute()) return true;
    if (!WriteDocument(SaveDialog1.FileName)) return false;
    ModifiedFlag = 0;
    ProjectFileName = SaveDialog1.FileName;
    UpdateCaption();
    Enregistrer1.Enabled = true;
    return true;
}

bool TForm1::AskSaveBeforeOpen() {
    if (!ChangedProjectOpen()) return true;
    MsgAnswer answer = services().dialogs.MessageBox(Texts[MsgSavePrevious], "QUORVEL",
                                                     MsgIcon::Information, MsgButtons::OkCancel);
    if (answer != MsgAnswer::Ok) return true;
    Enregistrersous1Click();
    return ModifiedFlag == 0;
}

void TForm1::Quitter1Click() {
    if (OfferSaveBeforeEnd()) services().app.Terminate();
}

bool TForm1::FormClose() {
    Services& s = services();
    MsgAnswer answer = s.dialogs.MessageBox(Texts[MsgCloseApplication], "QUORVEL",
                                            MsgIcon::Confirmation, MsgButtons::YesNo);
    // Answering No skips the offer to save, and a failed save keeps the program open in spite of a
    // Yes.
    bool close = answer == MsgAnswer::Yes && OfferSaveBeforeEnd();
    const std::string wifiKey = "\\SOFTWARE\\BREVAN-Wifi\\";
    // The value is written only under a key that already exists, so no key is created here.
    if (BREVANWIFI1.Checked && s.registry.KeyExists(RegistryRoot::LocalMachine, wifiKey))
        s.registry.WriteString(RegistryRoot::LocalMachine, wifiKey, "end_msp", "true", false);
    if (close) s.app.Terminate();
    return close;
}

} // namespace quorvel
