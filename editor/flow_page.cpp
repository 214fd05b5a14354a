/*
 * Maps cell positions of one page to lines of the shared document, with Inside guarding both reads
 * and writes.
 */
#include "editor/flow_page.h"

#include "editor/cell_texts.h"

namespace quorvel {

int FlowPage::Columns() const {
    return FlowPageColumns(factor_);
}

int FlowPage::Rows() const {
    return FlowPageRows(factor_);
}

bool FlowPage::Inside(int c, int r) const {
    return page_ >= 0 && page_ <= 5 && c >= 0 && r >= 0 && c < Columns() && r < Rows();
}

std::string FlowPage::Get(int c, int r) const {
    // Lets callers probe neighbours such as c - 1 or r + 1 at an edge without checking first.
    if (!Inside(c, r)) return {};
    return document_.Get(CellLineIndex(page_, factor_, c, r));
}

void FlowPage::Set(int c, int r, const std::string& text) {
    if (Inside(c, r)) document_.Set(CellLineIndex(page_, factor_, c, r), text);
}

} // namespace quorvel
