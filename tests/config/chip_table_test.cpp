/*
 * Checks the fixed tables behind the chip and clock lists: names and their order, serial pins,
 * existing pin rows, frequencies and Timer0 reloads. Lookups that find nothing give a null
 * pointer.
 */
#include <gtest/gtest.h>

#include "config/chip_table.h"
#include "config/clock_table.h"

namespace quorvel {
namespace {

TEST(ChipTable, FamiliesInTheOrderOfTheChipList) {
    EXPECT_EQ(ChipNames("AT"),
              (std::vector<std::string>{"AT90S2313", "AT90S8515", "AT90S8535", "ATmega16",
                                        "ATmega32", "ATmega323", "ATmega8515", "ATmega8535"}));
    EXPECT_EQ(ChipNames("PI"),
              (std::vector<std::string>{"PIC16F84A", "PIC16F54", "PIC16F627", "PIC16F628",
                                        "PIC16F870", "PIC16F871", "PIC16F872", "PIC16F873",
                                        "PIC16F874", "PIC16F876", "PIC16F877", "PIC16F877A"}));
    // The lookup takes whole names only: PIC16F8 begins many listed names and still finds nothing.
    EXPECT_EQ(FindChip("PIC16F8"), nullptr);
    EXPECT_EQ(FindChip(""), nullptr);
}

TEST(ChipTable, SerialPortsFollowTheDatasheets) {
    EXPECT_EQ(FindChip("PIC16F870")->Serial, SerialPins::PortC6C7);
    EXPECT_EQ(FindChip("PIC16F873")->Serial, SerialPins::PortC6C7);
    EXPECT_EQ(FindChip("PIC16F876")->Serial, SerialPins::PortC6C7);
    EXPECT_EQ(FindChip("PIC16F872")->Serial, SerialPins::Absent);
    EXPECT_EQ(FindChip("PIC16F628")->Serial, SerialPins::PortB1B2);
    EXPECT_EQ(FindChip("AT90S2313")->Serial, SerialPins::PortD0D1);
}

// Rows outside 1 to 32 are answered with false, so a caller may ask about 0 or 33.
TEST(ChipTable, RowsOfAChip) {
    const ChipInfo& chip = *FindChip("AT90S2313");
    EXPECT_FALSE(chip.RowExists(1));
    EXPECT_TRUE(chip.RowExists(9));
    EXPECT_TRUE(chip.RowExists(31));
    EXPECT_FALSE(chip.RowExists(32));
    EXPECT_FALSE(chip.RowExists(0));
    EXPECT_FALSE(chip.RowExists(33));
}

TEST(ClockTable, FrequenciesAndTimer0Reloads) {
    ASSERT_EQ(ClockTable().size(), 17u);
    // The exact frequency is kept apart from the rounded list text, as 11059200 Hz cannot be
    // recovered from "11.059 MHz".
    EXPECT_EQ(ClockAt(14)->Hz, 11059200);
    EXPECT_EQ(ClockAt(14)->Item, "11.059 MHz");
    EXPECT_EQ(ClockAt(1)->Hz, 1843200);
    EXPECT_EQ(ClockAt(0)->Timer0Reload, 0xF7);
    EXPECT_EQ(ClockAt(15)->Timer0Reload, 0x8B);
    // The last clock has no reload value, so users of the field must test it before reading.
    EXPECT_FALSE(ClockAt(16)->Timer0Reload.has_value());
    EXPECT_EQ(ClockAt(-1), nullptr);
}

} // namespace
} // namespace quorvel
