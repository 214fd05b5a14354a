#pragma once
// The fixed-column text records of the document: values are inserted into
// blank-padded lines at 1-based columns and read back by column and width.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace quorvel {

inline std::string Blanks(std::size_t count) {
    return std::string(count, ' ');
}

// Inserts text so that it starts at the 1-based column, pushing the rest of
// the line to the right; a line shorter than column - 1 is first lengthened
// with blanks.
void InsertAtColumn(std::string& line, std::size_t column, std::string_view text);

// The width characters from the 1-based column, fewer (or none) where the
// line ends first.
std::string FieldAt(std::string_view line, std::size_t column, std::size_t width);
// The same characters in place, for a reader that only copies them out.
std::string_view FieldView(std::string_view line, std::size_t column, std::size_t width);
// What was typed into a field: its characters from the column (up to the end
// of the line when width is 0) without the blanks that pad it on the right.
// Inserted again at the same column, it rebuilds the line as it was.
std::string TypedField(std::string_view line, std::size_t column, std::size_t width);

// The character at the 1-based column, or nothing past the end.
std::optional<char> ColumnChar(std::string_view line, std::size_t column);

// The text padded with blanks to the length (never cut).
std::string PaddedTo(std::string text, std::size_t length);

std::string WithoutBlanks(std::string_view text);

// The text without the blanks before and after it.
std::string_view TrimBlanks(std::string_view text);

// A decimal integer as the document stores it: an optional sign and digits,
// nothing else, within 32 bits. Nothing for any other text.
std::optional<int> ParseDecimal(std::string_view text);

} // namespace quorvel
