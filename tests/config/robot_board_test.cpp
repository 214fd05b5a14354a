/*
 * Checks the lookups that give a robot board's sensor slots and motor pairs their document rows,
 * mnemonics and labels, and the reverse lookups that read a kind from a mnemonic. The tests share
 * no state, so each can run alone. Out-of-range arguments are tested beside the valid ones,
 * because they must give a neutral answer, such as row 0 or an empty text.
 */
#include <gtest/gtest.h>

#include "config/robot_board.h"

namespace quorvel {
namespace {

TEST(RobotBoard, SensorSlotsUseTheirRowsAndNumberedMnemonics) {
    // Slot 5 takes the RA4 row, so the slots after it lag one row behind their number: slot 6 is
    // row 5 and slot 10 is row 9.
    const int rows[] = {1, 2, 3, 4, kRa4Row, 5, 6, 7, 8, 9};
    for (int slot = 1; slot <= kSensorSlots; ++slot)
        EXPECT_EQ(SensorPinRow(slot), rows[slot - 1]) << slot;
    EXPECT_EQ(SensorPinRow(0), 0);
    EXPECT_EQ(SensorPinRow(11), 0);

    EXPECT_EQ(SensorMnemonic(1, 1), "INFR1");
    EXPECT_EQ(SensorMnemonic(7, 2), "MECA7");
    EXPECT_EQ(SensorMnemonic(10, 3), "HALL10");
    EXPECT_EQ(SensorMnemonic(4, 0), "");
    EXPECT_EQ(SensorMnemonic(4, -1), "");
    EXPECT_EQ(SensorMnemonic(4, 4), "");
}

TEST(RobotBoard, MnemonicsNameTheirKindByTheFirstFourCharacters) {
    // An empty mnemonic is kind 0 and an unknown one is -1. Letter case counts, and "HAL" is too
    // short to match.
    const std::pair<const char*, int> sensors[] = {
        {"", 0},     {"INFR3", 1}, {"INFRA", 1}, {"MECA10", 2}, {"HALL", 3},
        {"HAL", -1}, {"LED1", -1}, {" ", -1},    {"infr1", -1}, {"MOTE11", -1}};
    for (const auto& [mnemonic, kind] : sensors)
        EXPECT_EQ(SensorKindOf(mnemonic), kind) << mnemonic;
    const std::pair<const char*, int> pairs[] = {{"", 0},     {"MOTE11", 1}, {"MOTEUR", 1},
                                                 {"MOT", -1}, {"LED1", -1},  {"INFR1", -1}};
    for (const auto& [mnemonic, kind] : pairs)
        EXPECT_EQ(MotorPairKindOf(mnemonic), kind) << mnemonic;
}

TEST(RobotBoard, MotorPairsDriveTwoMotorsInTwoDirections) {
    struct Case {
        int Pair;
        std::array<int, 4> Rows;
        std::array<const char*, 4> Mnemonics;
        const char* FirstLabel;
        const char* LastLabel;
    };
    // Pair p drives motors 2p-1 and 2p, so pair 3 has motors 5 and 6. Its rows skip 12. The labels
    // are split after \xb0 because the digit that follows would otherwise be read as part of the
    // hex escape.
    const Case cases[] = {{1,
                           {17, 18, 19, 20},
                           {"MOTE11", "MOTE12", "MOTE21", "MOTE22"},
                           "Moteur N\xb0"
                           "1 (Sens 1)",
                           "Moteur N\xb0"
                           "2 (Sens 2)"},
                          {2,
                           {21, 22, 23, 24},
                           {"MOTE31", "MOTE32", "MOTE41", "MOTE42"},
                           "Moteur N\xb0"
                           "3 (Sens 1)",
                           "Moteur N\xb0"
                           "4 (Sens 2)"},
                          {3,
                           {10, 11, 13, 14},
                           {"MOTE51", "MOTE52", "MOTE61", "MOTE62"},
                           "Moteur N\xb0"
                           "5 (Sens 1)",
                           "Moteur N\xb0"
                           "6 (Sens 2)"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Pair);
        auto outputs = MotorPairOutputs(c.Pair);
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(outputs[i].Row, c.Rows[i]);
            EXPECT_EQ(outputs[i].Mnemonic, c.Mnemonics[i]);
        }
        EXPECT_EQ(outputs[0].Label, c.FirstLabel);
        EXPECT_EQ(outputs[3].Label, c.LastLabel);
    }
    EXPECT_EQ(MotorPairOutputs(1)[1].Label, "Moteur N\xb0"
                                            "1 (Sens 2)");
    EXPECT_EQ(MotorPairOutputs(0)[0].Row, 0);
}

} // namespace
} // namespace quorvel
