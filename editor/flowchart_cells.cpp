/*
 * Writes flowchart symbols as fixed-column text cells, reads their fields back, and applies the
 * rules for symbols that span several cells. Writers and readers share column numbers, so a change
 * on one side needs the same change on the other. The group functions work through FlowPage, where
 * a position off the page reads as empty and a write there is dropped. WriteLoop and WriteForGroup
 * do not check for room themselves, so LoopFits and ForGroupFits have to be asked first.
 */
#include "editor/flowchart_cells.h"

#include "document/columns.h"
#include "editor/cell_texts.h"

namespace quorvel {
namespace {

struct Field {
    // Counted from 1: column 20 is index 19 of the string.
    std::size_t column;
    std::string text;
    std::size_t width; // 0: the last field, unlimited
};

// The template (marker padded with blanks) with each field inserted at its
// column, in increasing column order. A field is cut to its width so that
// the fields after it keep their columns.
std::string BuildCell(std::string_view marker, std::size_t length,
                      std::initializer_list<Field> fields) {
    std::string cell = PaddedTo(std::string(marker), length);
    for (const Field& f : fields)
        InsertAtColumn(cell, f.column, f.width ? f.text.substr(0, f.width) : f.text);
    return cell;
}

bool IsFor(std::string_view cell, std::string_view marker) {
    return MatchesWhole(cell, marker);
}

} // namespace

std::string FixedToolText(FlowTool tool) {
    switch (tool) {
    case FlowTool::Begin:
        return std::string(kBeginMarker);
    case FlowTool::End:
        return std::string(kEndMarker);
    case FlowTool::JoinIf:
        return std::string(kJoinIfMarker);
    case FlowTool::FinWhile:
        return std::string(kFinWhileMarker);
    case FlowTool::Horizontal:
        return std::string(kHorizontalMarker);
    case FlowTool::Vertical:
        return std::string(kVerticalMarker);
    case FlowTool::FinIf2:
        return std::string(kFinIf2Marker);
    case FlowTool::Bas:
        return std::string(kBasMarker);
    default:
        return {};
    }
}

bool IsForMember(std::string_view cell) {
    // The head "For1" is left out, so it can still be told from its members. For3 is matched by
    // prefix because its cell carries the loop's values after the marker.
    return IsFor(cell, "For2") || IsFor(cell, "For4") || IsFor(cell, "For5") ||
           MatchesPrefix(cell, "For3");
}

bool IsGroupMember(std::string_view cell) {
    return IsForMember(cell) || MatchesWhole(cell, kJunctionMarker);
}

bool IsLoopTest(std::string_view cell) {
    // The prefix ends in a blank, which tells a test from the junction "While0".
    return MatchesPrefix(cell, kLoopTestPrefix);
}

std::array<FlowCell, 5> ForGroupCells(int c, int r) {
    // Three cells down one column, then two in the next: head (3, 4) gives (3, 4), (3, 5), (3, 6),
    // (4, 6), (4, 7). WriteForGroup pairs its texts with this order.
    return {{{c, r}, {c, r + 1}, {c, r + 2}, {c + 1, r + 2}, {c + 1, r + 3}}};
}

bool ForGroupFits(const FlowPage& page, int c, int r) {
    // The last cell is on row r + 3, so on a page of 10 rows the head can be on row 6 at the
    // lowest.
    return c >= 0 && r >= 0 && c < page.Columns() - 1 && r <= page.Rows() - 4;
}

bool RemoveOrphanJunction(FlowPage& page, int c, int r) {
    // On the last row the cell below reads as empty, so a junction there is removed as well.
    if (!MatchesWhole(page.Get(c, r), kJunctionMarker) || IsLoopTest(page.Get(c, r + 1)))
        return false;
    page.Clear(c, r);
    return true;
}

bool LoopFits(const FlowPage& page, int c, int r) {
    return MatchesWhole(page.Get(c, r - 1), kJunctionMarker) || page.Inside(c, r + 1);
}

bool AsksBeforeWriting(const FlowPage& page, FlowTool tool, int c, int r) {
    switch (tool) {
    case FlowTool::Selection:
    case FlowTool::Eraser:
        return false;
    case FlowTool::For:
        for (const FlowCell& cell : ForGroupCells(c, r))
            if (!page.Empty(cell.Col, cell.Row)) return true;
        return false;
    case FlowTool::Loop:
        if (!page.Empty(c, r)) return true;
        // The same junction test as in LoopFits and WriteLoop; the three must agree on which cells
        // the loop takes.
        return !MatchesWhole(page.Get(c, r - 1), kJunctionMarker) && !page.Empty(c, r + 1);
    default:
        return !page.Empty(c, r);
    }
}

bool RepairForGroup(FlowPage& page, int c, int r, bool wasHead) {
    if (IsFor(page.Get(c, r), "For1")) return false;
    const std::array<FlowCell, 5> group = ForGroupCells(c, r);
    // A "For2" here means the group has lost its head. Clearing starts at index 1 to keep whatever
    // now stands in the head's place.
    if (IsFor(page.Get(c, r + 1), "For2")) {
        for (std::size_t i = 1; i < group.size(); ++i)
            page.Clear(group[i].Col, group[i].Row);
        return true;
    }
    bool emptied = false;
    // Without a "For2" only cells that still hold a For member are cleared, so other symbols in
    // those places stay.
    for (std::size_t i = 1; wasHead && i < group.size(); ++i)
        if (IsForMember(page.Get(group[i].Col, group[i].Row))) {
            page.Clear(group[i].Col, group[i].Row);
            emptied = true;
        }
    return emptied;
}

int OpenConditionals(const FlowPage& page, int c, int r) {
    int open = 0;
    // Row r itself is not counted. If, If, join above it gives 1; more joins than openings gives a
    // negative number.
    for (int row = 0; row < r; ++row) {
        std::string cell = page.Get(c, row);
        if (MatchesPrefix(cell, kIfMarker)) ++open;
        if (MatchesWhole(cell, kJoinIfMarker)) --open;
    }
    return open;
}

bool BasAllowed(const FlowPage& page, int c, int r) {
    return !MatchesWhole(page.Get(c - 1, r), kFinWhileMarker);
}

void EraseAt(FlowPage& page, int c, int r) {
    std::string cell = page.Get(c, r);
    if (IsLoopTest(cell)) page.Clear(c, r - 1);
    if (IsFor(cell, "For1"))
        for (const FlowCell& member : ForGroupCells(c, r))
            page.Clear(member.Col, member.Row);
    page.Clear(c, r);
}

bool TakesUndoStep(FlowTool tool) {
    return tool != FlowTool::Selection && tool != FlowTool::LinkStart;
}

std::string IfText(const std::string& display, const std::string& code) {
    // The display form takes columns 20 to 79 and the C form 100 to 159, the full width that
    // FitsColumns allows.
    return BuildCell(kIfMarker, 117, {{20, display, 60}, {100, code, 60}});
}

std::string LoopTestText(const std::string& display, const std::string& code) {
    // Padding "While" with blanks produces the prefix that IsLoopTest looks for.
    return BuildCell("While", 118, {{20, display, 60}, {100, code, 60}});
}

void WriteLoop(FlowPage& page, int c, int r, const std::string& test) {
    if (MatchesWhole(page.Get(c, r - 1), kJunctionMarker)) {
        page.Set(c, r, test);
        page.Set(c, r - 1, std::string(kJunctionMarker));
    } else {
        page.Set(c, r + 1, test);
        page.Set(c, r, std::string(kJunctionMarker));
    }
}

void WriteForGroup(FlowPage& page, int c, int r, const std::string& record) {
    const std::array<FlowCell, 5> g = ForGroupCells(c, r);
    const std::array<std::string, 5> texts = {"For1", "For2", record, "For4", "For5"};
    for (std::size_t i = 0; i < g.size(); ++i)
        page.Set(g[i].Col, g[i].Row, texts[i]);
}

std::string ActionText(const std::array<std::string, 4>& a) {
    // The slots touch: a 12-character first action is cut to 10 and ends at column 39, just before
    // the second.
    return BuildCell(kFlowActionMarker, 86,
                     {{30, a[0], 10}, {40, a[1], 10}, {50, a[2], 10}, {60, a[3], 0}});
}

std::string CalculationText(const std::array<std::string, 4>& s) {
    return BuildCell(kCalculationMarker, 129,
                     {{30, s[0], 30}, {60, s[1], 30}, {90, s[2], 30}, {120, s[3], 0}});
}

std::string ProcedureText(const std::string& call) {
    return BuildCell(kProcedureMarker, 21, {{20, call, 0}});
}

std::string TextSymbolText(const std::array<std::string, 6>& l) {
    std::string cell = BuildCell(kTextMarker, 132,
                                 {{20, l[0], 0},
                                  {40, l[1], 0},
                                  {60, l[2], 0},
                                  {80, l[3], 0},
                                  {100, l[4], 0},
                                  {120, l[5], 0}});
    // Index 19 is column 20, where the first line starts, so the marker itself does not count as
    // text.
    if (cell.find_first_not_of(' ', 19) == std::string::npos) return {};
    return cell;
}

std::array<std::string, 4> ActionSlots(std::string_view cell) {
    return {TypedField(cell, 30, 10), TypedField(cell, 40, 10), TypedField(cell, 50, 10),
            TypedField(cell, 60, 0)};
}

std::array<std::string, 4> CalculationStatements(std::string_view cell) {
    std::array<std::string, 4> statements;
    for (std::size_t k = 0; k < statements.size(); ++k) {
        std::string field = FieldAt(cell, 30 * (k + 1), 30);
        if (!field.empty() && field[0] != ' ') statements[k] = WithoutBlanks(field);
    }
    return statements;
}

std::array<std::string, 6> TextSymbolLines(std::string_view cell) {
    std::array<std::string, 6> lines;
    for (std::size_t k = 0; k < lines.size(); ++k)
        lines[k] = TypedField(cell, 20 * (k + 1), k + 1 < lines.size() ? 20 : 0);
    return lines;
}

ProcedureCall ReadProcedureCall(std::string_view cell) {
    ProcedureCall call;
    // Text that begins with delay is read as a delay and leaves Name empty. With "delay_ms(500)"
    // at column 20, the unit is at 26 and the digits start at 29, where "500)" loses its bracket
    // and gives 500.
    if (FieldAt(cell, 20, 5) != "delay") {
        call.Name = TypedField(cell, 20, 0);
        return call;
    }
    call.Delay = true;
    call.Millis = FieldAt(cell, 26, 2) == "ms";
    std::string digits;
    for (char ch : FieldAt(cell, 29, 11))
        if (ch != ')' && ch != ' ') digits += ch;
    call.Duration = ParseDecimal(digits);
    return call;
}

ForValues ReadForValues(std::string_view record) {
    // Start is read from columns 10 to 19, End from 20 to 29 and the variable from 30 to 38.
    return {ParseDecimal(WithoutBlanks(FieldAt(record, 10, 10))),
            ParseDecimal(WithoutBlanks(FieldAt(record, 20, 10))), TypedField(record, 30, 9)};
}

} // namespace quorvel
