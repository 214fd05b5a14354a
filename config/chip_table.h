#pragma once
// The chips the program knows, with the facts that the configuration dialogs
// and the generators depend on: which pin rows exist, the converter, and
// where the peripherals sit.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

// Where the hardware serial port of a chip sits in the pin table.
enum class SerialPins {
    Absent,   // no serial port: the RS232 option is switched off
    PortC6C7, // rows 23 (RC6, "TX") and 24 (RC7, "RX")
    PortB1B2, // rows 10 (RB1, "RX") and 11 (RB2, "TX")
    PortD0D1, // rows 25 (PD0, "RX") and 26 (PD1, "TX")
};

// What the second PWM output does with row 29 (PD4).
enum class Pwm2Pin {
    NoRule,  // the chip family has no such output in the pin table
    Row29,   // OC1B on PD4: reserved
    OffPort, // OC1B on a pin outside the table: row 29 stays free
    Absent,  // no second output: the option is switched off
};

// How the analogue channels of a chip depend on each other.
enum class AnalogueGroups {
    Independent,   // any set of channels
    Pic87x,        // the 40-pin PIC16F87x converter combinations, without channel 7's rule
    Pic87xFull,    // the same with channel 7's rule
    Pic87xNoPortE, // the 28-pin PIC16F87x: channels 0 to 4 only
};

struct ChipInfo {
    std::string_view Name;
    std::array<std::uint8_t, 4> PortMasks; // ports A to D, bit b: the row exists
    bool HasConverter;
    SerialPins Serial;
    int Pwm1Row; // 30 (OC1A on PD5) or 12 (OC1 on PB3)
    Pwm2Pin Pwm2;
    AnalogueGroups Analogue;
    bool PortAHasRA4ToRA7; // rows 5 to 8 are RA4..RA7, not RA5, RE0..RE2

    std::string_view Family() const { return Name.substr(0, 2); }
    bool RowExists(int row) const; // rows 1 to 32
};

// The pin of a row (1 to 32) as the pin table captions it: "PA0" on an AVR
// chip ("AT"), "RA0" on a PIC chip, whose rows 5 to 8 are RA4 to RA7 or
// else RA5 and RE0 to RE2.
std::string PinRowName(std::string_view family, bool portAHasRA4ToRA7, int row);

const std::vector<ChipInfo>& ChipTable();
// The chip of that name, or nullptr.
const ChipInfo* FindChip(std::string_view name);
// The chip names of a family ("AT" or "PI") in the order of the chip list.
std::vector<std::string> ChipNames(std::string_view family);

} // namespace quorvel
