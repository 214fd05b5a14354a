// The "Propriétés" command of the page pictures: the dialog of the symbol
// under the mouse, preset from its cell, rewrites the cell when confirmed.
// The cell is written as by the symbol's tool, without the questions, the
// group repairs and the undo step of a click.
#include "app/form1.h"
#include "document/project_document.h"
#include "editor/element_properties.h"
#include "editor/grafcet_cells.h"

namespace quorvel {

void TForm1::Proprits1Click() {
    const int c = HoverCol, r = HoverRow;
    if (ProjectKind == 1) {
        // No Grafcet cell holds a flowchart symbol.
        if (GrafcetCellText(ProjectDocument, c, r).empty()) Inform(Texts[MsgNothingToDefine]);
        return;
    }
    if (ProjectKind != 2) return;
    const int shown = PageTabs.TabIndex == 0 ? 0 : CurrentFlowPage;
    FlowPage page(ProjectDocument, shown, PageFormatFactor);
    const PropertiesAction action = PropertiesActionFor(page.Get(c, r), shown == 0);
    switch (action.Kind) {
    case PropertiesKind::NothingToDefine:
        Inform(Texts[MsgNothingToDefine]);
        break;
    case PropertiesKind::Configuration:
        ConfigurationES2Click();
        break;
    case PropertiesKind::Tool: {
        // A confirmed change is a change of the project like any other: it
        // is offered for saving, and the generated texts no longer match.
        const std::vector<std::string> before = ProjectDocument.Lines();
        ActWithFlowTool(action.Tool, page, c, r);
        if (ProjectDocument.Lines() != before) {
            ModifiedFlag = 1;
            ClearGeneratedTexts();
        }
        break;
    }
    case PropertiesKind::None:
        break;
    }
}

} // namespace quorvel
