// The flowchart link tool: two clicks on empty cells of the shown page,
// carried by the hidden link-start and link-end palette buttons.
#include "app/form1.h"
#include "editor/flowchart_link.h"

namespace quorvel {

// The palette buttons carry the state of a link: Lien1Click presses SpeedButton37, an accepted
// start cell is remembered and presses SpeedButton38, and the next click passes both ends to
// WriteLink. A refused start or end falls back to SpeedButton28, and the link has to be begun
// again from the menu.
void TForm1::Lien1Click() {
    Label2.Caption = Texts[PromptLinkStart];
    SpeedButton37.SetDown(true);
}

bool TForm1::TakeLinkStart(const FlowPage& page, int c, int r) {
    if (!page.Empty(c, r)) {
        Inform(Texts[MsgLinkStartNotEmpty]);
        Label2.Caption.clear();
        SpeedButton28.SetDown(true);
        return false;
    }
    SpeedButton38.SetDown(true);
    Label2.Caption = Texts[PromptLinkEnd];
    LinkStartCol = static_cast<std::uint8_t>(c);
    LinkStartRow = static_cast<std::uint8_t>(r);
    return true;
}

bool TForm1::FinishLink(FlowPage& page, int c, int r) {
    Label2.Caption.clear();
    // Done before the checks, so the link tool is left whatever the outcome.
    SpeedButton28.SetDown(true);
    if (!page.Empty(c, r)) {
        Inform(Texts[MsgLinkEndNotEmpty]);
        return false;
    }
    LinkEndCol = static_cast<std::uint8_t>(c);
    LinkEndRow = static_cast<std::uint8_t>(r);
    switch (WriteLink(page, {LinkStartCol, LinkStartRow}, {LinkEndCol, LinkEndRow})) {
    case LinkOutcome::Impossible:
        Inform(Texts[MsgLinkImpossible]);
        return false;
    case LinkOutcome::Unresolved:
        Inform(Texts[MsgLinkUnresolved]);
        return false;
    case LinkOutcome::Written:
        break;
    }
    RepaintFlowPage(page.Number());
    return true;
}

} // namespace quorvel
