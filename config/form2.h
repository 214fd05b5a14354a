#pragma once
// The project configuration dialog. Its controls are the live project
// configuration: chip, clock, program kind, page format, pin table,
// analogue and fast-counter inputs, pull-ups, routines, library and
// variables. Its timer keeps the pin table in step with the chip and the
// peripherals for the whole life of the program.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "config/pin_row.h"
#include "document/language_table.h"
#include "platform/form.h"

namespace quorvel {

class TForm5;
class RoutineTextForm;
struct ChipInfo;

// The windows and shared state the project dialog works with.
struct TForm2Links {
    TForm5* Peripherals = nullptr;
    RoutineTextForm* Functions = nullptr;  // TForm10
    RoutineTextForm* Procedures = nullptr; // TForm15
    const std::string* ChipFamily = nullptr;
    const LanguageTable* Texts = nullptr;
    // The analogue row of the condition editor, shown only on chips with a converter.
    std::vector<Control*> ConditionAnalogueRow;
};

class TForm2 : public Form {
  public:
    explicit TForm2(Services& services);
    void Link(TForm2Links links);

    GroupBox& RadioGroup2 = Add<GroupBox>("RadioGroup2", this);
    ComboBox& ComboBox1 = Add<ComboBox>("ComboBox1", &RadioGroup2); // chip
    ComboBox& ComboBox2 = Add<ComboBox>("ComboBox2", this);         // CPU clock

    Panel& Panel42 = Add<Panel>("Panel42", this);
    Label& Label53 = Add<Label>("Label53", &Panel42);
    RadioButton& RadioButton1 = Add<RadioButton>("RadioButton1", &Panel42); // GRAFCET
    RadioButton& RadioButton2 = Add<RadioButton>("RadioButton2", &Panel42); // flowchart

    Panel& Panel41 = Add<Panel>("Panel41", this);
    Label& Label54 = Add<Label>("Label54", &Panel41);
    RadioButton& RadioButton69 = Add<RadioButton>("RadioButton69", &Panel41); // 10 x 80
    RadioButton& RadioButton70 = Add<RadioButton>("RadioButton70", &Panel41); // 20 x 40

    Button& Button3 = Add<Button>("Button3", this); // interrupts and peripherals

    // The pin table: rows 1 to 32 (index 0 unused) and the RA4 row.
    GroupBox& GroupBox1 = Add<GroupBox>("GroupBox1", this);
    Label& Label33 = Add<Label>("Label33", &GroupBox1);
    Label& Label34 = Add<Label>("Label34", &GroupBox1);
    Label& Label35 = Add<Label>("Label35", &GroupBox1);
    Label& Label36 = Add<Label>("Label36", &GroupBox1);
    std::array<PinRow, 33> Pins = BuildPins();
    PinRow RA4 = BuildRow("Panel40", "Label46", 67, "Edit40", 8, 230);

    // Analogue inputs CAN0 to CAN7 at the end of rows 1 to 8.
    CheckBox& CheckBox1 = Add<CheckBox>("CheckBox1", Pins[1].Frame);
    CheckBox& CheckBox2 = Add<CheckBox>("CheckBox2", Pins[2].Frame);
    CheckBox& CheckBox3 = Add<CheckBox>("CheckBox3", Pins[3].Frame);
    CheckBox& CheckBox4 = Add<CheckBox>("CheckBox4", Pins[4].Frame);
    CheckBox& CheckBox5 = Add<CheckBox>("CheckBox5", Pins[5].Frame);
    CheckBox& CheckBox6 = Add<CheckBox>("CheckBox6", Pins[6].Frame);
    CheckBox& CheckBox7 = Add<CheckBox>("CheckBox7", Pins[7].Frame);
    CheckBox& CheckBox8 = Add<CheckBox>("CheckBox8", Pins[8].Frame);
    // Fast-counter inputs: rows 27 and 28 (AVR), row 9 (PIC); row 11 unused.
    CheckBox& CheckBox9 = Add<CheckBox>("CheckBox9", Pins[27].Frame);
    CheckBox& CheckBox10 = Add<CheckBox>("CheckBox10", Pins[28].Frame);
    CheckBox& CheckBox19 = Add<CheckBox>("CheckBox19", Pins[9].Frame);
    CheckBox& CheckBox18 = Add<CheckBox>("CheckBox18", Pins[11].Frame);

    // Pull-ups of ports A to D.
    Label& Label55 = Add<Label>("Label55", &GroupBox1);
    CheckBox& CheckBox20 = Add<CheckBox>("CheckBox20", &GroupBox1);
    CheckBox& CheckBox21 = Add<CheckBox>("CheckBox21", &GroupBox1);
    CheckBox& CheckBox22 = Add<CheckBox>("CheckBox22", &GroupBox1);
    CheckBox& CheckBox23 = Add<CheckBox>("CheckBox23", &GroupBox1);

    // User functions, procedures and the library.
    GroupBox& GroupBox2 = Add<GroupBox>("GroupBox2", this);
    Label& Label37 = Add<Label>("Label37", &GroupBox2);
    Label& Label44 = Add<Label>("Label44", &GroupBox2);
    Label& Label45 = Add<Label>("Label45", &GroupBox2);
    CheckBox& CheckBox11 = Add<CheckBox>("CheckBox11", &GroupBox2);
    CheckBox& CheckBox12 = Add<CheckBox>("CheckBox12", &GroupBox2);
    CheckBox& CheckBox13 = Add<CheckBox>("CheckBox13", &GroupBox2);
    CheckBox& CheckBox14 = Add<CheckBox>("CheckBox14", &GroupBox2);
    CheckBox& CheckBox15 = Add<CheckBox>("CheckBox15", &GroupBox2);
    CheckBox& CheckBox16 = Add<CheckBox>("CheckBox16", &GroupBox2);
    CheckBox& CheckBox17 = Add<CheckBox>("CheckBox17", &GroupBox2);
    Edit& Edit33 = Add<Edit>("Edit33", &GroupBox2);
    Edit& Edit34 = Add<Edit>("Edit34", &GroupBox2);
    Edit& Edit35 = Add<Edit>("Edit35", &GroupBox2);
    Edit& Edit36 = Add<Edit>("Edit36", &GroupBox2);
    Edit& Edit37 = Add<Edit>("Edit37", &GroupBox2);
    Edit& Edit38 = Add<Edit>("Edit38", &GroupBox2);
    Edit& Edit39 = Add<Edit>("Edit39", &GroupBox2); // library header
    Button& Button1 = Add<Button>("Button1", &GroupBox2);
    Button& Button2 = Add<Button>("Button2", &GroupBox2);

    // Variables, one name per line: char, unsigned char, short, unsigned
    // short, long, unsigned long.
    GroupBox& GroupBox3 = Add<GroupBox>("GroupBox3", this);
    Memo& Memo1 = Add<Memo>("Memo1", &GroupBox3);
    Memo& Memo2 = Add<Memo>("Memo2", &GroupBox3);
    Memo& Memo3 = Add<Memo>("Memo3", &GroupBox3);
    Memo& Memo4 = Add<Memo>("Memo4", &GroupBox3);
    Memo& Memo5 = Add<Memo>("Memo5", &GroupBox3);
    Memo& Memo6 = Add<Memo>("Memo6", &GroupBox3);

    Button& BitBtn1 = Add<Button>("BitBtn1", this); // OK
    Button& BitBtn2 = Add<Button>("BitBtn2", this); // Cancel
    Button& BitBtn3 = Add<Button>("BitBtn3", this); // "Détails>>", never shown
    Timer& Timer1 = Add<Timer>("Timer1", this);

    // 0 none, 1 Grafcet, 2 flowchart, 11 and 12 confirmed and still to apply.
    std::uint8_t ModeRequest = 0;

    PinRow& Row(int row) { return Pins.at(static_cast<std::size_t>(row)); }
    PinRow& Row(int port, int bit) { return Row(8 * port + bit + 1); }
    // Analogue channel 0 to 7.
    CheckBox& AnalogueBox(int channel);
    std::array<Memo*, 6> VariableMemos() {
        return {&Memo1, &Memo2, &Memo3, &Memo4, &Memo5, &Memo6};
    }

    void BitBtn1Click();
    void BitBtn2Click();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    // Check boxes 1 to 8: the analogue channels.
    void AnalogueClick(int channel);
    // The loaders' setting of the analogue boxes: a channel is checked when
    // its row holds its name, and a set the chip's converter cannot make is
    // widened to the nearest set it can. The boxes are set without the
    // converter's chained rules, so that every load of the same lines gives
    // the same boxes whatever they showed before. The channels added, if any.
    std::vector<int> LoadAnalogueChannels();
    // Check boxes 9, 10 and 19: the fast counters.
    void CounterClick(CheckBox& box, int row, const std::string& mnemonic);
    // Check boxes 11 to 16: routine 0 to 5 (functions 1 to 3, procedures 1 to 3).
    void RoutineClick(int routine);
    void CheckBox17Click();
    // The pin-table upkeep, every 200 ms.
    void Timer1Timer();

  private:
    std::array<PinRow, 33> BuildPins();
    PinRow BuildRow(const std::string& panel, const std::string& label, int firstRadio,
                    const std::string& edit, int left, int top);
    void BuildTopRow();
    void LayOutPinTable();
    void BuildRoutines();
    void BuildVariables();
    void WireReactions();
    void MarkI2cPins();
    Memo* RoutineBody(int routine) const;

    // The steps of the upkeep, in the order they run.
    void UpkeepPwm(TForm5& p, const ChipInfo* chip);
    void UpkeepInterrupts(TForm5& p, const std::string& family, bool dialogActive);
    void UpkeepSerial(TForm5& p, const ChipInfo* chip, const std::string& family,
                      bool dialogActive);
    void UpkeepLcd(TForm5& p, bool dialogActive);
    void UpkeepKeypad(TForm5& p, bool dialogActive);
    void LockAnalogueRows();
    void UpdateCaptions(TForm5& p, const ChipInfo* chip);
    void UpdatePortColumns(const ChipInfo* chip, const std::string& family);
    void UpdateRows(const ChipInfo* chip);
    void UpdateCounterBoxes();
    void UpdateConverter(const ChipInfo* chip);
    void UpdateKindControls();

    TForm2Links links_;
    bool loadingChannels_ = false;
};

} // namespace quorvel
