#pragma once
// An ordered list of text lines, as the hidden memos and the project
// document hold them: a line past the end reads as empty, a write past the
// end changes nothing, and the list grows only by appending or loading.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

class LineBuffer {
  public:
    std::size_t Count() const { return lines_.size(); }
    const std::string& Get(std::size_t index) const {
        return index < lines_.size() ? lines_[index] : Empty();
    }
    void Set(std::size_t index, std::string text);
    void Append(std::string text) {
        lines_.push_back(std::move(text));
        ++revision_;
    }
    void Clear();
    void Assign(std::vector<std::string> lines);
    const std::vector<std::string>& Lines() const { return lines_; }

    // Splits a file's bytes into lines: CR LF, a lone CR or a lone LF ends a
    // line, and a final line end adds no empty line.
    void LoadFromText(std::string_view bytes);
    // Every line followed by CR LF, the last one too.
    std::string ToText() const;

    // Counts changes, so that a view can tell when to refresh.
    unsigned long Revision() const { return revision_; }

    bool operator==(const LineBuffer& other) const { return lines_ == other.lines_; }

  private:
    static const std::string& Empty();

    std::vector<std::string> lines_;
    unsigned long revision_ = 0;
};

std::vector<std::string> SplitLines(std::string_view bytes);

} // namespace quorvel
