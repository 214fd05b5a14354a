#pragma once
// Reading the cell texts of the pages: where a cell lives in the document,
// how a marker is recognised and the fields the pictures show.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/line_buffer.h"

namespace quorvel {

// ---- where the cells are ----
inline constexpr int kGrafcetColumns = 20, kGrafcetRows = 40;

// The document line of Grafcet cell (c, r).
inline std::size_t GrafcetCellLine(int c, int r) {
    return 50 + 40 * static_cast<std::size_t>(c) + static_cast<std::size_t>(r);
}

// A flowchart page: page 0 is the main page, 1 to 5 the interrupt pages.
// The factor is 1 for pages of 20 x 40 cells and 2 for 10 x 80.
inline int FlowPageColumns(int factor) {
    return 20 / factor;
}
inline int FlowPageRows(int factor) {
    return 40 * factor;
}
inline std::size_t CellLineIndex(int page, int factor, int c, int r) {
    std::size_t base = page == 0 ? 50 : 850 + 800 * static_cast<std::size_t>(page);
    return base + 40 * static_cast<std::size_t>(factor) * static_cast<std::size_t>(c) +
           static_cast<std::size_t>(r);
}

// The text of flowchart cell (c, r) of the page; a position outside the page
// reads as an empty cell.
std::string FlowCellText(const LineBuffer& document, int page, int factor, int c, int r);

// ---- markers ----
// The first n characters of the text equal the marker's, letter case aside
// (a text shorter than n does not match).
bool MatchesPrefix(std::string_view text, std::string_view marker);
// The whole text equals the marker, letter case aside.
bool MatchesWhole(std::string_view text, std::string_view marker);

// ---- fields ----
// The decimal value of a number field, reading up to the first blank; nothing
// when no digits come first or anything but digits comes before the blank.
std::optional<int> LeadingNumber(std::string_view field);

// Grafcet steps: the number as the page shows it (the first 2 characters at
// column 20) and action k (1 to 4) as the page shows it (6 characters at
// column 20 + 10 k).
std::string StepNumberShown(std::string_view cell);
std::string StepActionShown(std::string_view cell, int k);
// An action slot of blanks holds no action; so does a slot cut short by
// the end of the line.
bool IsBlankAction(std::string_view action);

// A text built for a flowchart symbol, shown with its blanks removed: its
// first 20 characters without any blank.
std::string BlanksRemoved(std::string_view text);

// The For3 record of a For group: start value, end value, variable and sign.
struct ForFields {
    std::string Start, End, Variable;
    char Sign = ' ';
};
ForFields ReadForRecord(std::string_view record);

// A calculation statement as the page shows it: its 15 characters without
// blanks and semicolons.
std::string StatementShown(std::string_view cell, int k);

} // namespace quorvel
