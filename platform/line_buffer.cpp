/*
 * Holds text as separate lines without their ends, and converts between that form and whole-file
 * bytes. Mixed line ends are accepted on loading, while ToText writes a single form.
 */
#include "platform/line_buffer.h"

namespace quorvel {

const std::string& LineBuffer::Empty() {
    static const std::string empty;
    return empty;
}

// The revision rises even when the new text equals the old; an index past the end leaves it alone.
void LineBuffer::Set(std::size_t index, std::string text) {
    if (index >= lines_.size()) return;
    lines_[index] = std::move(text);
    ++revision_;
}

void LineBuffer::Clear() {
    lines_.clear();
    ++revision_;
}

void LineBuffer::Assign(std::vector<std::string> lines) {
    lines_ = std::move(lines);
    ++revision_;
}

std::vector<std::string> SplitLines(std::string_view bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\r' && bytes[i] != '\n') continue;
        lines.emplace_back(bytes.substr(start, i - start));
        // Skips the LF of a pair, so "a\r\nb" gives two lines, while "a\n\nb" gives three with an
        // empty one between.
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < bytes.size()) lines.emplace_back(bytes.substr(start));
    return lines;
}

void LineBuffer::LoadFromText(std::string_view bytes) {
    Assign(SplitLines(bytes));
}

std::string LineBuffer::ToText() const {
    std::size_t size = 0;
    for (const auto& line : lines_)
        size += line.size() + 2;
    std::string out;
    out.reserve(size);
    for (const auto& line : lines_) {
        out += line;
        out += "\r\n";
    }
    return out;
}

} // namespace quorvel
