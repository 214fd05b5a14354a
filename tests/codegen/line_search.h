#pragma once
// Finding lines in a generated text.
#include <algorithm>
#include <string>
#include <vector>

namespace quorvel {

using Lines = std::vector<std::string>;

inline bool Has(const Lines& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The index of the first such line, or the count of lines.
inline std::size_t IndexOf(const Lines& lines, const std::string& line) {
    return static_cast<std::size_t>(std::find(lines.begin(), lines.end(), line) - lines.begin());
}

// count lines from index first.
inline Lines Slice(const Lines& lines, std::size_t first, std::size_t count) {
    first = std::min(first, lines.size());
    return Lines(lines.begin() + static_cast<long>(first),
                 lines.begin() + static_cast<long>(std::min(lines.size(), first + count)));
}

} // namespace quorvel
