/*
 * Exercises the tick that brings the 32-row pin table and its related controls in line with the
 * chip, the kind of program and the peripheral boxes. Cases set controls on a ConfigFixture, call
 * Tick and read back text, direction, visibility and locks. Rows count from 1 in blocks of eight
 * for ports A to D, so row 12 is bit 3 of port B. A reserved row holds a signal name and is
 * locked; a released one is empty and editable. Step order matters: when the tick itself clears a
 * box, its rows may be released only by the following tick.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "config_fixture.h"

namespace quorvel {
namespace {

// What the pin table of each chip shows after one tick.
struct ChipCase {
    const char* Chip;
    // Bit n of entry p stands for row 8 * p + n + 1; a clear bit means the row is hidden and its
    // text emptied.
    std::array<std::uint8_t, 4> Masks; // ports A to D
    const char* Rows5To8;              // captions of rows 5 to 8
    // False for the AVR chips, and also for PIC16F627 and PIC16F628, whose row 5 already carries
    // the RA4 caption.
    bool Ra4Field;                     // the RA4 label, radios and box are shown
    // When set, the eight analogue boxes are enabled and the analogue row is visible.
    bool Converter;
};

// Masks and captions have to be read together. PIC16F870 has 0x1F for port A, so row 5 is shown as
// RA5 while rows 6 to 8 are hidden yet still captioned RE0 to RE2. On AT90S2313, 0x7F for port D
// hides just row 32, which is PD7.
const ChipCase kChips[] = {
    {"AT90S2313", {0x00, 0xFF, 0x00, 0x7F}, "PA4:PA5:PA6:PA7:", false, false},
    {"AT90S8515", {0xFF, 0xFF, 0xFF, 0xFF}, "PA4:PA5:PA6:PA7:", false, false},
    {"AT90S8535", {0xFF, 0xFF, 0xFF, 0xFF}, "PA4:PA5:PA6:PA7:", false, true},
    {"ATmega16", {0xFF, 0xFF, 0xFF, 0xFF}, "PA4:PA5:PA6:PA7:", false, true},
    {"ATmega32", {0xFF, 0xFF, 0xFF, 0xFF}, "PA4:PA5:PA6:PA7:", false, true},
    {"ATmega323", {0xFF, 0xFF, 0xFF, 0xFF}, "PA4:PA5:PA6:PA7:", false, true},
    {"ATmega8515", {0xFF, 0xFF, 0xFF, 0xFF}, "PA4:PA5:PA6:PA7:", false, false},
    {"ATmega8535", {0xFF, 0xFF, 0xFF, 0xFF}, "PA4:PA5:PA6:PA7:", false, true},
    {"PIC16F84A", {0x0F, 0xFF, 0x00, 0x00}, "RA5:RE0:RE1:RE2:", true, false},
    {"PIC16F54", {0x0F, 0xFF, 0x00, 0x00}, "RA5:RE0:RE1:RE2:", true, false},
    {"PIC16F627", {0xFF, 0xFF, 0x00, 0x00}, "RA4:RA5:RA6:RA7:", false, false},
    {"PIC16F628", {0xFF, 0xFF, 0x00, 0x00}, "RA4:RA5:RA6:RA7:", false, false},
    {"PIC16F870", {0x1F, 0xFF, 0xFF, 0x00}, "RA5:RE0:RE1:RE2:", true, false},
    {"PIC16F871", {0xFF, 0xFF, 0xFF, 0xFF}, "RA5:RE0:RE1:RE2:", true, false},
    {"PIC16F872", {0x1F, 0xFF, 0xFF, 0x00}, "RA5:RE0:RE1:RE2:", true, false},
    {"PIC16F873", {0x1F, 0xFF, 0xFF, 0x00}, "RA5:RE0:RE1:RE2:", true, true},
    {"PIC16F874", {0xFF, 0xFF, 0xFF, 0xFF}, "RA5:RE0:RE1:RE2:", true, true},
    {"PIC16F876", {0x1F, 0xFF, 0xFF, 0x00}, "RA5:RE0:RE1:RE2:", true, true},
    {"PIC16F877", {0xFF, 0xFF, 0xFF, 0xFF}, "RA5:RE0:RE1:RE2:", true, true},
    {"PIC16F877A", {0xFF, 0xFF, 0xFF, 0xFF}, "RA5:RE0:RE1:RE2:", true, true},
};

TEST(PinTableUpkeep, EveryChipShowsItsRowsCaptionsAndOptions) {
    // Makes the test fail when a chip is added to the chip table without an expectation here.
    EXPECT_EQ(std::size(kChips), ChipTable().size());
    for (const ChipCase& c : kChips) {
        SCOPED_TRACE(c.Chip);
        ConfigFixture f(c.Chip);
        bool avr = f.family == "AT";
        // Filling the rows before the tick lets the later check tell a row that was emptied from
        // one that never had text.
        for (int row = 1; row <= 32; ++row)
            f.Row(row).Mnemonic->Text = "ZZ";
        f.form2.RA4.Mnemonic->Text = "ZZ";
        f.Tick();

        for (int row = 1; row <= 32; ++row) {
            // Row 32 gives entry 3 and shift 7: 0x7F >> 7 is 0, so AT90S2313 hides it, while 0xFF
            // >> 7 leaves 1 and shows it.
            bool present =
                (c.Masks[static_cast<std::size_t>((row - 1) / 8)] >> ((row - 1) % 8)) & 1;
            EXPECT_EQ(f.Row(row).Frame->Visible, present) << "row " << row;
            EXPECT_EQ(f.Row(row).Text(), present ? "ZZ" : "") << "row " << row;
        }
        // The four captions are joined so that one comparison covers the rows whose names differ
        // between PIC chips.
        std::string rows5To8;
        for (int row = 5; row <= 8; ++row)
            rows5To8 += f.Row(row).Caption->Caption;
        EXPECT_EQ(rows5To8, c.Rows5To8);
        // One sample row per port. Captions are expected on hidden rows too: AT90S2313 has no port
        // A, yet row 1 must read PA0.
        EXPECT_EQ(f.Row(1).Caption->Caption, avr ? "PA0:" : "RA0:");
        EXPECT_EQ(f.Row(12).Caption->Caption, avr ? "PB3:" : "RB3:");
        EXPECT_EQ(f.Row(23).Caption->Caption, avr ? "PC6:" : "RC6:");
        EXPECT_EQ(f.Row(32).Caption->Caption, avr ? "PD7:" : "RD7:");

        EXPECT_EQ(f.form2.RA4.Frame->Visible, !avr);
        // The frame alone is not enough to tell: on PIC16F627 it is visible but its text box is
        // not, so the field counts as absent and its text must be emptied.
        EXPECT_EQ(f.form2.RA4.Frame->Visible && f.form2.RA4.Mnemonic->Visible, c.Ra4Field);
        EXPECT_EQ(f.form2.RA4.Mnemonic->Text, c.Ra4Field ? "ZZ" : "");
        if (!avr) {
            EXPECT_EQ(f.form2.RA4.Caption->Caption, "RA4:");
        }

        const std::array<CheckBox*, 4> pullUps{&f.form2.CheckBox20, &f.form2.CheckBox21,
                                               &f.form2.CheckBox22, &f.form2.CheckBox23};
        const std::array<Label*, 4> headings{&f.form2.Label33, &f.form2.Label34, &f.form2.Label35,
                                             &f.form2.Label36};
        // A port heading needs at least one present pin, while a pull-up box needs an AVR chip as
        // well. PIC16F877 therefore shows four headings and no pull-up box.
        for (std::size_t port = 0; port < 4; ++port) {
            EXPECT_EQ(headings[port]->Visible, c.Masks[port] != 0) << "port " << port;
            EXPECT_EQ(pullUps[port]->Visible, avr && c.Masks[port] != 0) << "port " << port;
        }
        EXPECT_EQ(f.form2.Label55.Visible, avr);

        for (int channel = 0; channel < 8; ++channel)
            EXPECT_EQ(f.form2.AnalogueBox(channel).Enabled, c.Converter);
        EXPECT_EQ(f.analogueRow.Visible, c.Converter);

        EXPECT_EQ(f.form5.CheckBox2.Caption, avr ? "INT0 (PD2)" : "INT0 (RB0)");
        EXPECT_EQ(f.form5.CheckBox6.Caption, avr ? "PWM1 (OC1A)" : "PWM1 (CCP2)");
        EXPECT_EQ(f.form5.CheckBox7.Caption, avr ? "PWM2 (OC1B)" : "PWM2 (CCP1)");
    }
}

// Boxes 20 to 23 belong to ports A to D. AT90S2313 lacks ports A and C, so boxes 20 and 22 lose
// their check; on a PIC even box 21 is cleared although port B exists.
TEST(PinTableUpkeep, PullUpsOfAMissingPortAreClearedAndPicHasNone) {
    ConfigFixture avr("ATmega16");
    avr.form2.CheckBox20.SetChecked(true);
    avr.form2.CheckBox22.SetChecked(true);
    avr.Chip("AT90S2313");
    avr.Tick();
    EXPECT_FALSE(avr.form2.CheckBox20.Checked());
    EXPECT_FALSE(avr.form2.CheckBox22.Checked());

    ConfigFixture pic("PIC16F877");
    pic.form2.CheckBox21.SetChecked(true);
    pic.Tick();
    EXPECT_FALSE(pic.form2.CheckBox21.Checked());
}

// The rows a checked RS232 box holds on each chip, and the chips where
// the tick switches it off.
struct SerialCase {
    // Also serves as the trace label, so a failure inside the loop names its chip.
    const char* Chip;
    std::vector<std::pair<int, const char*>> Rows; // empty: the box is cleared
};

// The pins and their order depend on the chip: RX then TX on PD0 and PD1 for AVR, RX then TX on
// RB1 and RB2 for PIC16F627 and PIC16F628, but TX before RX on RC6 and RC7 for the other PICs that
// have the port.
const SerialCase kSerial[] = {
    {"AT90S2313", {{25, "RX"}, {26, "TX"}}},
    {"AT90S8515", {{25, "RX"}, {26, "TX"}}},
    {"AT90S8535", {{25, "RX"}, {26, "TX"}}},
    {"ATmega16", {{25, "RX"}, {26, "TX"}}},
    {"ATmega32", {{25, "RX"}, {26, "TX"}}},
    {"ATmega323", {{25, "RX"}, {26, "TX"}}},
    {"ATmega8515", {{25, "RX"}, {26, "TX"}}},
    {"ATmega8535", {{25, "RX"}, {26, "TX"}}},
    {"PIC16F84A", {}},
    {"PIC16F54", {}},
    {"PIC16F627", {{10, "RX"}, {11, "TX"}}},
    {"PIC16F628", {{10, "RX"}, {11, "TX"}}},
    {"PIC16F870", {{23, "TX"}, {24, "RX"}}},
    {"PIC16F871", {{23, "TX"}, {24, "RX"}}},
    {"PIC16F872", {}},
    {"PIC16F873", {{23, "TX"}, {24, "RX"}}},
    {"PIC16F874", {{23, "TX"}, {24, "RX"}}},
    {"PIC16F876", {{23, "TX"}, {24, "RX"}}},
    {"PIC16F877", {{23, "TX"}, {24, "RX"}}},
    {"PIC16F877A", {{23, "TX"}, {24, "RX"}}},
};

TEST(PinTableUpkeep, Rs232TakesTheSerialPinsOfEachChipAndGivesThemBack) {
    for (const SerialCase& c : kSerial) {
        SCOPED_TRACE(c.Chip);
        ConfigFixture f(c.Chip);
        f.form5.CheckBox4.SetChecked(true);
        f.Tick();
        // A box left unchecked here is the tick's own doing, as it was checked just before.
        EXPECT_EQ(f.form5.CheckBox4.Checked(), !c.Rows.empty());
        for (const auto& [row, text] : c.Rows) {
            EXPECT_EQ(f.Row(row).Text(), text) << "row " << row;
            // Both rows are expected as inputs, the TX row included.
            EXPECT_TRUE(f.Row(row).IsInput()) << "row " << row;
            EXPECT_TRUE(f.Locked(row)) << "row " << row;
        }
        // Looks for rows locked by mistake. Hidden rows are checked as well, and on a chip with an
        // empty list all 32 must stay editable.
        for (int row = 1; row <= 32; ++row) {
            bool reserved = false;
            for (const auto& entry : c.Rows)
                reserved = reserved || entry.first == row;
            if (!reserved) {
                EXPECT_TRUE(f.Editable(row)) << "row " << row;
            }
        }
        // Releasing takes a single tick when the user's side clears the box, because the box is
        // already off when the tick starts.
        f.form5.CheckBox4.SetChecked(false);
        f.Tick();
        for (const auto& entry : c.Rows) {
            EXPECT_EQ(f.Row(entry.first).Text(), "");
            EXPECT_TRUE(f.Editable(entry.first));
        }
    }
}

TEST(PinTableUpkeep, Rs232MovesOffTheRowsOfAnEarlierVersionOrChip) {
    // A PIC16F876 project of an earlier version held the port on RB1/RB2.
    ConfigFixture f("PIC16F876");
    // The names are written straight into the rows with no tick before, and in the opposite order
    // to the one PIC16F628 uses. The tick must still give these rows back when it moves the port
    // to rows 23 and 24.
    f.Row(10).Mnemonic->Text = "TX";
    f.Row(11).Mnemonic->Text = "RX";
    f.form5.CheckBox4.SetChecked(true);
    f.Tick();
    EXPECT_EQ(f.Row(23).Text(), "TX");
    EXPECT_EQ(f.Row(24).Text(), "RX");
    EXPECT_EQ(f.Row(10).Text(), "");
    EXPECT_EQ(f.Row(11).Text(), "");

    // From a PIC16F628 to a PIC16F877: RB1/RB2 are given back.
    f.Chip("PIC16F628");
    f.Tick();
    EXPECT_EQ(f.Row(10).Text(), "RX");
    EXPECT_TRUE(f.Locked(10));
    // One tick has to do both halves of the move: empty and unlock rows 10 and 11, and fill row
    // 23.
    f.Chip("PIC16F877");
    f.Tick();
    EXPECT_EQ(f.Row(10).Text(), "");
    EXPECT_TRUE(f.Editable(10));
    EXPECT_TRUE(f.Editable(11));
    EXPECT_EQ(f.Row(23).Text(), "TX");
}

TEST(PinTableUpkeep, Rs232OnAChipWithoutSerialPortIsReleasedAtTheNextTick) {
    ConfigFixture f("PIC16F877");
    f.form5.CheckBox4.SetChecked(true);
    f.Tick();
    // PIC16F872 still has all of port C, so rows 23 and 24 stay visible and hiding cannot be what
    // empties them.
    f.Chip("PIC16F872");
    f.Tick();
    EXPECT_FALSE(f.form5.CheckBox4.Checked());
    EXPECT_EQ(f.Row(23).Text(), "TX"); // the box was cleared after the serial step
    // This tick starts with the box already off, so the serial step now releases both rows.
    f.Tick();
    EXPECT_EQ(f.Row(23).Text(), "");
    EXPECT_EQ(f.Row(24).Text(), "");
    EXPECT_TRUE(f.Editable(23));
}

TEST(PinTableUpkeep, Pwm2FollowsTheChip) {
    ConfigFixture f("ATmega16");
    f.form5.CheckBox7.SetChecked(true);
    f.Tick();
    EXPECT_EQ(f.Row(29).Caption->Caption, "PD4:");
    EXPECT_EQ(f.Row(29).Text(), "S_PWM2");
    EXPECT_FALSE(f.Row(29).IsInput());
    EXPECT_TRUE(f.Locked(29));

    // AT90S8515 takes the row back but leaves the box checked, which is why returning to ATmega16
    // reserves row 29 again without a new click.
    f.Chip("AT90S8515");
    f.Tick();
    EXPECT_EQ(f.Row(29).Text(), "");
    EXPECT_TRUE(f.Editable(29));
    EXPECT_TRUE(f.form5.CheckBox7.Checked());

    f.Chip("ATmega16");
    f.Tick();
    EXPECT_EQ(f.Row(29).Text(), "S_PWM2");
    // Unlike AT90S8515, this chip also loses the check on the box. Row 29 is PD4 and stays visible
    // under mask 0x7F, so its text survives until the next tick.
    f.Chip("AT90S2313");
    f.Tick();
    EXPECT_FALSE(f.form5.CheckBox7.Checked());
    EXPECT_EQ(f.Row(29).Text(), "S_PWM2"); // released by the next tick
    f.Tick();
    EXPECT_EQ(f.Row(29).Text(), "");
    EXPECT_TRUE(f.Editable(29));
}

// The same box reserves row 30 as S_PWM1 on ATmega16 but row 12 as S_PWM, without a number, on
// AT90S2313. The row of the former chip must be freed in the tick that takes the new one.
TEST(PinTableUpkeep, Pwm1OnAt90s2313UsesPb3) {
    ConfigFixture f("ATmega16");
    f.form5.CheckBox6.SetChecked(true);
    f.Tick();
    EXPECT_EQ(f.Row(30).Text(), "S_PWM1");
    EXPECT_TRUE(f.Locked(30));
    f.Chip("AT90S2313");
    f.Tick();
    EXPECT_EQ(f.Row(12).Caption->Caption, "PB3:");
    EXPECT_EQ(f.Row(12).Text(), "S_PWM");
    EXPECT_FALSE(f.Row(12).IsInput());
    EXPECT_TRUE(f.Locked(12));
    EXPECT_EQ(f.Row(30).Text(), "");
    EXPECT_TRUE(f.Editable(30));
    f.form5.CheckBox6.SetChecked(false);
    f.Tick();
    EXPECT_EQ(f.Row(12).Text(), "");
    EXPECT_TRUE(f.Editable(12));
}

// Opens the peripherals dialog through its button; `whileOpen` runs while it
// is shown, then the dialog is closed with OK.
template <class F> void WithPeripheralsDialog(ConfigFixture& f, F whileOpen) {
    // The answer has to be registered before the click below, since that click is what opens the
    // dialog. The lambda holds f and whileOpen by reference, so it must run before this function
    // returns.
    f.fake.host.AnswerModal("TForm5", [&](Form&) {
        whileOpen();
        f.form5.BitBtn1.UserClick();
        return 0;
    });
    f.form2.Button3.UserClick();
    // Confirms that the OK click really closed the dialog, so that ticks after this helper run
    // with it gone.
    EXPECT_FALSE(f.form5.Showing());
}

TEST(PinTableUpkeep, AReservedRowCannotBeEdited) {
    ConfigFixture f("ATmega16");
    f.form5.CheckBox2.SetChecked(true);
    f.Tick();
    // User edits go through the controls' own input path; neither the typed text nor the click on
    // the output choice may change a locked row.
    f.Row(27).Mnemonic->UserSetText("BP");
    f.Row(27).Output->UserClick();
    EXPECT_EQ(f.Row(27).Text(), "INT0");
    EXPECT_TRUE(f.Row(27).IsInput());
}

// While the dialog is open a tick gives the interrupt rows back, and the first tick after closing
// reserves them again from the boxes.
TEST(PinTableUpkeep, InterruptPinsAreFreeWhileThePeripheralsDialogIsActive) {
    struct Case {
        const char* Chip;
        std::size_t Interrupt; // 1 INT0, 2 INT1: its box and its edge list
        int Row;
        const char* Text;
    };
    const Case cases[] = {
        {"ATmega16", 1, 27, "INT0"},
        {"ATmega16", 2, 28, "INT1"},
        {"PIC16F877", 1, 9, "INT0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Chip) + " " + c.Text);
        ConfigFixture f(c.Chip);
        f.form5.OptionBoxes()[c.Interrupt]->SetChecked(true);
        f.form5.Lists()[c.Interrupt]->SetItemIndex(1);
        f.Tick();
        EXPECT_EQ(f.Row(c.Row).Text(), c.Text);
        EXPECT_TRUE(f.Row(c.Row).IsInput());
        EXPECT_TRUE(f.Locked(c.Row));
        WithPeripheralsDialog(f, [&] {
            f.Tick();
            EXPECT_EQ(f.Row(c.Row).Text(), "");
            EXPECT_TRUE(f.Editable(c.Row));
        });
        // Closing the dialog does not refill the row by itself; that waits for the tick below.
        EXPECT_EQ(f.Row(c.Row).Text(), "");
        f.Tick();
        EXPECT_EQ(f.Row(c.Row).Text(), c.Text);
        EXPECT_TRUE(f.Locked(c.Row));
    }
}

TEST(PinTableUpkeep, LcdOnPortBAndItsReleaseWhileTheDialogIsActive) {
    ConfigFixture f("ATmega16");
    f.form5.CheckBox8.SetChecked(true);
    // The list index picks the port, with its first row at 8 * (index - 1) + 1: index 2 starts at
    // row 9 and index 4 at row 25.
    f.form5.ComboBox5.SetItemIndex(2); // PORTB
    f.form5.ComboBox7.SetItemIndex(3);
    f.Tick();
    // Seven of the port's eight pins are used. Bit 3, row 12 here, is skipped and has to stay free
    // for other uses.
    const std::pair<int, const char*> lcd[] = {{9, "RS2"},  {10, "RD2"}, {11, "EN"}, {13, "DB4"},
                                               {14, "DB5"}, {15, "DB6"}, {16, "DB7"}};
    for (const auto& [row, text] : lcd) {
        EXPECT_EQ(f.Row(row).Text(), text);
        EXPECT_FALSE(f.Row(row).IsInput());
        EXPECT_TRUE(f.Locked(row));
    }
    EXPECT_TRUE(f.Editable(12));
    EXPECT_EQ(f.Row(12).Text(), "");

    WithPeripheralsDialog(f, [&] {
        f.Tick();
        for (const auto& entry : lcd) {
            EXPECT_EQ(f.Row(entry.first).Text(), "");
            EXPECT_TRUE(f.Editable(entry.first));
        }
    });
    f.Tick();
    EXPECT_EQ(f.Row(9).Text(), "RS2");
    EXPECT_TRUE(f.Locked(16));
}

TEST(PinTableUpkeep, KeypadOnPortD) {
    ConfigFixture f("ATmega16");
    f.form5.CheckBox10.SetChecked(true);
    f.form5.ComboBox14.SetItemIndex(4);
    f.Tick();
    // The low four bits are the X lines and outputs, the high four the Y lines and inputs. Bit 5,
    // for example, is row 30 with the text Y2.
    for (int bit = 0; bit < 8; ++bit) {
        int row = 25 + bit;
        std::string text = bit < 4 ? "X" + std::to_string(bit + 1) : "Y" + std::to_string(bit - 3);
        EXPECT_EQ(f.Row(row).Text(), text);
        EXPECT_EQ(f.Row(row).IsInput(), bit >= 4);
        EXPECT_TRUE(f.Locked(row));
    }
    WithPeripheralsDialog(f, [&] {
        f.Tick();
        for (int row = 25; row <= 32; ++row)
            EXPECT_TRUE(f.Editable(row));
    });
}

TEST(PinTableUpkeep, LcdOnPortDWinsOverRs232) {
    ConfigFixture f("ATmega16");
    f.form5.CheckBox4.SetChecked(true);
    f.form5.CheckBox8.SetChecked(true);
    f.form5.ComboBox5.SetItemIndex(4);
    // Both peripherals claim rows 25 and 26. Running two ticks shows that the result is stable and
    // the serial step does not win the rows back; row 25 being an output also rules out RX.
    f.Tick(2);
    EXPECT_EQ(f.Row(25).Text(), "RS2");
    EXPECT_EQ(f.Row(26).Text(), "RD2");
    EXPECT_FALSE(f.Row(25).IsInput());
    EXPECT_TRUE(f.Locked(26));
}

TEST(PinTableUpkeep, GrafcetClearsThePeripheralsAndTheirRowsFollowAtTheNextTick) {
    ConfigFixture f("ATmega16");
    TForm5& p = f.form5;
    // With all option boxes on, rows 25 to 30 hold RS232, the two interrupts and the two PWM
    // outputs, while LCD and keypad sit on other ports and do not compete for them.
    for (CheckBox* box : p.OptionBoxes())
        box->SetChecked(true);
    p.ComboBox5.SetItemIndex(2);  // LCD on PORTB
    p.ComboBox14.SetItemIndex(3); // keypad on PORTC
    f.Tick();
    EXPECT_EQ(f.Row(27).Text(), "INT0");
    EXPECT_EQ(f.Row(25).Text(), "RX");

    f.form2.RadioButton1.SetChecked(true);
    f.Tick();
    for (CheckBox* box : p.OptionBoxes())
        EXPECT_FALSE(box->Checked()) << box->Name();
    EXPECT_EQ(f.Row(27).Text(), "INT0"); // still held: the boxes were cleared after
    f.Tick();
    // The six port D rows are free after the second tick, whereas the LCD and keypad rows checked
    // below keep their names and locks.
    for (int row : {25, 26, 27, 28, 29, 30}) {
        EXPECT_EQ(f.Row(row).Text(), "") << "row " << row;
        EXPECT_TRUE(f.Editable(row)) << "row " << row;
    }
    EXPECT_EQ(f.Row(9).Text(), "RS2");
    EXPECT_TRUE(f.Locked(9));
    EXPECT_EQ(f.Row(17).Text(), "X1");
    EXPECT_TRUE(f.Locked(17));
}

// Switching to GRAFCET clears the PWM boxes; rows 12, 29 and 30 that hold
// LCD or keypad names keep them and their locks.
TEST(PinTableUpkeep, GrafcetLeavesTheLcdAndKeypadRowsOfThePwmPinsLocked) {
    struct Case {
        const char* Chip;
        // List indexes as in the dialog; 0 for the LCD means that it is not used in that case.
        int LcdPort, KeypadPort;
        std::vector<int> Rows;
    };
    // Each listed row is a PWM pin that another peripheral holds: with the LCD on port D rows 29
    // and 30 are DB4 and DB5, and with the keypad on port B row 12 is X4.
    const Case cases[] = {{"ATmega16", 4, 2, {29, 30, 12}}, {"AT90S2313", 0, 2, {12}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Chip);
        ConfigFixture f(c.Chip);
        TForm5& p = f.form5;
        p.CheckBox8.SetChecked(c.LcdPort != 0);
        p.ComboBox5.SetItemIndex(c.LcdPort);
        p.CheckBox10.SetChecked(true);
        p.ComboBox14.SetItemIndex(c.KeypadPort);
        f.Tick();
        f.form2.RadioButton1.SetChecked(true);
        // The first tick clears the PWM boxes and the second is the one that could wrongly release
        // their rows, so both are needed.
        f.Tick(2);
        for (int row : c.Rows) {
            EXPECT_NE(f.Row(row).Text(), "") << "row " << row;
            EXPECT_TRUE(f.Locked(row)) << "row " << row;
        }
    }
}

// A reserved row that a chip change hid and emptied is released once no
// peripheral holds it, whatever the hiding did to its text.
TEST(PinTableUpkeep, RowsHiddenByAChipChangeComeBackFree) {
    {
        ConfigFixture f("PIC16F877");
        f.form5.CheckBox4.SetChecked(true);
        f.Tick();
        // Without a reserved row to start from, the checks after the chip changes would pass
        // without proving anything.
        ASSERT_EQ(f.Row(23).Text(), "TX");
        f.Chip("PIC16F84A");
        // PIC16F84A has neither port C nor a serial port: the rows are hidden, the first tick
        // clears the box, and the second runs with it off.
        f.Tick(2);
        f.Chip("PIC16F877");
        f.Tick();
        for (int row : {23, 24}) {
            EXPECT_EQ(f.Row(row).Text(), "") << "row " << row;
            EXPECT_TRUE(f.Editable(row)) << "row " << row;
        }
    }
    {
        ConfigFixture f("ATmega16");
        f.form5.CheckBox8.SetChecked(true);
        f.form5.ComboBox5.SetItemIndex(1); // PORTA
        f.Tick();
        ASSERT_EQ(f.Row(1).Text(), "RS2");
        f.Chip("AT90S2313");
        f.Tick();
        // The LCD is switched off while port A is hidden, so the release has to reach rows that
        // are not visible at that moment.
        f.form5.CheckBox8.SetChecked(false);
        f.Tick();
        f.Chip("ATmega16");
        f.Tick();
        for (int row = 1; row <= 8; ++row) {
            EXPECT_EQ(f.Row(row).Text(), "") << "row " << row;
            EXPECT_TRUE(f.Editable(row)) << "row " << row;
        }
        // A peripheral that still holds its port takes the rows again.
        f.form5.CheckBox8.SetChecked(true);
        f.Chip("AT90S2313");
        f.Tick();
        f.Chip("ATmega16");
        f.Tick();
        EXPECT_EQ(f.Row(1).Text(), "RS2");
        EXPECT_TRUE(f.Locked(1));
    }
}

TEST(PinTableUpkeep, KindOfProgramSetsTheDependentControls) {
    struct Case {
        const char* Chip;
        bool Grafcet;
        // Boxes 9 and 10 are enabled for GRAFCET on AVR, box 19 for GRAFCET on PIC; a flowchart
        // disables all three.
        bool Counter9And10, Counter19;
    };
    const Case cases[] = {
        {"ATmega16", true, true, false},
        {"PIC16F877", true, false, true},
        {"ATmega16", false, false, false},
        {"PIC16F877", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Chip) + (c.Grafcet ? " Grafcet" : " flowchart"));
        ConfigFixture f(c.Chip);
        (c.Grafcet ? f.form2.RadioButton1 : f.form2.RadioButton2).SetChecked(true);
        f.Tick();
        EXPECT_EQ(f.form2.CheckBox9.Enabled, c.Counter9And10);
        EXPECT_EQ(f.form2.CheckBox10.Enabled, c.Counter9And10);
        EXPECT_EQ(f.form2.CheckBox19.Enabled, c.Counter19);
        EXPECT_EQ(f.form2.Memo1.Enabled, !c.Grafcet);
        EXPECT_EQ(f.form2.Memo6.Enabled, !c.Grafcet);
        // This button opens the peripherals dialog, which is thus out of reach in a GRAFCET
        // project.
        EXPECT_EQ(f.form2.Button3.Enabled, !c.Grafcet);
        EXPECT_EQ(f.form2.Panel41.Visible, !c.Grafcet);
        EXPECT_EQ(f.form2.Label54.Visible, !c.Grafcet);
    }
}

TEST(PinTableUpkeep, TextButtonsFollowTheRoutineBoxes) {
    ConfigFixture f("ATmega16");
    f.Tick();
    EXPECT_FALSE(f.form2.Button1.Enabled);
    EXPECT_FALSE(f.form2.Button2.Enabled);
    // Both boxes are set together, so the test does not settle which box enables which button.
    f.form2.CheckBox13.SetChecked(true);
    f.form2.CheckBox14.SetChecked(true);
    f.Tick();
    EXPECT_TRUE(f.form2.Button1.Enabled);
    EXPECT_TRUE(f.form2.Button2.Enabled);
}

TEST(PinTableUpkeep, ChipWithoutConverterClearsTheAnalogueChannels) {
    ConfigFixture f("ATmega16");
    f.Tick();
    f.form2.CheckBox1.UserClick();
    f.form2.CheckBox4.UserClick();
    // Read before any further tick, so the click itself fills the row. Channels count from 0: row
    // 4 holds CAN3.
    EXPECT_EQ(f.Row(4).Text(), "CAN3");
    // ATmega8515 shows all 32 rows, so the rows must be emptied because the converter is gone and
    // not because they are hidden.
    f.Chip("ATmega8515");
    f.Tick();
    EXPECT_TRUE(f.Channels().empty());
    for (int row : {1, 4}) {
        EXPECT_EQ(f.Row(row).Text(), "");
        EXPECT_TRUE(f.Editable(row));
        EXPECT_TRUE(f.Row(row).IsInput());
    }
    EXPECT_FALSE(f.form2.CheckBox1.Enabled);
    EXPECT_FALSE(f.analogueRow.Visible);
}

TEST(PinTableUpkeep, TheTickLocksCheckedAnalogueRowsAgain) {
    ConfigFixture f("ATmega16");
    f.form2.CheckBox3.SetChecked(true);
    f.Row(3).Unlock(); // as the flowchart loader does
    // Lifts the lock while the box stays checked, leaving the tick to restore it from the box.
    f.Tick();
    EXPECT_TRUE(f.Locked(3));
    EXPECT_EQ(f.Row(3).Text(), "CAN2");
}

TEST(PinTableUpkeep, RunsInsideTheModalLoopOfTheProjectDialog) {
    ConfigFixture f("PIC16F877");
    f.fake.host.AnswerModal("TForm2", [&](Form&) {
        // Row 5 is captioned RA5 on PIC16F877 and RA4 on PIC16F628, so the caption shows that the
        // tick acted on the new chip while the dialog was still open.
        f.Chip("PIC16F628");
        f.Tick();
        EXPECT_EQ(f.Row(5).Caption->Caption, "RA4:");
        return 1;
    });
    f.form2.ShowModal();
}

} // namespace
} // namespace quorvel
