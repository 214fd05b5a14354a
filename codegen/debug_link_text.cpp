/*
 * Writes the C lines with which the board gathers its step bits into words and sends these and the
 * watched values through lpt(). StepWordFrame puts the three phases in order: clear, fill, send.
 */
#include "codegen/debug_link_text.h"

namespace quorvel {

std::vector<int> PlacedStepsOf(const std::array<std::uint8_t, LinkStepCount + 1>& column,
                               const std::array<std::uint8_t, LinkStepCount + 1>& row) {
    std::vector<int> steps;
    for (int n = 1; n <= LinkStepCount; ++n)
        if (column[n] != 0 || row[n] != 0) steps.push_back(n);
    return steps;
}

std::vector<std::string> StepWordLines(const std::vector<int>& placedSteps) {
    std::vector<std::string> lines;
    for (int n : placedSteps) {
        if (n < 1 || n > LinkStepCount) continue;
        StepBit at = StepBitOf(n);
        std::string w = std::to_string(at.word);
        // Step 18 is bit 1 of word 2 and gives "    if (X18) E2=E2+2;". Adding works as setting a
        // bit only because the word starts at 0 and each step is listed once; a duplicate would
        // carry into the next bit.
        lines.push_back("    if (X" + std::to_string(n) + ") E" + w + "=E" + w + "+" +
                        std::to_string(at.Mask()) + ";");
    }
    return lines;
}

std::vector<std::string> StepWordFrame(const std::vector<int>& placedSteps) {
    std::vector<std::string> lines;
    for (int w = 1; w <= StepWordCount; ++w)
        lines.push_back("    E" + std::to_string(w) + "=0;");
    Append(lines, StepWordLines(placedSteps));
    for (int w = 1; w <= StepWordCount; ++w)
        lines.push_back("    lpt(E" + std::to_string(w) + ");");
    return lines;
}

// The names must already be free of empty entries, since an empty one would give "lpt();".
std::vector<std::string> MonitoredSlotLines(const std::vector<std::string>& names) {
    std::vector<std::string> lines;
    // Only the table's slots are monitored, on the board as on the PC.
    for (std::size_t i = 0; i < names.size() && i < MonitoredSlotCount; ++i)
        lines.push_back("    lpt(" + names[i] + ");");
    return lines;
}

// The two vectors must be different objects, as insert() may not read from the vector it grows.
void Append(std::vector<std::string>& to, const std::vector<std::string>& lines) {
    to.insert(to.end(), lines.begin(), lines.end());
}

} // namespace quorvel
