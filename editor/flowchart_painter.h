#pragma once
// The picture of a flowchart page (the main page or an interrupt page): the
// dotted grid and every symbol, drawn from the cell texts of the document.
#include <string>

#include "platform/canvas.h"
#include "platform/line_buffer.h"

namespace quorvel {

struct FlowPageView {
    int Page = 0;   // 0 the main page, 1 to 5 the interrupt pages
    int Factor = 1; // 1: 20 x 40 cells, 2: 10 x 80
    int CellWidth = 0, CellHeight = 0;
    // The words of the start and end symbols in the interface language.
    std::string WordBegin, WordConfiguration, WordEnd;
    // Without texts, the symbols are drawn without their words and fields
    // (the palette pictures, too small to show them).
    bool Texts = true;
};

void PaintFlowchartPage(TCanvas& canvas, const LineBuffer& document, const FlowPageView& view);
// The symbols of the page's first columns x rows cells, drawn over what the
// canvas holds, without the grid.
void PaintFlowchartCells(TCanvas& canvas, const LineBuffer& document, const FlowPageView& view,
                         int columns, int rows);

} // namespace quorvel
