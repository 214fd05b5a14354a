/*
 * Maps sensor slots and motor pairs to pin-table rows, builds the mnemonics kept there, and
 * recognises a kind again from a mnemonic's first four characters. The lookups work on constant
 * tables and share no changing state. Slots and pairs count from 1, and a number out of range
 * gives row 0 or empty outputs.
 */
#include "config/robot_board.h"

namespace quorvel {
namespace {

// Indexed by slot - 1. Slot 5 uses the RA4 row, so slots 6 to 10 take rows 5 to 9.
constexpr std::array<int, kSensorSlots> kSlotRows = {1, 2, 3, 4, kRa4Row, 5, 6, 7, 8, 9};
// The index is the kind, in the order of SensorKindItems. The empty entry makes an empty mnemonic
// read as kind 0.
constexpr std::array<const char*, 4> kSensorPrefixes = {"", "INFR", "MECA", "HALL"};
// The rows of each pair's four outputs; pair 3 leaves out RB3 (row 12).
constexpr std::array<std::array<int, 4>, kMotorPairs> kPairRows = {
    {{17, 18, 19, 20}, {21, 22, 23, 24}, {10, 11, 13, 14}}};

std::string Prefix(const std::string& mnemonic) {
    return mnemonic.substr(0, 4);
}

} // namespace

const std::vector<std::string>& SensorKindItems() {
    static const std::vector<std::string> items = {"NON CONNECTE", "CAPTEUR INFRAROUGE",
                                                   "CAPTEUR MECANIQUE", "CAPTEUR A EFFET HALL"};
    return items;
}

const std::vector<std::string>& MotorPairItems() {
    static const std::vector<std::string> items = {"NON CONNECTE", "2 MOTEURS"};
    return items;
}

int SensorPinRow(int slot) {
    if (slot < 1 || slot > kSensorSlots) return 0;
    return kSlotRows[static_cast<std::size_t>(slot - 1)];
}

std::string SensorMnemonic(int slot, int kind) {
    if (kind < 1 || kind > 3) return "";
    return kSensorPrefixes[static_cast<std::size_t>(kind)] + std::to_string(slot);
}

int SensorKindOf(const std::string& mnemonic) {
    std::string prefix = Prefix(mnemonic);
    for (std::size_t kind = 0; kind < kSensorPrefixes.size(); ++kind)
        if (prefix == kSensorPrefixes[kind]) return static_cast<int>(kind);
    return -1;
}

std::array<MotorOutput, 4> MotorPairOutputs(int pair) {
    std::array<MotorOutput, 4> outputs;
    if (pair < 1 || pair > kMotorPairs) return outputs;
    const auto& rows = kPairRows[static_cast<std::size_t>(pair - 1)];
    for (std::size_t i = 0; i < 4; ++i) {
        // For pair 2 and i = 2, the motor is 2 * 2 - 1 + 1 = 4 and the direction 1: "MOTE41" on
        // row 23.
        std::string motor = std::to_string(2 * pair - 1 + static_cast<int>(i / 2));
        std::string direction = std::to_string(i % 2 + 1);
        outputs[i] = {rows[i], "MOTE" + motor + direction,
                      "Moteur N\xb0" + motor + " (Sens " + direction + ")"};
    }
    return outputs;
}

int MotorPairKindOf(const std::string& mnemonic) {
    std::string prefix = Prefix(mnemonic);
    if (prefix.empty()) return 0;
    return prefix == "MOTE" ? 1 : -1;
}

} // namespace quorvel
