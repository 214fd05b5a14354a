/*
 * Reads and builds blank-padded records by turning 1-based columns into string offsets; column 0
 * reads as nothing but inserts at the front.
 */
#include "editor/text_columns.h"

#include <algorithm>
#include <charconv>

namespace quorvel {

std::string ColumnPiece(const std::string& line, std::size_t column, std::size_t width) {
    if (column == 0 || column > line.size()) return {};
    return line.substr(column - 1, width);
}

std::optional<char> ColumnChar(const std::string& line, std::size_t column) {
    if (column == 0 || column > line.size()) return std::nullopt;
    return line[column - 1];
}

void InsertAtColumn(std::string& line, std::size_t column, const std::string& value) {
    std::size_t at = column == 0 ? 0 : column - 1;
    // Column 5 on "ab" pads it to four characters, so the value starts at offset 4.
    if (line.size() < at) line.resize(at, ' ');
    line.insert(at, value);
}

std::string PaddedTo(std::string text, std::size_t length) {
    if (text.size() < length) text.resize(length, ' ');
    return text;
}

std::string WithoutBlanks(const std::string& text) {
    std::string result = text;
    std::erase(result, ' ');
    return result;
}

std::optional<long> DecimalValue(const std::string& text) {
    std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return std::nullopt;
    std::size_t last = text.find_last_not_of(' ');
    const char* begin = text.data() + first;
    const char* end = text.data() + last + 1;
    long value = 0;
    auto [ptr, ec] = std::from_chars(begin, end, value);
    // from_chars stops at the first character it cannot use, so "12a" and "1 2" leave ptr before
    // end and give nothing, as does a number too large for long.
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

} // namespace quorvel
