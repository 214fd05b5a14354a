#pragma once
// The robot board of the VESTRA working mode, a PIC16F877 board: ten sensor
// slots and three motor pairs, the pin rows they use and the mnemonics the
// pin table holds for them.
#include <array>
#include <string>
#include <vector>

namespace quorvel {

inline constexpr int kSensorSlots = 10;
inline constexpr int kMotorPairs = 3;
// The pin-table row number that stands for the RA4 row (its box is Edit40).
inline constexpr int kRa4Row = 40;

// The items of a sensor box: 0 not connected, 1 infrared, 2 mechanical,
// 3 Hall effect.
const std::vector<std::string>& SensorKindItems();
// The items of a motor-pair box: 0 not connected, 1 two motors.
const std::vector<std::string>& MotorPairItems();

// The pin row of slot 1 to 10 (kRa4Row for slot 5).
int SensorPinRow(int slot);
// The kind prefix followed by the slot number; empty for kind 0 or a kind
// outside 0 to 3.
std::string SensorMnemonic(int slot, int kind);
// The kind a pin-table mnemonic names by its first four characters: 0 when
// empty, 1 to 3 for "INFR", "MECA", "HALL", -1 for any other text.
int SensorKindOf(const std::string& mnemonic);

struct MotorOutput {
    int Row = 0;          // pin row, 0 for none
    std::string Mnemonic; // "MOTE" motor direction
    std::string Label;    // the dialog's label for it
};
// The four outputs of pair 1 to 3: the first motor's directions 1 and 2,
// then the second motor's.
std::array<MotorOutput, 4> MotorPairOutputs(int pair);
// The pair item a first-output mnemonic names by its first four characters:
// 0 when empty, 1 for "MOTE", -1 for any other text.
int MotorPairKindOf(const std::string& mnemonic);

} // namespace quorvel
