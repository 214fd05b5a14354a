/*
 * Draws a link between two cells as a run of connector symbols: along the start row to a routing
 * column, down it, and back along the end row. WriteLink finds the column and checks the whole
 * path before its first write, so a refused link leaves the page as it was. The writes then depend
 * on their order, since later ones read or overwrite earlier ones.
 */
#include "editor/flowchart_link.h"

#include <algorithm>
#include <string>
#include <utility>

#include "editor/cell_texts.h"
#include "editor/flowchart_cells.h"

namespace quorvel {
namespace {

const std::string kH(kHorizontalMarker), kV(kVerticalMarker), kFinIf2(kFinIf2Marker),
    kFinWhile(kFinWhileMarker), kBas(kBasMarker);

bool Is(const FlowPage& page, int c, int r, std::string_view marker) {
    return MatchesWhole(page.Get(c, r), marker);
}

// Something flows down into the cell from above: a symbol that is not one
// of the connectors that end sideways.
bool FlowsDownInto(const FlowPage& page, int c, int r) {
    return !page.Empty(c, r - 1) && !Is(page, c, r - 1, kFinIf2) && !Is(page, c, r - 1, kH) &&
           !Is(page, c, r - 1, kFinWhile);
}

// The routing column, or nothing when no column is free before the edge.
// A column is free from the lower row up to the row below the upper one.
int RoutingColumn(const FlowPage& page, FlowCell s, FlowCell e) {
    // An occupied cell moves the search one column right and back to the lower row. From (2, 1) to
    // (4, 5) with (4, 3) taken, column 4 fails and column 5 is tried from row 5. The upper row is
    // left to PathFree.
    int i = std::max(s.Col, e.Col), j = e.Row;
    while (j != s.Row) {
        if (i >= page.Columns()) break;
        if (!page.Empty(i, j)) {
            ++i;
            j = e.Row;
        } else {
            --j;
        }
    }
    return i;
}

bool PathFree(const FlowPage& page, FlowCell s, FlowCell e, int col) {
    for (int x = s.Col; x <= col; ++x)
        if (!page.Empty(x, s.Row)) return false;
    for (int y = s.Row; y <= e.Row; ++y)
        if (!page.Empty(col, y)) return false;
    for (int x = e.Col; x <= col; ++x)
        if (!page.Empty(x, e.Row)) return false;
    return true;
}

// Two clicks on one cell: the connector that joins its neighbours.
void JoinNeighbours(FlowPage& page, int c, int r) {
    auto h = [&](int x, int y) { return Is(page, x, y, kH); };
    auto v = [&](int x, int y) { return Is(page, x, y, kV); };
    auto empty = [&](int x, int y) { return page.Empty(x, y); };
    // The tests look only at neighbours, and a later match replaces an earlier one, so the corners
    // come last. With no match the cell keeps what WriteLink put there.
    if (h(c - 1, r) && h(c + 1, r)) page.Set(c, r, kH);
    if (v(c, r - 1) && v(c, r + 1)) page.Set(c, r, kV);
    if (h(c - 1, r) && empty(c + 1, r)) page.Set(c, r, kH);
    if (v(c, r - 1) && empty(c, r + 1)) page.Set(c, r, kV);
    if (empty(c - 1, r) && h(c + 1, r)) page.Set(c, r, kH);
    if (empty(c, r - 1) && v(c, r + 1)) page.Set(c, r, kV);
    if (h(c - 1, r) && v(c, r + 1)) page.Set(c, r, kBas);
    if (v(c, r - 1) && h(c - 1, r)) page.Set(c, r, kFinIf2);
}

} // namespace

LinkOutcome WriteLink(FlowPage& page, FlowCell start, FlowCell end) {
    // From here on s is never below e; on one row their columns may come in either order.
    if (end.Row < start.Row) std::swap(start, end);
    const FlowCell s = start, e = end;
    const int C = RoutingColumn(page, s, e);
    if (C > page.Columns() - 1) return LinkOutcome::Impossible;
    if (!PathFree(page, s, e, C)) return LinkOutcome::Unresolved;
    const bool oneRow = s.Row == e.Row;

    page.Set(s.Col, s.Row, FlowsDownInto(page, s.Col, s.Row) ? kFinWhile : kH);
    for (int x = s.Col + 1; x < C; ++x)
        page.Set(x, s.Row, kH);
    if (oneRow)
        page.Set(C, s.Row, page.Empty(C, e.Row) ? kH : kFinIf2);
    else if (C == s.Col)
        page.Set(C, s.Row,
                 Is(page, C - 1, s.Row, kH) || MatchesPrefix(page.Get(C - 1, s.Row), kIfMarker)
                     ? kBas
                     : kV);
    else
        page.Set(C, s.Row, kBas);
    for (int y = s.Row + 1; y < e.Row; ++y)
        page.Set(C, y, kV);
    // On one row this replaces the corner written above, and only the cell overhead decides the
    // symbol.
    if (oneRow)
        page.Set(C, e.Row, page.Empty(C, e.Row - 1) ? kH : kFinIf2);
    else if (C == e.Col)
        page.Set(C, e.Row,
                 Is(page, C - 1, e.Row, kH) || Is(page, C - 1, e.Row, kJoinIfMarker) ? kFinIf2
                                                                                     : kV);
    else
        page.Set(C, e.Row, kFinIf2);
    for (int x = e.Col; x < C; ++x)
        page.Set(x, e.Row, kH);
    // Has to follow the fill above, which has just put kH on the end cell.
    if (C != e.Col && FlowsDownInto(page, e.Col, e.Row)) page.Set(e.Col, e.Row, kFinWhile);
    if (s == e) JoinNeighbours(page, s.Col, s.Row);
    return LinkOutcome::Written;
}

} // namespace quorvel
