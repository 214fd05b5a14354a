#pragma once
// The project configuration as the document keeps it, in lines 0 to 47
// and 1000 to 1599: a fixed-column format shared by the loaders, the
// editors and the generators.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "document/language_table.h"
#include "platform/line_buffer.h"

namespace quorvel {

inline constexpr std::size_t kVariableTypes = 6;
inline constexpr std::size_t kVariableSlots = 20;
inline constexpr std::size_t kVariableNameWidth = 9;
inline constexpr std::size_t kRoutineBlocks = 6;
inline constexpr std::size_t kRoutineBlockBodyLines = 99;
inline constexpr std::size_t kPeripheralOptions = 10;

struct PinSetting {
    bool Output = true;
    std::string Mnemonic;
    bool operator==(const PinSetting&) const = default;
};

// The options of the interrupts and peripherals dialog in their stored
// order: Timer0, INT0, INT1, RS232, I2C, PWM1, PWM2, LCD, watchdog, keypad.
// Each has a flag column and up to three one-digit list indexes after it.
struct PeripheralField {
    std::size_t FlagColumn;
    std::vector<std::size_t> IndexColumns;
};
const std::array<PeripheralField, kPeripheralOptions>& PeripheralFields();

inline constexpr std::size_t kPageFormatColumn = 200;
inline constexpr std::size_t kPullUpColumn = 210; // ports A to D at 210 to 213

// Everything StoreConfigurationLines writes, taken from the dialogs.
struct StoredConfiguration {
    bool Grafcet = false;
    std::string Chip;
    int ClockIndex = 6;
    int Timer0Prescaler = 0; // index in the prescaler list of the chip family
    int Timer0Reload = 0;
    std::array<PinSetting, 33> Pins{}; // rows 1 to 32; index 0 unused
    PinSetting RA4;
    std::array<std::vector<std::string>, kVariableTypes> Variables{};
    std::string Library;
    std::array<std::string, kRoutineBlocks> RoutineNames{};
    std::array<std::vector<std::string>, kRoutineBlocks> RoutineBodies{};
    std::array<bool, kPeripheralOptions> Options{};
    std::array<std::array<int, 3>, kPeripheralOptions> OptionIndexes{};
    bool PageFormat20x40 = true;
    std::array<bool, 4> PullUps{};
};

// Writes lines 0 to 39, 45, 46, 47 and 1000 to 1599 by replacing whole lines;
// a Grafcet leaves the variable lines as they were. An index that one digit
// cannot hold (a list with nothing selected) is stored as the prompt item 0.
void StoreConfigurationLines(const StoredConfiguration& configuration, LineBuffer& document);

// The pieces of the configuration lines as the loaders restore them.
struct LoadedConfiguration {
    bool HeaderEmpty = true;
    bool Grafcet = false;
    std::string Chip;              // from column 3 to the end of the header
    std::optional<int> ClockIndex; // none when the line is empty
    std::optional<int> Timer0Prescaler, Timer0Reload;
    std::array<PinSetting, 33> Pins{}; // mnemonics 8 characters (row 32: 6), padding kept
    PinSetting RA4;
    std::array<std::array<std::string, kVariableSlots>, kVariableTypes> VariableSlots{};
    std::optional<std::string> Library;
    std::array<std::string, kRoutineBlocks> RoutineNames{};
    std::array<std::vector<std::string>, kRoutineBlocks> RoutineBodies{}; // 99 lines each
    std::array<bool, kPeripheralOptions> Options{};
    std::array<std::array<int, 3>, kPeripheralOptions> OptionIndexes{};
    bool PageFormat20x40 = false;
    std::array<bool, 4> PullUps{};
};

// A number field that holds no decimal number (0-based document line).
struct FieldError {
    std::size_t Line;
    std::size_t Column;
    bool operator==(const FieldError&) const = default;
};

// Reads every configuration line at once. A number field that is not a
// number gets its default (clock entry 6, Timer0 0, list index 0) and is
// reported in errors.
LoadedConfiguration ParseConfigurationLines(const LineBuffer& document,
                                            std::vector<FieldError>& errors);

// The message that names the unreadable fields (file line numbers, from 1).
std::string UnreadableFieldsText(Language language, const std::vector<FieldError>& errors);

// A number field whose value its box cannot hold: the box takes the nearest
// value it can (0-based document line).
struct RangeError {
    std::size_t Line;
    std::size_t Column;
    int Value;
    int Used;
    bool operator==(const RangeError&) const = default;
};

// The message that names the values out of range and what is used instead.
std::string OutOfRangeFieldsText(Language language, const std::vector<RangeError>& errors);
// The message for a chip name the chip list does not hold; `kept` is the
// chip that stays selected (empty when none is).
std::string UnknownChipText(Language language, const std::string& name, const std::string& kept);
// The message for analogue channels that the chip's converter cannot read
// alone: the stored ones and the ones added to them.
std::string WidenedChannelsText(Language language, const std::string& chip,
                                const std::vector<int>& stored, const std::vector<int>& added);

// A variable slot's name: its 9 characters without blanks; empty when the
// slot is unused (no first character, or a blank there).
std::string VariableName(const std::string& slot);

} // namespace quorvel
