#pragma once
// The ports that the LCD, the keypad and I2C of the peripherals dialog take,
// and the ways such a choice cannot be built: pins the chip does not have,
// port A pins that the routines do not drive, and pins that the analogue
// inputs already use.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "document/language_table.h"

namespace quorvel {

class TForm2;
class TForm5;

// The bits of its port that the LCD takes: RS, RD and EN, then DB4 to DB7.
inline constexpr std::array<int, 7> kLcdBits = {0, 1, 2, 4, 5, 6, 7};

// A peripheral checked in the dialog with its port chosen.
struct PortPeripheral {
    std::string Name; // the caption of its option box
    int Port;         // 0 to 3, ports A to D
    std::vector<int> Bits;
    bool HighNibble; // its routines read or write bits 4 to 7 of the port register at once
};

// The LCD, keypad and I2C, in that order, as far as they are checked and
// have their port chosen (the I2C bits as far as they are chosen).
std::vector<PortPeripheral> PortPeripherals(const TForm5& peripherals);

// The refusal of the first such peripheral on a port that the chip lacks,
// or on pins of a port that the chip has only in part; it names the pins.
std::optional<std::string> MissingPortText(const TForm5& peripherals, const std::string& chip,
                                           Language language);

// The refusal of the first LCD or keypad on port A of a PIC chip whose pin
// table puts the port's bits 4 to 7 on other pins (RA5, RE0 to RE2) than
// the bits 4 to 7 of PORTA that its routines use; it names the ports to
// choose instead.
std::optional<std::string> ScatteredPortAText(const TForm5& peripherals, const std::string& chip,
                                              Language language);

// The refusal of a port choice that the chip cannot build: MissingPortText,
// else ScatteredPortAText.
std::optional<std::string> UnbuildablePortText(const TForm5& peripherals, const std::string& chip,
                                               Language language);

// The refusal of the first such peripheral on port A pins whose analogue
// inputs are checked in the project dialog; it names the pins.
std::optional<std::string> AnaloguePinConflictText(const TForm5& peripherals, TForm2& project,
                                                   Language language);

} // namespace quorvel
