/*
 * Locates a flowchart cell's text by grid position, compares it with markers regardless of letter
 * case and cuts out the fixed-column fields that the pictures show. The flowchart painter fetches
 * a text, matches its marker, then reads fields from the same string. No function keeps state
 * between calls.
 */
#include "editor/cell_texts.h"

#include <cctype>

#include "document/columns.h"

namespace quorvel {
namespace {

bool SameLetters(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // std::tolower is undefined for negative values, which a plain char such as 0xE9 can be, hence
    // the casts.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

} // namespace

std::string FlowCellText(const LineBuffer& document, int page, int factor, int c, int r) {
    if (c < 0 || r < 0 || c >= FlowPageColumns(factor) || r >= FlowPageRows(factor)) return {};
    return document.Get(CellLineIndex(page, factor, c, r));
}

bool MatchesPrefix(std::string_view text, std::string_view marker) {
    return text.size() >= marker.size() && SameLetters(text.substr(0, marker.size()), marker);
}

bool MatchesWhole(std::string_view text, std::string_view marker) {
    return SameLetters(text, marker);
}

std::optional<int> LeadingNumber(std::string_view field) {
    // Without a blank, end is npos and the whole field is parsed.
    std::size_t end = field.find(' ');
    return ParseDecimal(field.substr(0, end));
}

std::string StepNumberShown(std::string_view cell) {
    return FieldAt(cell, 20, 2);
}

std::string StepActionShown(std::string_view cell, int k) {
    return FieldAt(cell, static_cast<std::size_t>(20 + 10 * k), 6);
}

bool IsBlankAction(std::string_view action) {
    return action.find_first_not_of(' ') == std::string_view::npos;
}

std::string BlanksRemoved(std::string_view text) {
    // The cut comes first, so blanks count towards the 20 characters.
    return WithoutBlanks(text.substr(0, 20));
}

ForFields ReadForRecord(std::string_view record) {
    return {FieldAt(record, 10, 9), FieldAt(record, 20, 9), FieldAt(record, 30, 9),
            ColumnChar(record, 40).value_or(' ')};
}

std::string StatementShown(std::string_view cell, int k) {
    std::string shown;
    for (char ch : FieldAt(cell, static_cast<std::size_t>(30 * k), 15))
        if (ch != ' ' && ch != ';') shown += ch;
    return shown;
}

} // namespace quorvel
