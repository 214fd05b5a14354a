// The pin-table upkeep of the project dialog: every 200 ms, for the whole
// life of the program, the pin rows, captions and options are brought in
// step with the chip, the kind of program and the peripherals. It keeps no
// state: each tick decides from the controls alone, and a later step may
// overwrite what an earlier one wrote. The sensor and motor rows of the
// robot board are ordinary rows here: the robot-board dialog writes their
// mnemonics and the upkeep neither locks nor releases them.
#include <algorithm>
#include <iterator>
#include <string>

#include "config/chip_table.h"
#include "config/form2.h"
#include "config/form5.h"
#include "config/peripheral_ports.h"

namespace quorvel {
namespace {

constexpr PinDirection kIn = PinDirection::Input;
constexpr PinDirection kOut = PinDirection::Output;

// The names the LCD writes on the bits it takes.
constexpr const char* kLcdNames[kLcdBits.size()] = {"RS2", "RD2", "EN", "DB4", "DB5", "DB6", "DB7"};
// The names the keypad writes on bits 0 to 7 of its port: the columns it
// drives, then the lines it reads.
constexpr const char* kKeypadNames[8] = {"X1", "X2", "X3", "X4", "Y1", "Y2", "Y3", "Y4"};

// The rows of the LCD and the keypad keep their names and their locks until
// the peripherals dialog or a flowchart load frees them.
bool HeldByLcdOrKeypad(const std::string& text) {
    return std::ranges::find(kLcdNames, text) != std::end(kLcdNames) ||
           std::ranges::find(kKeypadNames, text) != std::end(kKeypadNames);
}

// A PWM output gives its row back; a row the LCD or the keypad holds stays theirs.
void Free(PinRow& row, const char* mnemonic) {
    if (!HeldByLcdOrKeypad(row.Text())) row.Unlock();
    row.ReleaseIf(mnemonic);
}

// A serial port's two rows; the first row's text tells whether the port
// holds them.
struct SerialRows {
    int First;
    const char* FirstText;
    int Second;
    const char* SecondText;
};

// Rows count from 1, eight to a port. On a PIC, UpdateCaptions names row 23 from 'B' + (23 - 9) /
// 8 = 'C' and bit (23 - 1) % 8 = 6, so these two rows are RC6 and RC7.
constexpr SerialRows kPortC{23, "TX", 24, "RX"};
// Where earlier versions put the port of the 28-pin PIC16F87x chips; rows
// holding it are given back so that older projects come right.
constexpr SerialRows kOldPortB{10, "TX", 11, "RX"};
// The same two rows as kOldPortB with the names swapped. The text of row 10 tells them apart: "TX"
// is the old layout, "RX" this one.
constexpr SerialRows kPortB{10, "RX", 11, "TX"};
constexpr SerialRows kPortD{25, "RX", 26, "TX"};

} // namespace

// Does nothing until the peripherals dialog is linked. Without a linked family the string is empty
// and no family branch runs; chip may be null, and the steps below allow for that.
void TForm2::Timer1Timer() {
    if (!links_.Peripherals) return;
    TForm5& p = *links_.Peripherals;
    const std::string family = links_.ChipFamily ? *links_.ChipFamily : std::string();
    const ChipInfo* chip = FindChip(ComboBox1.Text);
    // While the peripherals dialog is the active window, the interrupt, serial, LCD and keypad
    // steps give their rows back instead of reserving them, so a choice changed there leaves no
    // row held under the former one. The first tick after the dialog loses activity reserves them
    // again. The PWM step takes no part in this.
    bool dialogActive = p.IsActiveWindow();

    // In this order: a later step may overwrite what an earlier one wrote.
    UpkeepPwm(p, chip);
    UpkeepInterrupts(p, family, dialogActive);
    UpkeepSerial(p, chip, family, dialogActive);
    UpkeepLcd(p, dialogActive);
    UpkeepKeypad(p, dialogActive);
    // Runs after the steps that reserve or release rows, so a checked analogue channel has the
    // last word on the lock of rows 1 to 8.
    LockAnalogueRows();
    UpdateCaptions(p, chip);
    UpdatePortColumns(chip, family);
    UpdateRows(chip);
    UpdateCounterBoxes();
    // The PWM, interrupt and serial steps have already run in this tick, so their rows follow the
    // cleared boxes only at the next one.
    if (RadioButton1.Checked()) // a Grafcet has no interrupts and no peripherals
        for (CheckBox* box : p.OptionBoxes())
            box->SetChecked(false);
    UpdateConverter(chip);
    Button1.Enabled = CheckBox11.Checked() || CheckBox12.Checked() || CheckBox13.Checked();
    Button2.Enabled = CheckBox14.Checked() || CheckBox15.Checked() || CheckBox16.Checked();
    UpdateKindControls();
}

void TForm2::UpkeepPwm(TForm5& p, const ChipInfo* chip) {
    if (!p.CheckBox7.Checked()) {
        Free(Row(29), "S_PWM2");
    } else {
        // A chip that is not in the table counts as NoRule, which leaves row 29 as it is.
        switch (chip ? chip->Pwm2 : Pwm2Pin::NoRule) {
        case Pwm2Pin::Row29:
            Row(29).Reserve(kOut, "S_PWM2");
            break;
        case Pwm2Pin::OffPort:
            Free(Row(29), "S_PWM2");
            break;
        case Pwm2Pin::Absent:
            // Only the box is cleared here; row 29 is freed at the next tick, through the branch
            // for a cleared box.
            p.CheckBox7.SetChecked(false);
            break;
        case Pwm2Pin::NoRule:
            break;
        }
    }

    // PWM1 sits on row 12 or row 30 depending on the chip, under a different mnemonic on each.
    // Whichever row is reserved, the other is freed, so a change of chip moves the output instead
    // of holding both. An unknown chip gets row 30.
    if (!p.CheckBox6.Checked()) {
        Free(Row(12), "S_PWM");
        Free(Row(30), "S_PWM1");
    } else if (chip && chip->Pwm1Row == 12) {
        Row(12).Reserve(kOut, "S_PWM");
        Free(Row(30), "S_PWM1");
    } else {
        Row(30).Reserve(kOut, "S_PWM1");
        Free(Row(12), "S_PWM");
    }
}

// Row 9 is RB0 on a PIC; rows 27 and 28 are PD2 and PD3 on an AVR, as in the captions of the
// boxes. INT1 is kept up for the AVR family only, and an unknown family changes no row.
void TForm2::UpkeepInterrupts(TForm5& p, const std::string& family, bool dialogActive) {
    auto upkeep = [&](CheckBox& box, int row, const char* mnemonic) {
        if (!box.Checked() || dialogActive)
            Row(row).ReleaseIf(mnemonic);
        else
            Row(row).Reserve(kIn, mnemonic);
    };
    if (family == "PI") upkeep(p.CheckBox2, 9, "INT0");
    if (family == "AT") {
        upkeep(p.CheckBox2, 27, "INT0");
        upkeep(p.CheckBox3, 28, "INT1");
    }
}

void TForm2::UpkeepSerial(TForm5& p, const ChipInfo* chip, const std::string& family,
                          bool dialogActive) {
    // The first row's text decides for both rows; the second row is released without a look at its
    // own text.
    auto release = [this](const SerialRows& rows) {
        if (Row(rows.First).Text() == rows.FirstText) {
            Row(rows.First).Release();
            Row(rows.Second).Release();
        }
    };
    auto reserve = [this](const SerialRows& rows) {
        Row(rows.First).Reserve(kIn, rows.FirstText);
        Row(rows.Second).Reserve(kIn, rows.SecondText);
    };
    if (!p.CheckBox4.Checked() || dialogActive) {
        release(kPortC);
        release(kOldPortB);
        if (family == "PI") release(kPortB);
        release(kPortD);
    } else if (family == "PI") {
        // When the chip changes, the rows of the port it does not use are given back in the same
        // tick. PortB1B2 needs no release of kOldPortB, because reserving kPortB writes to those
        // same two rows.
        switch (chip ? chip->Serial : SerialPins::Absent) {
        case SerialPins::PortC6C7:
            reserve(kPortC);
            release(kOldPortB);
            release(kPortB);
            break;
        case SerialPins::PortB1B2:
            reserve(kPortB);
            release(kPortC);
            break;
        case SerialPins::PortD0D1:
        case SerialPins::Absent:
            break;
        }
    } else if (family == "AT") {
        reserve(kPortD);
    }
    // Only a chip known to lack the port clears the box; one missing from the table keeps it. Any
    // rows still held are released at the next tick, when the box is found clear.
    if (family == "PI" && chip && chip->Serial == SerialPins::Absent)
        p.CheckBox4.SetChecked(false); // the chip has no serial port
}

void TForm2::UpkeepLcd(TForm5& p, bool dialogActive) {
    if (!p.CheckBox8.Checked()) return;
    if (dialogActive) {
        for (int port = 0; port < 4; ++port)
            if (Row(port, 0).Text() == kLcdNames[0])
                for (int bit : kLcdBits)
                    Row(port, bit).Release();
        return;
    }
    int port = p.ComboBox5.ItemIndex() - 1;
    if (port < 0 || port > 3) return;
    for (std::size_t i = 0; i < kLcdBits.size(); ++i)
        Row(port, kLcdBits[i]).Reserve(kOut, kLcdNames[i]);
}

void TForm2::UpkeepKeypad(TForm5& p, bool dialogActive) {
    if (!p.CheckBox10.Checked()) return;
    if (dialogActive) {
        for (int port = 0; port < 4; ++port)
            if (Row(port, 0).Text() == kKeypadNames[0])
                for (int bit = 0; bit < 8; ++bit)
                    Row(port, bit).Release();
        return;
    }
    int port = p.ComboBox14.ItemIndex() - 1;
    if (port < 0 || port > 3) return;
    for (int bit = 0; bit < 8; ++bit)
        Row(port, bit).Reserve(bit < 4 ? kOut : kIn, kKeypadNames[bit]);
}

// Channel 0 is row 1. This step only locks; a cleared channel box does not unlock its row here.
void TForm2::LockAnalogueRows() {
    for (int channel = 0; channel < 8; ++channel)
        if (AnalogueBox(channel).Checked()) Row(channel + 1).Lock();
}

void TForm2::UpdateCaptions(TForm5& p, const ChipInfo* chip) {
    const std::string prefix = ComboBox1.Text.substr(0, 2);
    if (prefix != "AT" && prefix != "PI") return;
    bool portA8 = prefix == "PI" && chip && chip->PortAHasRA4ToRA7;
    for (int row = 1; row <= 32; ++row)
        Row(row).Caption->Caption = PinRowName(prefix, portA8, row) + ":";
    if (prefix == "AT") {
        p.CheckBox2.Caption = "INT0 (PD2)";
        p.CheckBox6.Caption = "PWM1 (OC1A)";
        p.CheckBox7.Caption = "PWM2 (OC1B)";
        RA4.Frame->Visible = false;
    } else {
        const std::array<Control*, 4> ra4Parts{RA4.Caption, RA4.Input, RA4.Output, RA4.Mnemonic};
        for (Control* part : ra4Parts)
            part->Visible = !portA8;
        if (portA8) RA4.Mnemonic->Text.clear();
        RA4.Caption->Caption = "RA4:";
        p.CheckBox2.Caption = "INT0 (RB0)";
        p.CheckBox6.Caption = "PWM1 (CCP2)";
        p.CheckBox7.Caption = "PWM2 (CCP1)";
        RA4.Frame->Visible = true;
    }
}

void TForm2::UpdatePortColumns(const ChipInfo* chip, const std::string& family) {
    const std::array<Label*, 4> headings{&Label33, &Label34, &Label35, &Label36};
    const std::array<CheckBox*, 4> pullUps{&CheckBox20, &CheckBox21, &CheckBox22, &CheckBox23};
    if (chip) {
        for (std::size_t port = 0; port < 4; ++port) {
            bool present = chip->PortMasks[port] != 0;
            headings[port]->Visible = present;
            if (!present) pullUps[port]->SetChecked(false);
            pullUps[port]->Visible = present;
        }
    }
    // Must follow the chip's own port test, which may have just shown these boxes again: a PIC has
    // them all cleared and hidden.
    if (family == "PI") {
        for (CheckBox* box : pullUps) {
            box->SetChecked(false);
            box->Visible = false;
        }
        Label55.Visible = false;
    }
}

void TForm2::UpdateRows(const ChipInfo* chip) {
    for (int row = 1; row <= 32; ++row) {
        if (chip) Row(row).Frame->Visible = chip->RowExists(row);
        // A missing pin keeps no name; it is unlocked too, since the
        // release steps, which look for their names, can no longer find it.
        // A peripheral that still holds it takes it again when it is shown.
        if (!Row(row).Frame->Visible) Row(row).Release();
    }
    if (!RA4.Frame->Visible) RA4.Mnemonic->Text.clear();
}

void TForm2::UpdateCounterBoxes() {
    if (RadioButton2.Checked()) CheckBox9.Enabled = CheckBox10.Enabled = CheckBox19.Enabled = false;
    if (RadioButton1.Checked()) {
        bool avr = ComboBox1.Text.starts_with("AT");
        CheckBox9.Enabled = CheckBox10.Enabled = avr;
        CheckBox19.Enabled = !avr;
    }
}

// A null chip counts as one without a converter, and that test comes first in the loop below, so
// RowExists is never called through a null pointer.
void TForm2::UpdateConverter(const ChipInfo* chip) {
    bool converter = chip && chip->HasConverter;
    for (int channel = 0; channel < 8; ++channel)
        AnalogueBox(channel).Enabled = converter;
    for (int channel = 0; channel < 8; ++channel) {
        // A channel whose pin the chip lacks is never in use.
        if (!converter || !chip->RowExists(channel + 1)) AnalogueBox(channel).SetChecked(false);
    }
    for (Control* control : links_.ConditionAnalogueRow)
        control->Visible = converter;
}

void TForm2::UpdateKindControls() {
    bool grafcet = RadioButton1.Checked();
    for (Memo* memo : VariableMemos())
        memo->Enabled = !grafcet;
    Button3.Enabled = !grafcet;
    Panel41.Visible = Label54.Visible = !grafcet;
}

} // namespace quorvel
