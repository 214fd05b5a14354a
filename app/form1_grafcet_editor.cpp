// The Grafcet page editor: a click on the page applies the palette tool that
// is down to the cell under the mouse, through the element dialogs.
#include "app/app_windows.h"
#include "app/form1.h"
#include "document/columns.h"
#include "editor/cell_texts.h"
#include "editor/element_messages.h"
#include "editor/step_limit.h"

namespace quorvel {

std::vector<std::pair<SpeedButton*, GrafcetTool>> TForm1::GrafcetToolButtons() const {
    return {
        {&SpeedButton13, GrafcetTool::Eraser},        {&SpeedButton1, GrafcetTool::InitialStep},
        {&SpeedButton2, GrafcetTool::Step},           {&SpeedButton3, GrafcetTool::Transition},
        {&SpeedButton5, GrafcetTool::Branch},         {&SpeedButton7, GrafcetTool::Jump},
        {&SpeedButton8, GrafcetTool::Horizontal},     {&SpeedButton9, GrafcetTool::Down},
        {&SpeedButton10, GrafcetTool::DownLeft},      {&SpeedButton11, GrafcetTool::Up},
        {&SpeedButton12, GrafcetTool::UpLeft},        {&SpeedButton29, GrafcetTool::AndBranch},
        {&SpeedButton30, GrafcetTool::AndDown},       {&SpeedButton31, GrafcetTool::AndDownLeft},
        {&SpeedButton32, GrafcetTool::AndHorizontal}, {&SpeedButton33, GrafcetTool::AndUp},
        {&SpeedButton34, GrafcetTool::AndUpLeft},
    };
}

GrafcetTool TForm1::DownGrafcetTool() const {
    for (const auto& [button, tool] : GrafcetToolButtons())
        if (button->Down()) return tool;
    return GrafcetTool::Selection;
}

void TForm1::Image1Click() {
    ModifiedFlag = 1;
    CodeText.Clear();
    TraceCodeText.Clear();
    AlgorithmText.Clear();
    const int c = HoverCol, r = HoverRow;
    if (!InGrafcetPage(c, r)) return;
    const std::string cell = ProjectDocument.Get(GrafcetCellLine(c, r));
    const GrafcetTool tool = DownGrafcetTool();
    if (!cell.empty() && tool != GrafcetTool::Selection && tool != GrafcetTool::Eraser &&
        services().dialogs.MessageBox(Texts[MsgGrafcetCellNotFree], "QUORVEL", MsgIcon::Information,
                                      MsgButtons::OkCancel) == MsgAnswer::Cancel)
        return;
    // A cell holding exactly this marker is left alone by all tools, the eraser included, even
    // when the question above was answered with Ok.
    if (cell == kGrafcetActionMarker) return;

    switch (tool) {
    case GrafcetTool::Selection:
        return;
    case GrafcetTool::Eraser:
        EraseGrafcetCell(ProjectDocument, c, r);
        break;
    case GrafcetTool::InitialStep:
        if (!InitialStepHasRoom(ProjectDocument, c, r)) return;
        PlaceGrafcetStep(true, c, r, cell);
        return;
    case GrafcetTool::Step:
        PlaceGrafcetStep(false, c, r, cell);
        return;
    case GrafcetTool::Transition:
        PlaceTransition(c, r, cell);
        break;
    case GrafcetTool::Jump:
        PlaceJump(c, r);
        break;
    case GrafcetTool::AndBranch:
    case GrafcetTool::AndUp:
    case GrafcetTool::AndUpLeft:
        ApplyAndTool(tool, c, r);
        return;
    default:
        // Tools that need neither a dialog nor a check of the page end here, with their marker as
        // the whole cell text.
        ProjectDocument.Set(GrafcetCellLine(c, r), std::string(LoneMarkerOf(tool)));
        break;
    }
    RedrawPage();
}

// Places a new step, or edits the step of the tool's kind standing there.
void TForm1::PlaceGrafcetStep(bool initial, int c, int r, const std::string& cell) {
    AppWindows& w = Windows();
    TForm3& actions = w.Form3;
    LoadGrafcetConfiguration();
    int number = NextStepNumber;
    // An edited step keeps its own number: with NextStepNumber at 7 and a step 3 in the cell, both
    // number and NextStepNumber become 3. The upper limit is tested for new steps alone, so a step
    // already standing above it can still be opened.
    if (EditsStepOfKind(cell, initial)) {
        // An unreadable number ends the click before the dialog opens, with cell and
        // NextStepNumber untouched.
        std::optional<int> read = StepNumberForEdit(cell);
        if (!read) {
            services().dialogs.MessageBox(
                StepNumberUnreadableText(Texts.Current(), FieldAt(cell, 20, 3)), "QUORVEL",
                MsgIcon::Error, MsgButtons::Ok);
            return;
        }
        number = *read;
        NextStepNumber = static_cast<std::uint8_t>(number);
        std::array<std::string, 4> loaded = StepActionsForEdit(cell);
        for (std::size_t k = 0; k < loaded.size(); ++k)
            actions.ActionBoxes()[k]->SetText(loaded[k]);
        actions.Edit1.Text = StepProcedureForEdit(cell);
    } else if (number > kHighestStepNumber) {
        // The step tables of the debug link end there.
        services().dialogs.MessageBox(StepAboveLimitText(Texts.Current()), "QUORVEL",
                                      MsgIcon::Information, MsgButtons::Ok);
        return;
    }
    // Either dialog leaves its result in Form3, from which the values are read below.
    Form& dialog = WorkingMode != "Normal" ? static_cast<Form&>(w.Form28) : actions;
    if (dialog.ShowModal() == 1) {
        StepValues values{number, actions.Actions(), actions.Edit1.Text};
        // The step text and the action markers come from the same values and are written together,
        // so that the page shows the actions the step holds. A cancelled dialog changes neither.
        ProjectDocument.Set(GrafcetCellLine(c, r), StepCellText(initial, values));
        SetActionMarkers(ProjectDocument, c, r, values.Actions);
    }
    RedrawPage();
}

void TForm1::PlaceTransition(int c, int r, const std::string& cell) {
    TForm4& condition = Windows().Form4;
    ListSteps();
    ListStepTimers();
    if (WorkingMode != "Normal") {
        // What the sensor test dialog preselects from.
        condition.Label1.Caption =
            cell.compare(0, 11, "Transition*") == 0 ? FieldAt(cell, 21, 7) : std::string();
    }
    Form& dialog = WorkingMode != "Normal" ? static_cast<Form&>(Windows().Form27) : condition;
    // Form27 too hands its condition over in the edits of Form4. On cancel the old transition
    // stays.
    if (dialog.ShowModal() == 1)
        ProjectDocument.Set(GrafcetCellLine(c, r),
                            TransitionCellText(condition.Edit1.Text, condition.Edit4.Text));
}

void TForm1::PlaceJump(int c, int r) {
    TForm7& target = Windows().Form7;
    ListSteps();
    if (target.ShowModal() == 1)
        ProjectDocument.Set(GrafcetCellLine(c, r), JumpCellText(target.ComboBox1.Text));
}

void TForm1::ApplyAndTool(GrafcetTool tool, int c, int r) {
    if (!AnythingAbove(ProjectDocument, c, r)) {
        services().dialogs.MessageBox(Texts[MsgNothingAbove], "QUORVEL", MsgIcon::Information,
                                      MsgButtons::Ok);
        return;
    }
    const std::string marker(LoneMarkerOf(tool));
    // The order differs by tool. AndUp and AndUpLeft have their marker in place when the vertical
    // above is filled; AndBranch writes its own afterwards, so its marker is what remains in the
    // cell whatever the fill put there.
    if (tool != GrafcetTool::AndBranch) ProjectDocument.Set(GrafcetCellLine(c, r), marker);
    FillAndVerticalAbove(ProjectDocument, c, r);
    if (tool == GrafcetTool::AndBranch) ProjectDocument.Set(GrafcetCellLine(c, r), marker);
    RedrawPage();
}

} // namespace quorvel
