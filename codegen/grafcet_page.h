#pragma once
// The Grafcet page as the check and the translation see it: 20 columns of
// 40 cells, where every position outside the page reads as an empty cell.
#include <array>
#include <string>
#include <string_view>

#include "platform/line_buffer.h"

namespace quorvel {

inline constexpr int kGrafcetColumns = 20;
inline constexpr int kGrafcetRows = 40;

class GrafcetPage {
  public:
    explicit GrafcetPage(const LineBuffer& document);
    std::string_view Cell(int c, int r) const {
        if (c < 0 || c >= kGrafcetColumns || r < 0 || r >= kGrafcetRows) return {};
        return cells_[static_cast<std::size_t>(kGrafcetRows * c + r)];
    }
    // The first characters of the cell equal the prefix (letter case kept).
    bool Begins(int c, int r, std::string_view prefix) const {
        return Cell(c, r).substr(0, prefix.size()) == prefix;
    }
    bool Is(int c, int r, std::string_view text) const { return Cell(c, r) == text; }

  private:
    std::array<std::string_view, kGrafcetColumns * kGrafcetRows> cells_;
};

// Step numbers as the program names them: the digits of the number field
// with every blank left out, then padded with blanks to the width, as the
// editor writes a number; a number drawn by the editor keeps its text, and
// one that a loaded file holds with a blank before or inside it ("X 5") is
// named as if drawn ("X5 ").
std::string ShortStepNumber(std::string_view cell);  // columns 20-21
std::string LongStepNumber(std::string_view cell);   // columns 20-22
std::string JumpTargetNumber(std::string_view cell); // columns 21-23
// A step timer of the timer list ("TX" and the 3-character number field),
// named by its step's long number.
std::string StepTimerName(std::string_view item);
// Transition fields, blanks included.
std::string Receptivity(std::string_view cell); // columns 100-159
// The receptivity as it enters a C test: every blank left out.
std::string ReceptivityTest(std::string_view cell);
// The receptivity names at least one term.
bool HasReceptivity(std::string_view cell);
// One of its terms was left empty in the condition editor.
bool HasIncompleteTerm(std::string_view cell);

} // namespace quorvel
