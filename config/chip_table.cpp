/*
 * Keeps the facts about the chips in one table, built on first use and constant afterwards, and
 * answers lookups by name, by family and by pin row. Searches walk the table in its own order, so
 * moving an entry also moves its name in the lists that callers get. Rows count from 1 over four
 * ports of eight, and both the mask test and the captions split a row into (row - 1) / 8 for the
 * port and (row - 1) % 8 for the bit.
 */
#include "config/chip_table.h"

namespace quorvel {
namespace {

constexpr std::array<std::uint8_t, 4> kFull{0xFF, 0xFF, 0xFF, 0xFF};

ChipInfo Avr(std::string_view name, std::array<std::uint8_t, 4> masks, bool converter,
             Pwm2Pin pwm2) {
    return {name,
            masks,
            converter,
            SerialPins::PortD0D1,
            name == "AT90S2313" ? 12 : 30,
            pwm2,
            AnalogueGroups::Independent,
            false};
}

ChipInfo Pic(std::string_view name, std::array<std::uint8_t, 4> masks, bool converter,
             SerialPins serial, AnalogueGroups analogue) {
    bool portA8 = name == "PIC16F627" || name == "PIC16F628";
    return {name, masks, converter, serial, 30, Pwm2Pin::NoRule, analogue, portA8};
}

std::vector<ChipInfo> BuildTable() {
    using A = AnalogueGroups;
    using S = SerialPins;
    // Bit 7 of the last mask is clear, so rows 25 to 31 exist and row 32 does not.
    constexpr std::array<std::uint8_t, 4> k2313{0x00, 0xFF, 0x00, 0x7F};
    constexpr std::array<std::uint8_t, 4> k18Pin{0x0F, 0xFF, 0x00, 0x00};
    constexpr std::array<std::uint8_t, 4> k18PinA8{0xFF, 0xFF, 0x00, 0x00};
    // 0x1F keeps rows 1 to 5 of port A; the fifth is captioned RA5, and the RE0 to RE2 rows are
    // absent.
    constexpr std::array<std::uint8_t, 4> k28Pin{0x1F, 0xFF, 0xFF, 0x00};
    return {
        Avr("AT90S2313", k2313, false, Pwm2Pin::Absent),
        Avr("AT90S8515", kFull, false, Pwm2Pin::OffPort),
        Avr("AT90S8535", kFull, true, Pwm2Pin::Row29),
        Avr("ATmega16", kFull, true, Pwm2Pin::Row29),
        Avr("ATmega32", kFull, true, Pwm2Pin::Row29),
        Avr("ATmega323", kFull, true, Pwm2Pin::Row29),
        Avr("ATmega8515", kFull, false, Pwm2Pin::OffPort),
        Avr("ATmega8535", kFull, true, Pwm2Pin::Row29),
        Pic("PIC16F84A", k18Pin, false, S::Absent, A::Independent),
        Pic("PIC16F54", k18Pin, false, S::Absent, A::Independent),
        Pic("PIC16F627", k18PinA8, false, S::PortB1B2, A::Independent),
        Pic("PIC16F628", k18PinA8, false, S::PortB1B2, A::Independent),
        Pic("PIC16F870", k28Pin, false, S::PortC6C7, A::Pic87xNoPortE),
        Pic("PIC16F871", kFull, false, S::PortC6C7, A::Pic87x),
        Pic("PIC16F872", k28Pin, false, S::Absent, A::Pic87xNoPortE),
        Pic("PIC16F873", k28Pin, true, S::PortC6C7, A::Pic87xNoPortE),
        Pic("PIC16F874", kFull, true, S::PortC6C7, A::Pic87xFull),
        Pic("PIC16F876", k28Pin, true, S::PortC6C7, A::Pic87xNoPortE),
        Pic("PIC16F877", kFull, true, S::PortC6C7, A::Pic87xFull),
        Pic("PIC16F877A", kFull, true, S::PortC6C7, A::Pic87xFull),
    };
}

} // namespace

bool ChipInfo::RowExists(int row) const {
    // Row 0 would shift by -1 and row 33 would read a fifth mask.
    if (row < 1 || row > 32) return false;
    return (PortMasks[static_cast<std::size_t>((row - 1) / 8)] >> ((row - 1) % 8) & 1) != 0;
}

std::string PinRowName(std::string_view family, bool portAHasRA4ToRA7, int row) {
    char port = static_cast<char>('A' + (row - 1) / 8);
    int bit = (row - 1) % 8;
    if (family == "AT") return std::string{'P', port} + std::to_string(bit);
    // Bits 5 to 7 become RE0 to RE2: row 7 has bit 6 and gives RE1.
    if (port == 'A' && bit >= 4 && !portAHasRA4ToRA7) {
        if (bit == 4) return "RA5";
        port = 'E';
        bit -= 5;
    }
    return std::string{'R', port} + std::to_string(bit);
}

const std::vector<ChipInfo>& ChipTable() {
    // The table is not changed after this, so the pointers from FindChip stay valid.
    static const std::vector<ChipInfo> table = BuildTable();
    return table;
}

const ChipInfo* FindChip(std::string_view name) {
    for (const ChipInfo& chip : ChipTable())
        if (chip.Name == name) return &chip;
    return nullptr;
}

std::vector<std::string> ChipNames(std::string_view family) {
    std::vector<std::string> names;
    for (const ChipInfo& chip : ChipTable())
        if (chip.Family() == family) names.emplace_back(chip.Name);
    return names;
}

} // namespace quorvel
