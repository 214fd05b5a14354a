/*
 * Reads and writes fields in text lines by 1-based column, and parses the numbers found there.
 * Reading past the end of a line gives an empty result instead of an exception, and only the space
 * character counts as blank.
 */
#include "document/columns.h"

#include <limits>

namespace quorvel {

void InsertAtColumn(std::string& line, std::size_t column, std::string_view text) {
    std::size_t at = column == 0 ? 0 : column - 1;
    // Inserting "X" at column 5 of "ab" first makes the line four characters long, then gives "ab
    // X".
    if (line.size() < at) line.resize(at, ' ');
    line.insert(at, text);
}

std::string FieldAt(std::string_view line, std::size_t column, std::size_t width) {
    return std::string(FieldView(line, column, width));
}

std::string_view FieldView(std::string_view line, std::size_t column, std::size_t width) {
    std::size_t at = column == 0 ? 0 : column - 1;
    // substr throws when its start lies beyond the end, so this test must come first. The returned
    // view points into the caller's text and must not outlive it.
    if (at >= line.size()) return {};
    return line.substr(at, width);
}

std::string TypedField(std::string_view line, std::size_t column, std::size_t width) {
    std::string field = FieldAt(line, column, width == 0 ? std::string_view::npos : width);
    // For a field of blanks only, the search returns npos, and npos + 1 wraps to 0, so the whole
    // field is erased.
    field.erase(field.find_last_not_of(' ') + 1);
    return field;
}

std::optional<char> ColumnChar(std::string_view line, std::size_t column) {
    // Column 0 gives nothing here, whereas the field functions read it as column 1.
    if (column == 0 || column > line.size()) return std::nullopt;
    return line[column - 1];
}

std::string PaddedTo(std::string text, std::size_t length) {
    if (text.size() < length) text.resize(length, ' ');
    return text;
}

std::string WithoutBlanks(std::string_view text) {
    std::string result(text);
    std::erase(result, ' ');
    return result;
}

std::string_view TrimBlanks(std::string_view text) {
    std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::optional<int> ParseDecimal(std::string_view text) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    if (i == text.size()) return std::nullopt;
    long long value = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
        // Stopping here keeps long digit strings from overflowing the sum. The extra 1 lets
        // 2147483648 through, because it is valid after a minus sign; the test after the loop
        // refuses it without one.
        if (value > static_cast<long long>(std::numeric_limits<int>::max()) + 1)
            return std::nullopt;
    }
    if (negative) value = -value;
    if (value > std::numeric_limits<int>::max() || value < std::numeric_limits<int>::min())
        return std::nullopt;
    return static_cast<int>(value);
}

} // namespace quorvel
