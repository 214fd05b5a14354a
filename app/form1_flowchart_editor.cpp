// The flowchart page editor: what one click with a palette tool does to the
// clicked cell of the shown page, with its working and numbered undo
// snapshots.
#include "app/app_windows.h"
#include "app/form1.h"
#include "document/columns.h"
#include "document/project_document.h"
#include "editor/cell_texts.h"
#include "editor/element_messages.h"
#include "editor/flowchart_cells.h"

namespace quorvel {

std::vector<std::pair<SpeedButton*, FlowTool>> TForm1::FlowToolButtons() const {
    return {
        {&SpeedButton4, FlowTool::Begin},        {&SpeedButton15, FlowTool::End},
        {&SpeedButton16, FlowTool::Conditional}, {&SpeedButton22, FlowTool::Loop},
        {&SpeedButton36, FlowTool::For},         {&SpeedButton17, FlowTool::Action},
        {&SpeedButton18, FlowTool::Calculation}, {&SpeedButton21, FlowTool::Procedure},
        {&SpeedButton35, FlowTool::Text},        {&SpeedButton19, FlowTool::JoinIf},
        {&SpeedButton23, FlowTool::FinWhile},    {&SpeedButton24, FlowTool::Horizontal},
        {&SpeedButton25, FlowTool::Vertical},    {&SpeedButton26, FlowTool::FinIf2},
        {&SpeedButton27, FlowTool::Bas},         {&SpeedButton20, FlowTool::Eraser},
        {&SpeedButton37, FlowTool::LinkStart},   {&SpeedButton38, FlowTool::LinkEnd},
    };
}

FlowTool TForm1::DownFlowTool() const {
    for (const auto& [button, tool] : FlowToolButtons())
        if (button->Down()) return tool;
    return FlowTool::Selection;
}

void TForm1::RepaintFlowPage(int page) {
    if (page == 0)
        RedrawPage();
    else
        RedrawInterruptPage();
}

void TForm1::TakeUndoStep() {
    // The working snapshot moves to the next number. When that cannot be
    // done the counter stays, so that Undo never reloads a stale file left
    // under that number by an earlier undone step.
    std::string error;
    // With UndoCounter at 3, the working file becomes snapshot 4 and the counter follows to 4.
    if (services().files.Rename(WorkingSnapshotPath(ProgramFolder),
                                UndoSnapshotPath(ProgramFolder, UndoCounter + 1), error))
        ++UndoCounter;
}

void TForm1::Image22Click() {
    ModifiedFlag = 1;
    // The mode switch puts the main program's tab first, so tab 0 means page 0 whatever
    // CurrentFlowPage holds.
    const int shown = PageTabs.TabIndex == 0 ? 0 : CurrentFlowPage;
    // This has to come before any change to the page, because TakeUndoStep later renames this very
    // file and Undo must find the earlier state in it.
    const bool saved =
        SaveTextFile(FileAccess(), WorkingSnapshotPath(ProgramFolder), ProjectDocument);
    CodeText.Clear();
    TraceCodeText.Clear();
    AlgorithmText.Clear();
    // Without a snapshot the edit could not be undone, so the click stops here with the page
    // unchanged.
    if (!saved) return;

    FlowPage page(ProjectDocument, shown, PageFormatFactor);
    const int c = HoverCol, r = HoverRow;
    // The link end is tested before the link start. TakeLinkStart presses SpeedButton38, so in the
    // other order the click that sets the start would at once be taken as the end too.
    if (SpeedButton38.Down() && !FinishLink(page, c, r)) return;
    if (SpeedButton37.Down() && !TakeLinkStart(page, c, r)) return;
    if (RemoveOrphanJunction(page, c, r)) RepaintFlowPage(shown);

    // Read before the tool acts, since the tool may overwrite the head cell and RepairForGroup
    // still has to know that a group began here.
    const bool wasHead = MatchesWhole(page.Get(c, r), "For1");
    // A group member is not handed to the tool, not even to the eraser; the click goes straight on
    // to the repair and the message for For cells.
    if (!IsGroupMember(page.Get(c, r))) {
        FlowTool tool = DownFlowTool();
        if (AsksBeforeWriting(page, tool, c, r) &&
            services().dialogs.MessageBox(Texts[MsgFlowCellNotFree], "QUORVEL",
                                          MsgIcon::Information,
                                          MsgButtons::OkCancel) != MsgAnswer::Ok)
            return;
        if (!ActWithFlowTool(tool, page, c, r)) return;
    }
    if (RepairForGroup(page, c, r, wasHead)) RepaintFlowPage(shown);
    if (IsForMember(page.Get(c, r))) Inform(Texts[MsgForCellNotFree]);
    // The tool is read again: a link click presses another button on its way, so this may differ
    // from the tool the click began with.
    if (TakesUndoStep(DownFlowTool())) TakeUndoStep();
}

// True when the dialog was accepted. Outside Normal mode, page 0 uses Form27, which gets its
// preset through Form4's Label1; the caption is emptied when the cell does not begin with the
// marker, so none is left from an earlier cell. Callers read the result from Form4 whichever
// dialog was shown.
bool TForm1::ShowFlowConditionDialog(const FlowPage& page, int c, int r, std::string_view marker) {
    TForm4& dialog = Windows().Form4;
    if (WorkingMode != "Normal" && page.Number() == 0) {
        dialog.Label1.Caption =
            MatchesPrefix(page.Get(c, r), marker) ? FieldAt(page.Get(c, r), 24, 6) : "";
        return Windows().Form27.ShowModal() == 1;
    }
    return dialog.ShowModal() == 1;
}

// The For dialog, preset from the group being edited; false when the click
// ends (the group would leave the page, or its record holds no number).
bool TForm1::PlaceForGroup(FlowPage& page, int c, int r) {
    // Room is checked before the dialog opens, so nobody fills in values for a group that cannot
    // be written.
    if (!ForGroupFits(page, c, r)) {
        Inform(Texts[MsgPlaceImpossible]);
        return false;
    }
    TForm19& dialog = Windows().Form19;
    if (MatchesWhole(page.Get(c, r), "For1")) {
        // The clicked cell is the head of the group; its values stand in the record two rows
        // below.
        const std::string record = page.Get(c, r + 2);
        ForValues values = ReadForValues(record);
        // The column is carried along just to quote the unreadable text in the message. Start
        // comes first, so when both fields are bad the message names Start.
        for (auto [value, column] : {std::pair{values.Start, 10}, std::pair{values.End, 20}})
            if (!value) {
                Inform(NotANumberText(Texts.Current(), WithoutBlanks(FieldAt(record, column, 10))));
                return false;
            }
        dialog.SpinEdit1.Value = *values.Start;
        dialog.SpinEdit2.Value = *values.End;
        dialog.ComboBox1.SetText(values.Variable);
    } else {
        dialog.SpinEdit1.Value = 0;
        dialog.SpinEdit2.Value = 0;
        dialog.ComboBox1.SetText(Texts[ItemClickHere]);
    }
    if (dialog.ShowModal() == 1) WriteForGroup(page, c, r, dialog.ForRecord);
    RepaintFlowPage(page.Number());
    return true;
}

// Presets the procedure dialog from the cell; false when the cell's delay
// holds no number.
bool TForm1::PrepareProcedureDialog(const std::string& cell, bool vestraMain) {
    TForm13& d = Windows().Form13;
    if (MatchesPrefix(cell, kProcedureMarker)) {
        ProcedureCall call = ReadProcedureCall(cell);
        // This check is what allows Duration to be dereferenced below; a plain call by name has no
        // duration and passes.
        if (call.Delay && !call.Duration) {
            Inform(NotANumberText(Texts.Current(), WithoutBlanks(FieldAt(cell, 29, 11))));
            return false;
        }
        if (!call.Delay) {
            d.RadioButton1.SetChecked(true);
            d.ComboBox1.SetText(call.Name);
        } else {
            d.RadioButton2.SetChecked(true);
            d.ComboBox1.SetText("");
            (call.Millis ? d.RadioButton4 : d.RadioButton5).SetChecked(true);
            d.SpinEdit1.Value = *call.Duration;
        }
    } else {
        d.RadioButton1.SetChecked(true);
        d.RadioButton4.SetChecked(true);
        d.ComboBox1.SetText("");
    }
    // The robot board's delays are in milliseconds only; the choices come
    // back for the other pages and modes.
    d.RadioButton1.Visible = d.ComboBox1.Visible = d.RadioButton5.Visible = !vestraMain;
    // This runs after the preset from the cell and overrides it, so that no hidden choice stays
    // checked.
    if (vestraMain) {
        d.RadioButton2.SetChecked(true);
        d.RadioButton4.SetChecked(true);
    }
    return true;
}

// Tools with a dialog write the cell themselves and return; those that leave the switch by break
// get their fixed text written at the end.
bool TForm1::ActWithFlowTool(FlowTool tool, FlowPage& page, int c, int r) {
    AppWindows& w = Windows();
    const int shown = page.Number();
    const bool vestraMain = WorkingMode != "Normal" && shown == 0;
    const std::string cell = page.Get(c, r);
    switch (tool) {
    case FlowTool::Selection:
    case FlowTool::LinkStart:
    case FlowTool::LinkEnd:
        return true;
    case FlowTool::JoinIf:
        // A join needs at least one open conditional; otherwise the cell stays as it was, yet the
        // click goes on.
        if (OpenConditionals(page, c, r) < 1) {
            Inform(Texts[MsgNeedConditionalFirst]);
            return true;
        }
        break;
    case FlowTool::Bas:
        if (!BasAllowed(page, c, r)) return true;
        break;
    case FlowTool::Eraser:
        EraseAt(page, c, r);
        RepaintFlowPage(shown);
        return true;
    case FlowTool::Conditional:
        if (ShowFlowConditionDialog(page, c, r, kIfMarker))
            page.Set(c, r, IfText(w.Form4.Edit1.Text, w.Form4.Edit4.Text));
        RepaintFlowPage(shown);
        return true;
    case FlowTool::Loop:
        if (!LoopFits(page, c, r)) {
            Inform(Texts[MsgPlaceImpossible]);
            return false;
        }
        if (ShowFlowConditionDialog(page, c, r, "While"))
            WriteLoop(page, c, r, LoopTestText(w.Form4.Edit1.Text, w.Form4.Edit4.Text));
        RepaintFlowPage(shown);
        return true;
    case FlowTool::For:
        return PlaceForGroup(page, c, r);
    case FlowTool::Action:
        LoadFlowchartConfiguration();
        if (MatchesPrefix(cell, kFlowActionMarker)) {
            auto slots = ActionSlots(cell);
            for (std::size_t k = 0; k < slots.size(); ++k)
                w.Form3.ActionBoxes()[k]->SetText(slots[k]);
        }
        // Form28 may be the dialog shown, but the actions are taken from Form3 in both cases, so
        // Form3 has to hold the result.
        if ((vestraMain ? static_cast<Form&>(w.Form28) : w.Form3).ShowModal() == 1)
            page.Set(c, r, ActionText(w.Form3.Actions()));
        RepaintFlowPage(shown);
        return true;
    case FlowTool::Calculation: {
        // The statements start empty, so a cell of another kind opens the dialog with blank lines
        // instead of those of its last use.
        std::array<std::string, 4> statements{};
        if (MatchesPrefix(cell, kCalculationMarker)) statements = CalculationStatements(cell);
        for (std::size_t k = 0; k < statements.size(); ++k)
            w.Form14.LineEdits()[k]->Text = statements[k];
        if (w.Form14.ShowModal() == 1) page.Set(c, r, CalculationText(w.Form14.Lines()));
        RepaintFlowPage(shown);
        return true;
    }
    case FlowTool::Procedure:
        if (!PrepareProcedureDialog(cell, vestraMain)) return false;
        if (w.Form13.ShowModal() == 1) page.Set(c, r, ProcedureText(w.Form13.CallText()));
        RepaintFlowPage(shown);
        return true;
    case FlowTool::Text: {
        TForm17& dialog = w.Form17;
        dialog.Memo1.Lines.Clear();
        if (MatchesPrefix(cell, kTextMarker))
            for (const std::string& line : TextSymbolLines(cell))
                dialog.Memo1.Lines.Append(line);
        if (dialog.ShowModal() == 1) {
            std::array<std::string, 6> lines;
            for (std::size_t k = 0; k < lines.size(); ++k)
                lines[k] = dialog.TextLine(k);
            page.Set(c, r, TextSymbolText(lines));
            RepaintFlowPage(shown);
        }
        return true;
    }
    default:
        break;
    }
    page.Set(c, r, FixedToolText(tool));
    RepaintFlowPage(shown);
    return true;
}

} // namespace quorvel
