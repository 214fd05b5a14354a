/*
 * Stores the lines of a text back to back in heap blocks, with one view per line in lines_. The
 * last line is open: its true extent runs from open_ to cursor_, and its stored view is brought up
 * to date only when the next line starts. A line lies whole in one block, so one that outgrows its
 * block is copied to a new one, while the old block is kept for the views into it.
 */
#include "codegen/text_lines.h"

#include <algorithm>

namespace quorvel {
namespace {

// Small enough to come back from the allocator's free lists at the next
// generation, rather than as fresh pages from the system.
constexpr std::size_t kBlockSize = 16384;

} // namespace

// Copies line by line, as copied views would still point into the other text's blocks.
TextLines::TextLines(const TextLines& other) {
    Append(other);
}

void TextLines::Append(const TextLines& other) {
    auto append = [this](std::string_view line) {
        StartLine(line.size());
        cursor_ += line.copy(cursor_, line.size());
    };
    if (&other != this) return other.ForEachLine(append);
    // By index, counted first, as the lines grow under the loop.
    const std::size_t count = other.Count();
    for (std::size_t k = 0; k < count; ++k)
        append(other.Get(k));
}

// Only the block pointers change hands; the bytes stay put, so the views remain valid.
void TextLines::Swap(TextLines& other) noexcept {
    blocks_.swap(other.blocks_);
    lines_.swap(other.lines_);
    std::swap(cursor_, other.cursor_);
    std::swap(end_, other.end_);
    std::swap(open_, other.open_);
}

std::string_view TextLines::Get(std::size_t index) const {
    if (index >= lines_.size()) return {};
    return index + 1 == lines_.size() ? Open() : lines_[index];
}

TextLines& TextLines::Line(std::size_t blanks) {
    StartLine(blanks);
    std::fill(cursor_, cursor_ + blanks, ' ');
    cursor_ += blanks;
    return *this;
}

void TextLines::MakeRoom(std::size_t size) {
    if (lines_.empty()) {
        open_ = cursor_;
        lines_.emplace_back();
    }
    if (Free() < size) NewBlock(Open(), size);
}

void TextLines::NewBlock(std::string_view open, std::size_t size) {
    // A line longer than a block gets one of its own size: 20000 bytes take a block of 20000, not
    // 16384.
    const std::size_t capacity = std::max(kBlockSize, open.size() + size);
    blocks_.push_back(std::make_unique_for_overwrite<char[]>(capacity));
    open_ = blocks_.back().get();
    end_ = open_ + capacity;
    cursor_ = open_ + open.copy(open_, open.size());
}

void TextLines::Truncate(std::size_t count) {
    if (count >= lines_.size()) return;
    // The blocks are kept, so views of the remaining lines hold.
    lines_.resize(count);
    if (count == 0) return;
    // The new last line is written on from the cursor, as a copy.
    const std::string_view last = lines_.back();
    if (Free() < last.size()) NewBlock({}, last.size());
    open_ = cursor_;
    cursor_ += last.copy(cursor_, last.size());
}

void TextLines::Clear() {
    lines_.clear();
    blocks_.clear();
    // With no free bytes left, the next line that needs room takes a new block.
    cursor_ = end_ = open_ = nullptr;
}

std::vector<std::string> TextLines::Lines() const {
    std::vector<std::string> lines;
    lines.reserve(lines_.size());
    for (std::size_t k = 0; k < lines_.size(); ++k)
        lines.emplace_back(Get(k));
    return lines;
}

std::string TextLines::ToText() const {
    std::size_t size = 0;
    for (std::size_t k = 0; k < lines_.size(); ++k)
        size += Get(k).size() + 2;
    std::string text;
    text.reserve(size);
    for (std::size_t k = 0; k < lines_.size(); ++k)
        text.append(Get(k)).append("\r\n");
    return text;
}

} // namespace quorvel
