// "Copier vers...": the selected block of the shown page as a picture, or
// the whole text of the shown text tab, on the system clipboard.
#include "app/form1.h"
#include "editor/clipboard_copy.h"
#include "editor/page_style.h"

namespace quorvel {

void TForm1::Copiespciale1Click() {
    Clipboard& clipboard = services().clipboard;
    const TabRole role = SelectedPageTab().Role;
    if (role == TabRole::CText) {
        clipboard.PutText(ClipboardText(CodeText));
        return;
    }
    if (role == TabRole::Algorithm) {
        clipboard.PutText(ClipboardText(AlgorithmText));
        return;
    }
    if (ProjectKind != 1 && ProjectKind != 2) return;
    const bool grafcet = ProjectKind == 1;
    const int w = grafcet ? GrafcetCellSize : FlowCellWidth;
    const int h = grafcet ? GrafcetCellSize : FlowCellHeight;
    // The block stays out of the Selection* fields: they keep the block of
    // the last cut or copy, which a paste still needs.
    const CellBlock block = SelectedBlock();
    RedrawShownPage(); // without the rubber band
    Image39.Canvas =
        BlockPicture(grafcet ? Image1.Canvas : Image22.Canvas, block, w, h, kPageColour);
    clipboard.PutPicture(Image39.Canvas);
}

} // namespace quorvel
