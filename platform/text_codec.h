#pragma once
// Windows-1252 is the text of the core: one byte is one column. These two
// functions convert at the edges (widgets, file names, the terminal).
#include <optional>
#include <string>
#include <string_view>

namespace quorvel {

// Every Windows-1252 byte has a UTF-8 form; the five unassigned bytes are
// kept as the C1 control of the same value so that nothing is lost.
std::string Cp1252ToUtf8(std::string_view text);

// Characters without a Windows-1252 form become '?'; bytes that are not
// valid UTF-8 are taken as Windows-1252 already.
std::string Utf8ToCp1252(std::string_view text);

// As Utf8ToCp1252, but empty when the text cannot be represented exactly.
std::optional<std::string> Utf8ToCp1252Exact(std::string_view text);

bool IsValidUtf8(std::string_view text);

} // namespace quorvel
