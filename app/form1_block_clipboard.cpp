// The block commands of the pages (cut, copy, paste, delete), the undo
// snapshots they and Undo use, and the page tab change.
#include <algorithm>

#include "app/app_windows.h"
#include "app/form1.h"
#include "document/project_document.h"
#include "editor/element_messages.h"
#include "editor/step_limit.h"

namespace quorvel {
namespace {

std::uint8_t CellNumber(int value) {
    return static_cast<std::uint8_t>(std::clamp(value, 0, 255));
}

} // namespace

CellPage TForm1::ShownCellPage() const {
    if (ProjectKind == 1) return {true, 0, 1};
    int page = SelectedPageTab().Role == TabRole::MainPage ? 0 : CurrentFlowPage;
    return {false, page, PageFormatFactor == 2 ? 2 : 1};
}

CellBlock TForm1::SelectedBlock() const {
    const bool grafcet = ProjectKind == 1;
    return BlockFromSelection(AnchorX, AnchorY, grafcet ? GrafcetCellSize : FlowCellWidth,
                              grafcet ? GrafcetCellSize : FlowCellHeight, SelectionEndCol,
                              SelectionEndRow);
}

void TForm1::SetClipboardBlock(const CellBlock& b) {
    SelectionLeft = CellNumber(b.Left);
    SelectionTop = CellNumber(b.Top);
    SelectionRight = CellNumber(b.Right);
    SelectionBottom = CellNumber(b.Bottom);
}

void TForm1::ClearGeneratedTexts() {
    CodeText.Clear();
    TraceCodeText.Clear();
    AlgorithmText.Clear();
}

// A text tab shows no page: its page is painted when its tab comes back.
void TForm1::RedrawShownPage() {
    TabRole role = SelectedPageTab().Role;
    if (ProjectKind == 1 || role == TabRole::MainPage)
        RedrawPage();
    else if (role == TabRole::InterruptPage)
        RedrawInterruptPage();
}

void TForm1::StartUndoChain() {
    UndoCounter = 0;
    DeleteUndoSnapshots(services().files, ProgramFolder);
    Coller1.Enabled = Coller2.Enabled = false;
}

void TForm1::MarkModifiedIfChanged(const std::vector<std::string>& before) {
    if (ProjectDocument.Lines() != before) ModifiedFlag = 1;
}

std::optional<std::string> TForm1::PasteRefusal(const CellPage& destination,
                                                const PasteSource& source) const {
    if (!PasteFits(destination, source, HoverCol, HoverRow))
        return BlockPastPageEdgeText(Texts.Current());
    // The renumbered steps must stay within the step tables.
    const int renumbered = StepsRenumbered(destination, source);
    if (renumbered > 0 && NextStepNumber + renumbered - 1 > kHighestStepNumber)
        return StepAboveLimitText(Texts.Current());
    return std::nullopt;
}

std::optional<std::string> TForm1::MoveRefusal() const {
    CellPage page = ShownCellPage();
    return PasteRefusal(page, {ProjectDocument, page, SelectedBlock(), true});
}

void TForm1::Couper1Click() {
    SelectionFrozen = 0; // the block is gone: the next drag draws a new band
    const std::vector<std::string> before = ProjectDocument.Lines();
    CellPage page = ShownCellPage();
    ClipboardSourcePage = static_cast<std::uint8_t>(page.Page);
    ClipboardSnapshot.Assign(ProjectDocument.Lines());
    clipboardKind_ = ProjectKind;
    ClearGeneratedTexts();
    ClipboardFromCut = 1;
    Coller1.Enabled = Coller2.Enabled = true;
    CellBlock block = SelectedBlock();
    SetClipboardBlock(block);
    EmptyBlock(ProjectDocument, page, block);
    MarkModifiedIfChanged(before);
    RedrawShownPage();
}

void TForm1::Copier1Click() {
    SelectionFrozen = 0;
    ClipboardSourcePage = static_cast<std::uint8_t>(ShownCellPage().Page);
    ClipboardSnapshot.Assign(ProjectDocument.Lines());
    clipboardKind_ = ProjectKind;
    Coller1.Enabled = Coller2.Enabled = true;
    SetClipboardBlock(SelectedBlock());
    ClipboardFromCut = 0;
    RedrawShownPage();
}

void TForm1::Supprimer1Click() {
    SelectionFrozen = 0;
    const std::vector<std::string> before = ProjectDocument.Lines();
    Annuler1.Enabled = true;
    ClipboardSnapshot.Assign(ProjectDocument.Lines());
    clipboardKind_ = ProjectKind;
    // The document before the deletion becomes the newest undo snapshot, so
    // that Undo brings the deleted block back and nothing else.
    if (SaveTextFile(FileAccess(), UndoSnapshotPath(ProgramFolder, UndoCounter + 1),
                     ClipboardSnapshot))
        ++UndoCounter;
    ClearGeneratedTexts();
    CellBlock block = SelectedBlock();
    EmptyBlock(ProjectDocument, ShownCellPage(), block);
    MarkModifiedIfChanged(before);
    RedrawShownPage();
    SetClipboardBlock({});
}

void TForm1::Coller1Click() {
    SelectionFrozen = 0;
    SwallowMouseUp = 0;
    // A block of a Grafcet is no flowchart block, nor the other way round.
    if (clipboardKind_ != ProjectKind) {
        Coller1.Enabled = Coller2.Enabled = false;
        return;
    }
    CellPage destination = ShownCellPage();
    CellPage sourcePage = destination.Grafcet
                              ? destination
                              : CellPage{false, ClipboardSourcePage, destination.Factor};
    CellBlock block{SelectionLeft, SelectionTop, SelectionRight, SelectionBottom};
    PasteSource source{ClipboardSnapshot, sourcePage, block, ClipboardFromCut == 1};
    // A refused paste changes nothing and keeps the block for another try.
    if (std::optional<std::string> refusal = PasteRefusal(destination, source)) {
        Inform(*refusal);
        return;
    }
    const std::vector<std::string> before = ProjectDocument.Lines();
    // The snapshot of the document as it was at the cut, copy or delete; a
    // snapshot that cannot be written is reported and the paste is still
    // made (a moved block must not be lost), without an undo step.
    if (SaveTextFile(FileAccess(), UndoSnapshotPath(ProgramFolder, UndoCounter + 1),
                     ClipboardSnapshot))
        ++UndoCounter;
    Coller1.Enabled = Coller2.Enabled = false;
    ClearGeneratedTexts();
    NextStepNumber = static_cast<std::uint8_t>(
        PasteBlock(ProjectDocument, destination, source, HoverCol, HoverRow, NextStepNumber));
    ClipboardFromCut = 0;
    SetClipboardBlock({});
    MarkModifiedIfChanged(before);
    RedrawShownPage();
}

void TForm1::Annuler1Click() {
    ClearGeneratedTexts();
    const std::string path = UndoSnapshotPath(ProgramFolder, UndoCounter);
    LineBuffer snapshot;
    if (!LoadTextFile(FileAccess(), path, snapshot)) return;
    // A cut-short snapshot would drop the end of the project.
    if (snapshot.Count() < ProjectDocument.Count()) {
        services().dialogs.MessageBox(
            FileReadFailedText(FileAccess().language, path,
                               IncompleteUndoSnapshotReason(FileAccess().language)),
            "QUORVEL", MsgIcon::Error, MsgButtons::Ok);
        return;
    }
    const std::vector<std::string> before = ProjectDocument.Lines();
    ProjectDocument.Assign(snapshot.Lines());
    MarkModifiedIfChanged(before);
    if (UndoCounter > 0) --UndoCounter;
    RedrawShownPage();
}

void TForm1::HidePalette() {
    // Every tool but the compile button (SpeedButton6).
    for (int n = 1; n <= 36; ++n)
        if (n != 6)
            if (Control* button = FindControl("SpeedButton" + std::to_string(n)))
                button->Visible = false;
    Label1.Visible = false;
}

void TForm1::ShowDrawingPage(bool grafcet) {
    Image1.Visible = ScrollBox1.Visible = grafcet;
    ScrollBox2.Visible = Image22.Visible = !grafcet;
    Memo1.Visible = Memo8.Visible = false;
}

void TForm1::TabControl1Change() {
    const PageTab& tab = SelectedPageTab();
    if (tab.Role == TabRole::CText) {
        HidePalette();
        ImprimerSchmatisation1.Enabled = !CodeText.Get(0).empty();
    } else if (tab.Role == TabRole::Algorithm) {
        HidePalette();
        ImprimerSchmatisation1.Enabled = !AlgorithmText.Get(0).empty();
    } else if (tab.IsPage()) {
        ImprimerSchmatisation1.Enabled = true;
    }
    if (ProjectKind == 2 && tab.Role == TabRole::InterruptPage) {
        ShowDrawingPage(false);
        CurrentFlowPage = tab.PageKind;
        RedrawInterruptPage();
    } else if (ProjectKind == 2 && tab.Role == TabRole::MainPage) {
        ShowDrawingPage(false);
        CurrentFlowPage = 0;
        RedrawPage();
    } else if (ProjectKind == 1 && tab.Role == TabRole::MainPage) {
        ShowDrawingPage(true);
        CurrentFlowPage = 0;
        RedrawPage();
    }
}

} // namespace quorvel
