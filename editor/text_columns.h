#pragma once
// Fixed-column text records: fields are taken by 1-based column and width,
// and values are inserted (not written over) at their column.
#include <cstddef>
#include <optional>
#include <string>

namespace quorvel {

// The width characters from the column; shorter, or empty, past the end.
std::string ColumnPiece(const std::string& line, std::size_t column, std::size_t width);
// The character at the column, or nothing past the end.
std::optional<char> ColumnChar(const std::string& line, std::size_t column);
// Inserts the value so that it starts at the column, lengthening the line
// with blanks first when it is shorter than column - 1.
void InsertAtColumn(std::string& line, std::size_t column, const std::string& value);
// The text padded with blanks to the length (never cut).
std::string PaddedTo(std::string text, std::size_t length);
std::string WithoutBlanks(const std::string& text);
// The decimal number a text holds (blanks around it allowed), or nothing.
std::optional<long> DecimalValue(const std::string& text);

} // namespace quorvel
