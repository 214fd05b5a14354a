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
};

void PaintFlowchartPage(TCanvas& canvas, const LineBuffer& document, const FlowPageView& view);

} // namespace quorvel
