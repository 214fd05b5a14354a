/*
 * Drives the peripherals dialog as a user would: a test prepares the fixture, opens the dialog
 * from the project dialog's button and runs its choices inside the modal loop. Opening sets the
 * clock, the texts and the options the chip offers; ticks then bring visibility and rate labels up
 * to date. OK runs a chain of checks and shows the first refusal, leaving the dialog open, or
 * closes it and marks the I2C pins in the pin rows. Cancel restores the state from before the
 * opening. Some tests skip the opening and call the check and text functions directly on the
 * dialog's controls.
 */
#include <gtest/gtest.h>

#include <functional>

#include "config/clock_table.h"
#include "config/peripheral_ports.h"
#include "config_fixture.h"

namespace quorvel {
namespace {

// Opens the dialog through the project dialog's button and answers it.
int OpenPeripherals(ConfigFixture& f, std::function<int(TForm5&)> answer) {
    // The answer must be registered before the click, because the click opens the dialog and
    // returns only once it is closed. Answers that press a button or close the dialog return 0;
    // those that only look at it return 2 to end it.
    f.fake.host.AnswerModal("TForm5", [&](Form&) { return answer(f.form5); });
    f.form2.Button3.UserClick();
    return f.form5.ModalResult;
}

// Opens the dialog, makes the choices and presses OK; true when the dialog
// stayed open (it is then cancelled).
bool RefusedAtOk(ConfigFixture& f, const std::function<void(TForm5&)>& choose) {
    bool stayedOpen = false;
    OpenPeripherals(f, [&](TForm5& p) {
        choose(p);
        p.BitBtn1.UserClick();
        // Read before Cancel is pressed, since after that a refused dialog is closed as well. A
        // refusal shows as a loop still running with no result set.
        stayedOpen = p.InModalLoop() && p.ModalResult == 0;
        if (stayedOpen) p.BitBtn2.UserClick();
        return 0;
    });
    return stayedOpen;
}

TEST(PeripheralsDialog, OpenerSetsTheClockLabelAndFrequency) {
    struct Case {
        int Index;
        const char* Label;
        std::int32_t Hz;
    };
    // Below 10 MHz the label has four decimals and an extra space, from 10 MHz on three decimals.
    // The label shortens 11059200 Hz to 11.059, while CpuClockHz keeps the exact value.
    const Case cases[] = {{6, "Fr\xe9quence CPU= 4.0000  MHz", 4000000},
                          {0, "Fr\xe9quence CPU= 1.0000  MHz", 1000000},
                          {14, "Fr\xe9quence CPU= 11.059 MHz", 11059200},
                          {16, "Fr\xe9quence CPU= 20.000 MHz", 20000000}};
    for (const Case& c : cases) {
        ConfigFixture f("ATmega16");
        f.form2.ComboBox2.SetItemIndex(c.Index);
        OpenPeripherals(f, [](TForm5&) { return 2; });
        EXPECT_EQ(f.form5.Label1.Caption, c.Label);
        EXPECT_EQ(f.form5.CpuClockHz, c.Hz);
    }
    // The 17 entries have the indexes 0 to 16, so 17 is the first index that yields null.
    EXPECT_EQ(ClockTable().size(), 17u);
    EXPECT_EQ(ClockAt(17), nullptr);
}

TEST(PeripheralsDialog, RateLabels) {
    struct Case {
        const char* Chip;
        int Prescaler; // index in the family's Timer0 list
        int Reload;
        const char* Timer0Rate;
        int PwmClock, PwmResolution;
        const char* PwmRate;
    };
    // The rates are cut, not rounded. On the AVR, prescaler 8 and reload 0 give 4000000 / 8 / 256
    // = 1953 Hz, and reload 6 leaves 250 counts: 4000000 / 250 = 16000 Hz. The PIC timer counts a
    // quarter of the clock: 1000000 / 2 / 250 = 2000 Hz. The PWM rates use the full clock in both
    // families: 4000000 / 1022 = 3913.9 is shown as 3913.
    const Case cases[] = {
        {"ATmega16", 2, 0, "1953 Hz", 2, 1, "980 Hz"},
        {"ATmega16", 1, 6, "16000 Hz", 2, 3, "244 Hz"},
        {"ATmega16", 5, 0, "15 Hz", 1, 2, "3913 Hz"},
        {"PIC16F877", 1, 6, "2000 Hz", 5, 1, "7 Hz"},
        {"PIC16F877", 8, 0, "15 Hz", 3, 3, "30 Hz"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Chip + std::string(" ") + c.Timer0Rate);
        ConfigFixture f(c.Chip);
        TForm5& p = f.form5;
        // Set by hand because the dialog is not opened here, and it is the opening that takes the
        // clock from the project dialog's list.
        p.CpuClockHz = 4000000;
        p.CheckBox1.SetChecked(true);
        (f.family == "AT" ? p.ComboBox1 : p.ComboBox11).SetItemIndex(c.Prescaler);
        p.SpinEdit1.Value = c.Reload;
        p.ComboBox4.SetItemIndex(c.PwmClock);
        p.ComboBox6.SetItemIndex(c.PwmResolution);
        p.CheckBox6.SetChecked(true);
        f.Tick(); // shows the list of the family
        EXPECT_EQ(p.ComboBox1.Visible, f.family == "AT");
        EXPECT_EQ(p.ComboBox11.Visible, f.family == "PI");
        f.Tick();
        EXPECT_EQ(p.Label2.Caption, c.Timer0Rate);
        EXPECT_TRUE(p.Label2.Visible);
        EXPECT_EQ(p.Label4.Caption, c.PwmRate);
        EXPECT_TRUE(p.Label4.Visible);
    }
}

TEST(PeripheralsDialog, RateLabelKeepsItsTextOnAnExternalClock) {
    ConfigFixture f("ATmega16");
    TForm5& p = f.form5;
    p.CheckBox1.SetChecked(true);
    // Item 2 divides by 8, so the 1953 Hz expected below comes from the 4 MHz clock the dialog
    // starts with.
    p.ComboBox1.SetItemIndex(2);
    f.Tick(2);
    p.ComboBox1.SetItemIndex(6); // "Front descendant T0"
    // With this item the timer counts edges on a pin, so no rate follows from the CPU clock and
    // the last one stays.
    f.Tick();
    EXPECT_EQ(p.Label2.Caption, "1953 Hz");
}

TEST(PeripheralsDialog, ParameterControlsFollowTheirBoxes) {
    ConfigFixture f("ATmega16");
    TForm5& p = f.form5;
    f.Tick();
    // The casts give the list one element type; without them the different control classes would
    // leave the loop's type undeduced.
    for (Control* c :
         {static_cast<Control*>(&p.ComboBox9), static_cast<Control*>(&p.ComboBox10),
          static_cast<Control*>(&p.ComboBox4), static_cast<Control*>(&p.ComboBox5),
          static_cast<Control*>(&p.ComboBox14), static_cast<Control*>(&p.SpinEdit1),
          static_cast<Control*>(p.LcdBitLabels[0]), static_cast<Control*>(p.KeypadBitLabels[7])})
        EXPECT_FALSE(c->Visible) << c->Name();
    // RS232, PWM2 and the LCD. PWM2 alone must show the clock and resolution lists, which PWM1
    // uses too, and the keypad list must stay hidden.
    p.CheckBox4.SetChecked(true);
    p.CheckBox7.SetChecked(true);
    p.CheckBox8.SetChecked(true);
    f.Tick();
    EXPECT_TRUE(p.ComboBox9.Visible);
    EXPECT_TRUE(p.Label16.Visible);
    EXPECT_TRUE(p.ComboBox4.Visible);
    EXPECT_TRUE(p.ComboBox6.Visible);
    EXPECT_TRUE(p.LcdBitLabels[7]->Visible);
    EXPECT_FALSE(p.ComboBox14.Visible);
}

TEST(PeripheralsDialog, OptionsByChip) {
    struct Case {
        const char* Chip;
        // One character per option box, in the order of OptionBoxes(). "1111110111" for the
        // AT90S2313 has its only 0 in seventh place: it lacks PWM2 and has the rest.
        const char* Visible; // Timer0, INT0, INT1, RS232, I2C, PWM1, PWM2, LCD, watchdog, keypad
    };
    const Case cases[] = {
        {"ATmega16", "1111111111"},  {"AT90S2313", "1111110111"}, {"PIC16F54", "0000000101"},
        {"PIC16F84A", "1100000101"}, {"PIC16F628", "1100000101"}, {"PIC16F872", "1100000101"},
        {"PIC16F876", "1101000101"}, {"PIC16F877", "1101000101"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Chip);
        ConfigFixture f(c.Chip);
        // Everything is checked beforehand, so a box found unchecked after the opening can only
        // have been cleared by it.
        for (CheckBox* box : f.form5.OptionBoxes())
            box->SetChecked(true);
        std::string shown, checked;
        OpenPeripherals(f, [&](TForm5& p) {
            for (CheckBox* box : p.OptionBoxes()) {
                shown += box->Visible ? '1' : '0';
                checked += box->Checked() ? '1' : '0';
            }
            return 2;
        });
        EXPECT_EQ(shown, c.Visible);
        EXPECT_EQ(checked, c.Visible); // a hidden option is cleared
        // The PIC family has one fixed LCD choice: the list shows 16 and cannot be changed.
        if (f.family == "PI") {
            EXPECT_EQ(f.form5.ComboBox7.Text, "16");
            EXPECT_FALSE(f.form5.ComboBox7.Enabled);
        }
    }
    // Timer0 and INT0 come back after the PIC16F54.
    ConfigFixture f("PIC16F54");
    OpenPeripherals(f, [](TForm5&) { return 2; });
    // The same dialog object is opened again, so what the first chip hid must be shown again on
    // opening; a dialog that only hides options would fail here.
    f.Chip("PIC16F877");
    OpenPeripherals(f, [](TForm5& p) {
        EXPECT_TRUE(p.CheckBox1.Visible);
        EXPECT_TRUE(p.CheckBox2.Visible);
        return 2;
    });
}

TEST(PeripheralsDialog, ActivationSetsThePromptsInTheChosenLanguage) {
    ConfigFixture f("ATmega16");
    f.texts.Apply(Language::English);
    // Chosen before the opening, which replaces the item texts: the index must survive and the
    // shown text must change to the new wording of the same item.
    f.form5.ComboBox2.SetItemIndex(2);
    f.form5.ComboBox11.SetItemIndex(3);
    OpenPeripherals(f, [](TForm5& p) {
        EXPECT_EQ(p.ComboBox9.Items()[0], "Click here");
        EXPECT_EQ(p.ComboBox14.Items()[0], "Click here");
        EXPECT_EQ(p.ComboBox2.Items()[1], "Rising Edge");
        EXPECT_EQ(p.ComboBox3.Items()[3], "Low level");
        EXPECT_EQ(p.ComboBox2.Text, "Falling Edge");
        EXPECT_EQ(p.ComboBox2.ItemIndex(), 2);
        EXPECT_EQ(p.ComboBox11.Items()[0], "Cliquez ici");
        EXPECT_EQ(p.ComboBox11.ItemIndex(), 3);
        return 2;
    });
}

// Each failing OK check, in the order they are tried.
struct CheckCase {
    const char* Name;
    std::function<void(TForm5&)> Set;
    // The entry of the language table whose text OK shows, or nothing when OK closes the dialog.
    std::optional<LanguageEntry> Refusal;
};

// Sets several lists in one call. Where a list begins with its "click here" prompt, item 0 means
// that nothing is chosen, so real choices start at 1.
void Configure(std::initializer_list<std::pair<ComboBox*, int>> lists) {
    for (const auto& [list, index] : lists)
        list->SetItemIndex(index);
}

TEST(PeripheralsDialog, OkChecks) {
    const CheckCase cases[] = {
        {"nothing chosen", [](TForm5&) {}, std::nullopt},
        {"Timer0 without prescaler, before any tick",
         [](TForm5& p) { p.CheckBox1.SetChecked(true); }, MsgTimer0NotConfigured},
        {"Timer0 configured",
         [](TForm5& p) {
             // The smallest complete choice: the prescaler is enough, and the reload value needs
             // no setting of its own.
             p.CheckBox1.SetChecked(true);
             p.ComboBox1.SetItemIndex(3);
         },
         std::nullopt},
        {"INT0", [](TForm5& p) { p.CheckBox2.SetChecked(true); }, MsgInt0NotConfigured},
        {"INT1", [](TForm5& p) { p.CheckBox3.SetChecked(true); }, MsgInt1NotConfigured},
        {"RS232", [](TForm5& p) { p.CheckBox4.SetChecked(true); }, MsgRs232NotConfigured},
        {"I2C without SCL",
         [](TForm5& p) {
             // Port and SDA are chosen but the SCL list, ComboBox13, is left alone; one open list
             // is enough for the refusal.
             p.CheckBox5.SetChecked(true);
             Configure({{&p.ComboBox10, 1}, {&p.ComboBox12, 1}});
         },
         MsgI2cNotConfigured},
        {"PWM1", [](TForm5& p) { p.CheckBox6.SetChecked(true); }, MsgPwm1NotConfigured},
        {"PWM2 without resolution",
         [](TForm5& p) {
             // The clock is chosen and the resolution list, ComboBox6, is not.
             p.CheckBox7.SetChecked(true);
             p.ComboBox4.SetItemIndex(1);
         },
         MsgPwm2NotConfigured},
        {"LCD", [](TForm5& p) { p.CheckBox8.SetChecked(true); }, MsgLcdNotConfigured},
        {"watchdog", [](TForm5& p) { p.CheckBox9.SetChecked(true); }, MsgWatchdogNotConfigured},
        {"keypad", [](TForm5& p) { p.CheckBox10.SetChecked(true); }, MsgKeypadNotConfigured},
        {"INT0 before RS232",
         [](TForm5& p) {
             // Both options would be refused, but OK reports one problem at a time, and INT0 is
             // checked before RS232.
             p.CheckBox2.SetChecked(true);
             p.CheckBox4.SetChecked(true);
         },
         MsgInt0NotConfigured},
        {"LCD and I2C on one port",
         [](TForm5& p) {
             // LCD and I2C both take item 2, PORTB. The two I2C bits differ, so the message cannot
             // come from the SDA and SCL check.
             p.CheckBox5.SetChecked(true);
             p.CheckBox8.SetChecked(true);
             Configure({{&p.ComboBox10, 2},
                        {&p.ComboBox12, 1},
                        {&p.ComboBox13, 2},
                        {&p.ComboBox5, 2},
                        {&p.ComboBox7, 3}});
         },
         MsgConflictLcdI2c},
        {"SDA and SCL on one bit",
         [](TForm5& p) {
             // Item 5 is bit 4, chosen for both lines of the bus.
             p.CheckBox5.SetChecked(true);
             Configure({{&p.ComboBox10, 2}, {&p.ComboBox12, 5}, {&p.ComboBox13, 5}});
         },
         MsgConflictSdaScl},
        {"LCD and keypad on one port",
         [](TForm5& p) {
             p.CheckBox8.SetChecked(true);
             p.CheckBox10.SetChecked(true);
             Configure({{&p.ComboBox5, 3}, {&p.ComboBox7, 1}, {&p.ComboBox14, 3}});
         },
         MsgConflictLcdKeypad},
        {"keypad and I2C on PORTC",
         [](TForm5& p) {
             // Keypad and I2C share PORTC. The conflict is between ports as a whole: bits 0 and 1
             // of the bus are refused as well.
             p.CheckBox5.SetChecked(true);
             p.CheckBox10.SetChecked(true);
             Configure(
                 {{&p.ComboBox10, 3}, {&p.ComboBox12, 1}, {&p.ComboBox13, 2}, {&p.ComboBox14, 3}});
         },
         MsgConflictKeypadI2c},
        {"keypad on PORTC, I2C on PORTB",
         [](TForm5& p) {
             // The same choices as in the case before except for the I2C port, which shows that
             // sharing the port was the reason for the refusal.
             p.CheckBox5.SetChecked(true);
             p.CheckBox10.SetChecked(true);
             Configure(
                 {{&p.ComboBox10, 2}, {&p.ComboBox12, 1}, {&p.ComboBox13, 2}, {&p.ComboBox14, 3}});
         },
         std::nullopt},
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.Name);
        ConfigFixture f("ATmega16");
        bool stayedOpen = RefusedAtOk(f, c.Set);
        EXPECT_EQ(stayedOpen, c.Refusal.has_value());
        if (c.Refusal) {
            // An assertion that stops the test, because the next lines read the first message. The
            // count also proves that OK stops at the first failed check.
            ASSERT_EQ(f.fake.dialogs.Messages.size(), 1u);
            EXPECT_EQ(f.fake.dialogs.Messages[0].Text, f.texts[*c.Refusal]);
            EXPECT_EQ(f.fake.dialogs.Messages[0].Icon, MsgIcon::Information);
        } else {
            EXPECT_TRUE(f.fake.dialogs.Messages.empty());
            // The result 1 tells an accepted OK from the Cancel that RefusedAtOk presses after a
            // refusal.
            EXPECT_EQ(f.form5.ModalResult, 1);
        }
    }
}

// The keypad, LCD or I2C checked on a port (1 to 4, PORTA to PORTD); the
// I2C bits are list items (1 to 8, bits 0 to 7).
std::function<void(TForm5&)> Keypad(int port) {
    // The port is captured by value: the returned function runs inside the dialog, long after this
    // call and its parameter are gone.
    return [port](TForm5& p) {
        p.CheckBox10.SetChecked(true);
        p.ComboBox14.SetItemIndex(port);
    };
}
std::function<void(TForm5&)> Lcd(int port) {
    return [port](TForm5& p) {
        p.CheckBox8.SetChecked(true);
        // The second list needs some choice, or OK would stop at the LCD not being configured
        // before it looked at the port.
        Configure({{&p.ComboBox5, port}, {&p.ComboBox7, 3}});
    };
}
std::function<void(TForm5&)> I2c(int port, int sda, int scl) {
    return [=](TForm5& p) {
        p.CheckBox5.SetChecked(true);
        // The bits are item numbers, one above the bit: I2c(4, 8, 7) puts SDA on PD7 and SCL on
        // PD6.
        Configure({{&p.ComboBox10, port}, {&p.ComboBox12, sda}, {&p.ComboBox13, scl}});
    };
}

// OK refuses a peripheral on a port the chip does not have, and one on
// port A pins whose analogue inputs are checked, naming the pins.
TEST(PeripheralsDialog, OkRefusesAPortTheChipLacksAndPinsOfTheAnalogueInputs) {
    const struct {
        const char* Name;
        const char* Chip;
        // Analogue channels clicked in the project dialog before the peripherals dialog opens.
        // Only pins used by both sides are named: with channels 3 and 5 and the LCD on PORTA, the
        // message lists PA5 alone, as the LCD takes bits 4 to 7.
        std::vector<int> Channels;
        std::function<void(TForm5&)> Set;
        // The complete message in the single-byte character set of the dialogs, or empty when OK
        // must accept. A literal is split after \xe9 where an e follows, since that letter would
        // be read as one more hexadecimal digit.
        std::string Refusal;
    } cases[] = {
        {"keypad on PORTD of a PIC16F876",
         "PIC16F876",
         {},
         Keypad(4),
         "Le PORTD n'existe pas sur le PIC16F876 (CLAVIER)"},
        {"keypad on PORTC of an AT90S2313",
         "AT90S2313",
         {},
         Keypad(3),
         "Le PORTC n'existe pas sur l'AT90S2313 (CLAVIER)"},
        {"LCD on PORTA of an AT90S2313",
         "AT90S2313",
         {},
         Lcd(1),
         "Le PORTA n'existe pas sur l'AT90S2313 (LCD)"},
        {"keypad on PORTB of an AT90S2313", "AT90S2313", {}, Keypad(2), ""},
        {"I2C over CAN0 and CAN1",
         "ATmega16",
         {0, 1},
         I2c(1, 1, 2),
         "Conflit entre les entr\xe9"
         "es analogiques et la configuration I2C : PA0, PA1"},
        {"LCD over CAN3 and CAN5",
         "ATmega16",
         {3, 5},
         Lcd(1),
         "Conflit entre les entr\xe9"
         "es analogiques et la configuration LCD : PA5"},
        {"keypad over CAN0 of a PIC16F877, whose port A the keypad cannot take",
         "PIC16F877",
         {0},
         Keypad(1),
         "Les broches RA5, RE0, RE1, RE2 ne sont pas les bits 4 \xe0 7 du PORTA sur le PIC16F877 "
         "(CLAVIER) : choisissez le PORTB, le PORTC ou le PORTD"},
        {"keypad on PORTB beside CAN0", "ATmega16", {0}, Keypad(2), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        ConfigFixture f(c.Chip);
        f.Tick();
        for (int channel : c.Channels)
            f.form2.AnalogueBox(channel).UserClick();
        bool stayedOpen = RefusedAtOk(f, c.Set);
        EXPECT_EQ(stayedOpen, !c.Refusal.empty());
        // No message becomes an empty text, which lets one comparison cover both the accepted and
        // the refused cases.
        std::string shown = f.fake.dialogs.Messages.empty() ? "" : f.fake.dialogs.Messages[0].Text;
        EXPECT_EQ(shown, c.Refusal);
    }
}

// A chip and a peripheral chosen on it, with the refusal OK shows, or none
// when the dialog closes.
struct OkCase {
    const char* Chip;
    std::function<void(TForm5&)> Set;
    std::string Refusal;
};

void ExpectAtOk(const OkCase& c) {
    // The inner parentheses build a std::string first; without them the chip name and the space
    // would be two pointers, which cannot be added.
    SCOPED_TRACE(c.Chip + (" " + c.Refusal));
    ConfigFixture f(c.Chip);
    f.Tick();
    bool stayedOpen = RefusedAtOk(f, c.Set);
    EXPECT_EQ(stayedOpen, !c.Refusal.empty());
    std::string shown = f.fake.dialogs.Messages.empty() ? "" : f.fake.dialogs.Messages[0].Text;
    EXPECT_EQ(shown, c.Refusal);
}

// OK refuses a peripheral on a port the chip has only in part as soon as
// one of its pins is missing, naming the pins as the pin table does; on a
// port the chip has whole, or on the pins it has, it is accepted.
TEST(PeripheralsDialog, OkRefusesPinsThatThePortLacksOnTheChip) {
    // PORTD of the AT90S2313 shows the rule from both sides: I2C on items 8 and 7 needs the
    // missing PD7 and is refused, while items 1 and 2, PD0 and PD1, are accepted on the same port.
    const OkCase cases[] = {
        {"AT90S2313", Keypad(4), "La broche PD7 n'existe pas sur l'AT90S2313 (CLAVIER)"},
        {"AT90S2313", Lcd(4), "La broche PD7 n'existe pas sur l'AT90S2313 (LCD)"},
        {"AT90S2313", I2c(4, 8, 7), "La broche PD7 n'existe pas sur l'AT90S2313 (I2C)"},
        {"AT90S2313", I2c(4, 1, 2), ""},
        {"PIC16F876", Lcd(1), "Les broches RE0, RE1, RE2 n'existent pas sur le PIC16F876 (LCD)"},
        {"PIC16F873", Keypad(1),
         "Les broches RE0, RE1, RE2 n'existent pas sur le PIC16F873 (CLAVIER)"},
        {"PIC16F84A", Lcd(1),
         "Les broches RA5, RE0, RE1, RE2 n'existent pas sur le PIC16F84A (LCD)"},
        {"PIC16F876", Keypad(2), ""},
        {"PIC16F628", Keypad(1), ""},
        {"ATmega16", Lcd(4), ""},
    };
    for (const OkCase& c : cases)
        ExpectAtOk(c);
}

// The LCD and keypad routines use bits 4 to 7 of PORTA, RA4 to RA7, where
// the pin table of the 40-pin PIC chips reserves RA5 and RE0 to RE2: OK
// refuses port A there and names the ports to choose; other ports, and
// port A of the PIC16F628, whose rows are RA4 to RA7, are accepted.
TEST(PeripheralsDialog, OkRefusesAnLcdOrKeypadOnPortAOfThe40PinPicChips) {
    // The two constant parts of the refusal; the cases put the chip and the option name between
    // them.
    const std::string pins = "Les broches RA5, RE0, RE1, RE2 ne sont pas les bits 4 \xe0 7 du "
                             "PORTA sur le ";
    const std::string choose = " : choisissez le PORTB, le PORTC ou le PORTD";
    const OkCase cases[] = {
        {"PIC16F877", Lcd(1), pins + "PIC16F877 (LCD)" + choose},
        {"PIC16F877A", Keypad(1), pins + "PIC16F877A (CLAVIER)" + choose},
        {"PIC16F871", Keypad(1), pins + "PIC16F871 (CLAVIER)" + choose},
        {"PIC16F874", Lcd(1), pins + "PIC16F874 (LCD)" + choose},
        {"PIC16F877", Lcd(2), ""},
        {"PIC16F877", Keypad(4), ""},
        {"PIC16F874", Lcd(3), ""},
        {"PIC16F628", Lcd(1), ""},
        {"ATmega16", Keypad(1), ""},
    };
    for (const OkCase& c : cases)
        ExpectAtOk(c);
}

TEST(PeripheralsDialog, PortRefusalsInEnglishAndSpanish) {
    ConfigFixture f("ATmega16");
    f.Tick();
    f.form2.AnalogueBox(7).UserClick();
    f.form5.CheckBox10.SetChecked(true);
    // The message takes the option's name from the caption of its box, and the language argument
    // does not translate it, so the caption is set to match.
    f.form5.CheckBox10.Caption = "KEYPAD";
    f.form5.ComboBox14.SetItemIndex(1);
    // The chip is passed as an argument and need not be the fixture's ATmega16, so one state of
    // the dialog serves for several chips.
    EXPECT_EQ(MissingPortText(f.form5, "AT90S2313", Language::English),
              "PORTA does not exist on the AT90S2313 (KEYPAD)");
    EXPECT_EQ(MissingPortText(f.form5, "AT90S2313", Language::Spanish),
              "El PORTA no existe en el AT90S2313 (KEYPAD)");
    f.form5.ComboBox14.SetItemIndex(4); // PORTD, without PD7
    // A single missing pin takes the singular wording; the three pins of the PIC16F876 below take
    // the plural.
    EXPECT_EQ(MissingPortText(f.form5, "AT90S2313", Language::English),
              "Pin PD7 does not exist on the AT90S2313 (KEYPAD)");
    EXPECT_EQ(MissingPortText(f.form5, "AT90S2313", Language::Spanish),
              "El pin PD7 no existe en el AT90S2313 (KEYPAD)");
    f.form5.ComboBox14.SetItemIndex(1); // PORTA, without RE0 to RE2
    EXPECT_EQ(MissingPortText(f.form5, "PIC16F876", Language::English),
              "Pins RE0, RE1, RE2 do not exist on the PIC16F876 (KEYPAD)");
    EXPECT_EQ(MissingPortText(f.form5, "PIC16F876", Language::Spanish),
              "Los pines RE0, RE1, RE2 no existen en el PIC16F876 (KEYPAD)");
    EXPECT_EQ(UnbuildablePortText(f.form5, "PIC16F877", Language::English),
              "Pins RA5, RE0, RE1, RE2 are not bits 4 to 7 of PORTA on the PIC16F877 (KEYPAD): "
              "choose PORTB, PORTC or PORTD");
    EXPECT_EQ(UnbuildablePortText(f.form5, "PIC16F877", Language::Spanish),
              "Los pines RA5, RE0, RE1, RE2 no son los bits 4 a 7 del PORTA en el PIC16F877 "
              "(KEYPAD): elija el PORTB, el PORTC o el PORTD");
    // This text reads the channels from the project dialog: channel 7, clicked above, is PA7, one
    // of the pins the keypad takes on PORTA.
    EXPECT_EQ(AnaloguePinConflictText(f.form5, f.form2, Language::English),
              "Conflict between the analogue inputs and the KEYPAD configuration: PA7");
    EXPECT_EQ(AnaloguePinConflictText(f.form5, f.form2, Language::Spanish),
              "Conflicto entre las entradas anal\xf3gicas y la configuraci\xf3n KEYPAD: PA7");
}

TEST(PeripheralsDialog, Timer0CheckLooksAtTheListOfThePicFamily) {
    ConfigFixture f("PIC16F877");
    f.form5.ComboBox1.SetItemIndex(2); // the AVR list does not count on a PIC chip
    f.form5.CheckBox1.SetChecked(true);
    // The check is called with no opening and no tick before it, so it must pick the list by the
    // chip's family and not by which list is visible. ComboBox11 is still unset here.
    EXPECT_EQ(f.form5.FirstFailedCheck(), MsgTimer0NotConfigured);
    f.form5.ComboBox11.SetItemIndex(1);
    EXPECT_EQ(f.form5.FirstFailedCheck(), std::nullopt);
}

TEST(PeripheralsDialog, CancelPutsEveryOptionBack) {
    ConfigFixture f("ATmega16");
    TForm5& p = f.form5;
    p.CheckBox4.SetChecked(true);
    p.ComboBox9.SetItemIndex(4);
    // The PIC list is hidden on this chip, yet Cancel must restore it like the visible controls.
    p.ComboBox11.SetItemIndex(2);
    p.SpinEdit1.Value = 100;
    TForm5::Snapshot before = p.TakeSnapshot();
    OpenPeripherals(f, [](TForm5& dialog) {
        // The changes cover lists, boxes and the reload value, some set before and some not, so
        // that Cancel has to undo new choices as well as replaced ones.
        dialog.ComboBox9.UserSelect(7);
        dialog.CheckBox10.UserClick();
        dialog.ComboBox14.UserSelect(2);
        dialog.ComboBox11.UserSelect(5);
        dialog.CheckBox1.UserClick();
        dialog.SpinEdit1.UserSetValue(20);
        dialog.BitBtn2.UserClick();
        return 0;
    });
    EXPECT_EQ(p.TakeSnapshot(), before);
    // Read from the controls themselves, so the test does not rest on the snapshot comparison
    // alone. Item 4, chosen at the start, is 9600.
    EXPECT_EQ(p.ComboBox9.Text, "9600");
    EXPECT_FALSE(p.CheckBox10.Checked());

    // The close box ends the dialog with Cancel too.
    OpenPeripherals(f, [](TForm5& dialog) {
        dialog.CheckBox6.UserClick();
        dialog.Close();
        return 0;
    });
    EXPECT_EQ(p.TakeSnapshot(), before);
}

TEST(PeripheralsDialog, OkMarksTheI2cPins) {
    ConfigFixture f("ATmega16");
    // Names left from an earlier choice of pins, SCL even twice, beside an unrelated name in row
    // 14 that must survive.
    f.Row(3).Mnemonic->Text = "SDA";
    f.Row(20).Mnemonic->Text = "SCL";
    f.Row(12).Mnemonic->Text = "SCL";
    f.Row(14).Mnemonic->Text = "LED";
    OpenPeripherals(f, [](TForm5& p) {
        p.CheckBox5.UserClick();
        p.ComboBox10.UserSelect(2); // PORTB
        p.ComboBox12.UserSelect(1); // Bit 0
        p.ComboBox13.UserSelect(2); // Bit 1
        p.BitBtn1.UserClick();
        return 0;
    });
    // Rows count eight to a port from 1, so bit 0 of PORTB is row 8 + 0 + 1 = 9 and bit 1 is row
    // 10.
    EXPECT_EQ(f.Row(9).Text(), "SDA");
    EXPECT_EQ(f.Row(10).Text(), "SCL");
    EXPECT_TRUE(f.Row(9).IsInput());
    EXPECT_TRUE(f.Row(10).IsInput());
    // Unlike the rows of the analogue channels, the I2C rows are named but not locked.
    EXPECT_TRUE(f.Editable(9));
    EXPECT_TRUE(f.Editable(10));
    for (int row : {3, 12, 20})
        EXPECT_EQ(f.Row(row).Text(), "") << "row " << row;
    EXPECT_EQ(f.Row(14).Text(), "LED");
    EXPECT_FALSE(f.Row(14).IsInput());

    // Without I2C at OK the rows stay as they are.
    OpenPeripherals(f, [](TForm5& p) {
        // The box is still checked from the first OK, so this click clears it.
        p.CheckBox5.UserClick();
        p.BitBtn1.UserClick();
        return 0;
    });
    EXPECT_EQ(f.Row(9).Text(), "SDA");
}

TEST(PeripheralsDialog, RefusedSdaSclConflictKeepsTheDialogOpen) {
    ConfigFixture f("ATmega16");
    OpenPeripherals(f, [&](TForm5& p) {
        p.CheckBox5.UserClick();
        p.ComboBox10.UserSelect(2);
        p.ComboBox12.UserSelect(5);
        p.ComboBox13.UserSelect(5);
        p.BitBtn1.UserClick();
        // The refusal must leave the loop running, so that the user can correct the choice without
        // opening the dialog again.
        EXPECT_TRUE(p.InModalLoop());
        EXPECT_EQ(f.fake.dialogs.Messages.back().Text, "Conflit SDA et SCL");
        // Only SCL moves, to item 6, bit 5. The second OK then passes and marks rows 13 and 14,
        // bits 4 and 5 of PORTB, which shows that the refusal had kept the other choices.
        p.ComboBox13.UserSelect(6);
        p.BitBtn1.UserClick();
        return 0;
    });
    EXPECT_EQ(f.form5.ModalResult, 1);
    EXPECT_EQ(f.Row(13).Text(), "SDA");
    EXPECT_EQ(f.Row(14).Text(), "SCL");
}

} // namespace
} // namespace quorvel
