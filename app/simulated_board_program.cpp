/*
 * Makes the frames of a simulated board from the open project and a frame counter. Each call of
 * the returned function reads the main window afresh, picks a step or a traced block, fills in
 * ports and monitored variables and encodes them in the layout of the chip's link family. The
 * window is held by reference and must outlive the function.
 */
#include "app/simulated_board_program.h"

#include <cstdlib>
#include <memory>

#include "app/app_windows.h"
#include "codegen/debug_frame.h"

namespace quorvel {
namespace {

// The block positions of the trace calls "step(" n ");" of a program.
std::vector<std::uint16_t> TracedBlocks(const LineBuffer& program) {
    std::vector<std::uint16_t> blocks;
    for (const std::string& line : program.Lines()) {
        auto at = line.find("step(");
        if (at == std::string::npos || line.find("void step(") != std::string::npos) continue;
        // "step(" is five characters, so "step(12);" gives 12. A second call on the same line
        // isn't read.
        blocks.push_back(static_cast<std::uint16_t>(std::atoi(line.c_str() + at + 5)));
    }
    return blocks;
}

} // namespace

std::function<std::vector<SimulatedBoard::Word>()> SimulatedBoardProgram(TForm1& main) {
    // Shared, so that copies of the std::function go on with one count.
    auto count = std::make_shared<unsigned>(0);
    return [&main, count] {
        unsigned n = (*count)++;
        auto family = LinkFamilyOfChip(main.Windows().Form2.ComboBox1.Text);
        LinkFamily f = family.value_or(LinkFamily::Avr);
        LinkProgram program = main.ProjectKind == 2 ? LinkProgram::Flowchart : LinkProgram::Grafcet;
        std::vector<int> slots = NamedSlotsOf({main.MonitoredNameTable.data() + 1, 80});
        FrameValues values;
        if (program == LinkProgram::Grafcet) {
            std::vector<int> placed;
            for (int s = 1; s <= LinkStepCount; ++s)
                if (main.StepColumn[s] != 0 || main.StepRow[s] != 0) placed.push_back(s);
            // Each step is held for five frames: with three placed steps, frames 0 to 4 show the
            // first, 5 to 9 the second, and frame 15 the first again.
            if (!placed.empty()) values.StepWords = StepWordsOf({placed[(n / 5) % placed.size()]});
        } else {
            std::vector<std::uint16_t> blocks = TracedBlocks(main.TraceCodeText);
            if (!blocks.empty()) values.BlockPosition = blocks[n % blocks.size()];
        }
        // For n = 10 the ports read 10, 4, 2, 245 and 2.
        values.Ports = {static_cast<std::uint8_t>(n & 0x3F),
                        static_cast<std::uint8_t>(1u << (n % 8)), static_cast<std::uint8_t>(n >> 2),
                        static_cast<std::uint8_t>(~n), static_cast<std::uint8_t>(n % 8)};
        for (int slot : slots)
            values.Monitored[slot] = static_cast<std::uint16_t>(n * slot);
        FrameLayout layout = FrameLayoutOf(f, program, slots);
        std::vector<std::uint32_t> words = EncodeFrame(f, layout, values);
        std::vector<SimulatedBoard::Word> frame;
        for (std::size_t i = 0; i < words.size(); ++i)
            frame.push_back({layout[i].bits, words[i]});
        return frame;
    };
}

} // namespace quorvel
