#pragma once
// A generated text as one buffer: the bytes of the lines written one after
// the other into large blocks, and a view of each line, so that appending a
// line costs no allocation of its own. A line is appended whole, or started
// and then extended piece by piece, without building it first. The view of
// a line stays valid until the text is cleared (a view of the last line does
// not take in what is added to it later).
#include <cstddef>
#include <cstring>
#include <deque>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quorvel {

class TextLines {
  public:
    TextLines() = default;
    TextLines(const TextLines& other);
    TextLines(TextLines&& other) noexcept { Swap(other); }
    TextLines& operator=(TextLines other) noexcept {
        Swap(other);
        return *this;
    }
    ~TextLines() = default;

    std::size_t Count() const { return lines_.size(); }
    // A line past the end reads as empty.
    std::string_view Get(std::size_t index) const;

    void Append(std::string_view line) { Line() << line; }
    // The lines of the other text, in turn.
    void Append(const TextLines& other);
    // Calls use(line) for every line, in order; use must not add to this text.
    template <typename Use> void ForEachLine(Use&& use) const {
        if (lines_.empty()) return;
        for (auto line = lines_.begin(), last = std::prev(lines_.end()); line != last; ++line)
            use(*line);
        use(Open());
    }
    // Starts a line of `blanks` blanks, which << then extends.
    TextLines& Line(std::size_t blanks = 0);
    // Extends the last line (the first one, in an empty text).
    TextLines& operator<<(std::string_view piece) {
        if (!Fits(piece.size())) MakeRoom(piece.size());
        if (!piece.empty()) std::memcpy(cursor_, piece.data(), piece.size());
        cursor_ += piece.size();
        return *this;
    }
    TextLines& operator<<(char ch) {
        if (!Fits(1)) MakeRoom(1);
        *cursor_++ = ch;
        return *this;
    }
    // Extends the last line with the piece, every `dropped` character left
    // out.
    TextLines& AddWithout(char dropped, std::string_view piece) {
        if (!Fits(piece.size())) MakeRoom(piece.size());
        for (char ch : piece)
            if (ch != dropped) *cursor_++ = ch;
        return *this;
    }

    // Keeps the first `count` lines.
    void Truncate(std::size_t count);
    void Clear();

    // One string a line, for a memo or a comparison.
    std::vector<std::string> Lines() const;
    // Every line followed by CR LF, the last one too.
    std::string ToText() const;

  private:
    // The lines keep their bytes in the blocks, which go with them.
    void Swap(TextLines& other) noexcept;
    bool Fits(std::size_t size) const { return !lines_.empty() && Free() >= size; }
    // Ends the last line and starts a new one, with room for `room` bytes.
    void StartLine(std::size_t room) {
        if (!lines_.empty()) lines_.back() = Open();
        if (Free() < room) NewBlock({}, room);
        open_ = cursor_;
        lines_.emplace_back();
    }
    // Starts the first line when there is none, and moves the last line to a
    // new block when its own has no room for `size` more bytes.
    void MakeRoom(std::size_t size);
    // A new block for the last line, a copy of `open` so far, and `size` more
    // bytes.
    void NewBlock(std::string_view open, std::size_t size);
    std::size_t Free() const { return static_cast<std::size_t>(end_ - cursor_); }
    // The last line, which is being written: from open_ to the cursor.
    std::string_view Open() const { return {open_, static_cast<std::size_t>(cursor_ - open_)}; }

    std::vector<std::unique_ptr<char[]>> blocks_;
    char* cursor_ = nullptr; // the free bytes of the last block
    char* end_ = nullptr;
    char* open_ = nullptr;
    // The views of the lines; the last one is read from open_ and the cursor
    // until the next line starts.
    std::deque<std::string_view> lines_;
};

} // namespace quorvel
