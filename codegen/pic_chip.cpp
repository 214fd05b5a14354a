/*
 * Sorts PIC chips into groups by exact, case-sensitive name. The three family tests share no name
 * and together form the known set, so a chip added to one of them is accepted by IsPicChipName at
 * once. HasPortsDE lists a subset of the IsPic87x names and must be extended separately.
 */
#include "codegen/pic_chip.h"

#include <algorithm>
#include <array>

namespace quorvel {

namespace {

// The length is a template parameter so that lists of different sizes share one search.
template <std::size_t N>
bool OneOf(std::string_view chip, const std::array<std::string_view, N>& names) {
    return std::find(names.begin(), names.end(), chip) != names.end();
}

} // namespace

bool IsPicChipName(std::string_view chip) {
    return IsPic84Group(chip) || IsPic62x(chip) || IsPic87x(chip);
}

bool IsPic62x(std::string_view chip) {
    return chip == "PIC16F627" || chip == "PIC16F628";
}

bool IsPic84Group(std::string_view chip) {
    return chip == "PIC16F84A" || chip == "PIC16F54";
}

bool IsPic87x(std::string_view chip) {
    static constexpr std::array<std::string_view, 8> names = {"PIC16F870", "PIC16F871", "PIC16F872",
                                                              "PIC16F873", "PIC16F874", "PIC16F876",
                                                              "PIC16F877", "PIC16F877A"};
    return OneOf(chip, names);
}

bool HasPortsDE(std::string_view chip) {
    static constexpr std::array<std::string_view, 4> names = {"PIC16F871", "PIC16F874", "PIC16F877",
                                                              "PIC16F877A"};
    return OneOf(chip, names);
}

} // namespace quorvel
