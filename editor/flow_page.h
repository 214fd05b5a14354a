#pragma once
// One flowchart page of the document seen as its grid of cells. A position
// outside the page reads as an empty cell and is never written, so that no
// edit reaches the cells of another page or the configuration lines.
#include <string>

#include "platform/line_buffer.h"

namespace quorvel {

struct FlowCell {
    int Col = 0, Row = 0;
    bool operator==(const FlowCell&) const = default;
};

class FlowPage {
  public:
    // page 0 is the main page, 1 to 5 the interrupt pages; factor 1 or 2.
    FlowPage(LineBuffer& document, int page, int factor)
        : document_(document), page_(page), factor_(factor == 2 ? 2 : 1) {}

    int Number() const { return page_; }
    int Columns() const;
    int Rows() const;
    bool Inside(int c, int r) const;
    std::string Get(int c, int r) const;
    bool Empty(int c, int r) const { return Get(c, r).empty(); }
    void Set(int c, int r, const std::string& text);
    void Clear(int c, int r) { Set(c, r, ""); }

  private:
    LineBuffer& document_;
    int page_;
    int factor_;
};

} // namespace quorvel
