#pragma once
// The frame of the debug link: what a board built with the link shifts to
// the PC for one request, word by word, each word least significant bit
// first. The board-side emitters, the PC-side monitor, the wireless decode
// and the tests all take the layout and the packing of the ports from here.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

inline constexpr int FrameWordBits = 16;
inline constexpr int StepWordCount = 6; // E1 to E6: steps 1 to 96
inline constexpr int LinkStepCount = StepWordCount * FrameWordBits;
inline constexpr int MonitoredSlotCount = 80;
// The PIC's first port word carries RE2 as a 17th bit.
inline constexpr int PicPortWord1Bits = 17;

enum class LinkFamily { Avr, Pic };
enum class LinkProgram { Grafcet, Flowchart };

// The family of a chip name ("AT..." or "PI..."); none for anything else.
std::optional<LinkFamily> LinkFamilyOfChip(std::string_view chip);

// Where step n (1 to 96) stands in the step words: bit `bit` of word `word`
// (1 to 6).
struct StepBit {
    int word = 1;
    int bit = 0;
    std::uint16_t Mask() const { return static_cast<std::uint16_t>(1u << bit); }
};
StepBit StepBitOf(int step);

enum class FrameField { BlockPosition, StepWord, PortWord1, PortWord2, MonitoredValue };

// One word of the frame in sending order; index is the step word (1 to 6)
// or the monitored slot (1 to 80).
struct FrameWord {
    FrameField field = FrameField::BlockPosition;
    int index = 0;
    int bits = FrameWordBits;
    bool operator==(const FrameWord&) const = default;
};
using FrameLayout = std::vector<FrameWord>;

// The frame of a program: the block word or the six step words, the two
// port words, then one word per named slot, in slot order.
FrameLayout FrameLayoutOf(LinkFamily family, LinkProgram program,
                          const std::vector<int>& namedSlots);
int FrameBitCount(const FrameLayout& layout);

// The slots (1 to 80) whose name is not empty; names[0] is slot 1 and
// anything past slot 80 is ignored.
std::vector<int> NamedSlotsOf(std::span<const std::string> names);

struct BoardPorts {
    std::uint8_t A = 0, B = 0, C = 0, D = 0, E = 0;
    bool operator==(const BoardPorts&) const = default;
};

// The port words as the board builds them from its port registers. The PIC
// adds PORTA whole, so its bits 6 and 7 add into the port E part.
std::uint32_t PackPortWord1(LinkFamily family, std::uint8_t a, std::uint8_t b, std::uint8_t e);
std::uint16_t PackPortWord2(std::uint8_t c, std::uint8_t d);
// The ports as the PC reads them back from the two words (also the decode
// of the wireless samples, which use the PIC packing).
BoardPorts UnpackPorts(LinkFamily family, std::uint32_t word1, std::uint32_t word2);

// Everything a frame carries, as last read.
struct FrameValues {
    std::uint16_t BlockPosition = 0; // row * 256 + column
    std::array<std::uint16_t, StepWordCount> StepWords{};
    BoardPorts Ports;
    std::array<std::uint16_t, MonitoredSlotCount + 1> Monitored{}; // by slot, 1 to 80
    bool operator==(const FrameValues&) const = default;
};

// The words of a frame from what it carries (the board's side), and back
// (the PC's side); words.size() must match the layout.
std::vector<std::uint32_t> EncodeFrame(LinkFamily family, const FrameLayout& layout,
                                       const FrameValues& values);
FrameValues DecodeFrame(LinkFamily family, const FrameLayout& layout,
                        std::span<const std::uint32_t> words);

std::array<std::uint16_t, StepWordCount> StepWordsOf(const std::vector<int>& activeSteps);
bool StepActive(const std::array<std::uint16_t, StepWordCount>& words, int step);

} // namespace quorvel
