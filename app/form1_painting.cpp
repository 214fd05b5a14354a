// The page painters of the main window: the editor state that follows the
// document, the palette of the project kind, then the page picture.
#include "app/app_windows.h"
#include "app/form1.h"
#include "editor/flowchart_painter.h"
#include "editor/grafcet_painter.h"

namespace quorvel {
// Keeps the editor state in step with the document and repaints the page picture. RedrawPage
// restarts the step numbering, refills the action boxes of Form3 and then paints by ProjectKind;
// RedrawInterruptPage repaints the flowchart page in CurrentFlowPage and leaves lists and counts
// alone. Both first disable the block commands and switch the palette, and both take the flowchart
// geometry and words from FlowPageOf.
void TForm1::DisableBlockCommands() {
    for (MenuItem* item : {&Couper1, &Copier1, &Copiespciale1, &Supprimer1, &Couper2, &Copier2,
                           &Copiervers1, &Supprimer3})
        item->Enabled = false;
}

// Kind 1 gives the Grafcet palette; every other value gives the flowchart palette.
void TForm1::ShowPaletteOfKind(std::uint8_t kind) {
    const bool grafcet = kind == 1;
    ShowAll({&SpeedButton1, &SpeedButton2, &SpeedButton3, &SpeedButton5, &SpeedButton7,
             &SpeedButton8, &SpeedButton9, &SpeedButton10, &SpeedButton11, &SpeedButton12,
             &SpeedButton13, &SpeedButton14, &SpeedButton29, &SpeedButton30, &SpeedButton31,
             &SpeedButton32, &SpeedButton33, &SpeedButton34},
            grafcet);
    ShowAll({&SpeedButton4, &SpeedButton15, &SpeedButton16, &SpeedButton17, &SpeedButton18,
             &SpeedButton19, &SpeedButton20, &SpeedButton21, &SpeedButton22, &SpeedButton23,
             &SpeedButton24, &SpeedButton25, &SpeedButton26, &SpeedButton27, &SpeedButton28,
             &SpeedButton35, &SpeedButton36, &Label1},
            !grafcet);
    SpeedButton6.Enabled = SpeedButton13.Enabled = true;
    SpeedButton14.Enabled = grafcet;
    // Only switched on here: a change to Grafcet hides this button but leaves its Enabled state as
    // it was.
    if (!grafcet) SpeedButton28.Enabled = true;
}

FlowPageView TForm1::FlowPageOf(int page) const {
    return {page,
            PageFormatFactor == 2 ? 2 : 1,
            FlowCellWidth,
            FlowCellHeight,
            Texts[WordBegin],
            Texts[WordConfiguration],
            Texts[WordEnd]};
}

void TForm1::RedrawPage() {
    // Stays 1 for a flowchart; the Grafcet painter returns the value that replaces it.
    NextStepNumber = 1;
    DisableBlockCommands();
    PinItems outputs = PinRowOutputItems(ReadPickListSource());
    OutputCount = outputs.Count;
    for (ComboBox* box : Windows().Form3.ActionBoxes()) {
        box->ClearItems();
        box->SetItems(outputs.Items);
    }
    // With any other kind the palette and both pictures stay as they are.
    if (ProjectKind == 1) {
        ShowPaletteOfKind(1);
        NextStepNumber =
            PaintGrafcetPage(Image1.Canvas, ProjectDocument, GrafcetCellSize, Image5.Canvas);
    } else if (ProjectKind == 2) {
        ShowPaletteOfKind(2);
        PaintFlowchartPage(Image22.Canvas, ProjectDocument, FlowPageOf(0));
    }
}

void TForm1::RedrawInterruptPage() {
    ShowPaletteOfKind(2);
    DisableBlockCommands();
    PaintFlowchartPage(Image22.Canvas, ProjectDocument, FlowPageOf(CurrentFlowPage));
}

} // namespace quorvel
