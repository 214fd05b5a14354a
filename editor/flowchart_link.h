#pragma once
// The link tool's path: between two empty cells of a flowchart page it
// routes connector cells along the upper cell's row to a free column, down
// that column and back along the lower cell's row.
#include "editor/flow_page.h"

namespace quorvel {

enum class LinkOutcome {
    Written,
    Impossible, // no free column before the page edge
    Unresolved, // the path along the rows or down the column is not free
};

// Both cells are empty (the caller checked). Writes nothing unless the
// outcome is Written.
LinkOutcome WriteLink(FlowPage& page, FlowCell start, FlowCell end);

} // namespace quorvel
