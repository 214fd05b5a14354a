#pragma once
// The interrupts and peripherals dialog. Its controls are the configuration
// of the interrupts (Timer0 overflow, INT0, INT1) and of the peripherals
// (RS232, I2C, two PWM outputs, LCD, watchdog, keypad) of a flowchart.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "document/language_table.h"
#include "platform/form.h"

namespace quorvel {

class TForm2;

class TForm5 : public Form {
  public:
    explicit TForm5(Services& services);
    // The chip list of the project dialog and the texts of the chosen language.
    void Link(const ComboBox& chipList, const LanguageTable& texts);
    // The project dialog, whose analogue inputs OK checks the ports against.
    void LinkPinTable(TForm2& project) { project_ = &project; }

    GroupBox& GroupBox1 = Add<GroupBox>("GroupBox1", this);
    CheckBox& CheckBox1 = Add<CheckBox>("CheckBox1", &GroupBox1); // Overflow Timer 0
    Label& Label1 = Add<Label>("Label1", &GroupBox1);             // CPU clock
    Label& Label3 = Add<Label>("Label3", &GroupBox1);
    ComboBox& ComboBox1 = Add<ComboBox>("ComboBox1", &GroupBox1);   // AVR prescaler
    ComboBox& ComboBox11 = Add<ComboBox>("ComboBox11", &GroupBox1); // PIC prescaler
    SpinEdit& SpinEdit1 = Add<SpinEdit>("SpinEdit1", &GroupBox1);   // reload value
    Label& Label2 = Add<Label>("Label2", &GroupBox1);               // Timer0 rate
    CheckBox& CheckBox2 = Add<CheckBox>("CheckBox2", &GroupBox1);   // INT0
    ComboBox& ComboBox2 = Add<ComboBox>("ComboBox2", &GroupBox1);
    CheckBox& CheckBox3 = Add<CheckBox>("CheckBox3", &GroupBox1); // INT1
    ComboBox& ComboBox3 = Add<ComboBox>("ComboBox3", &GroupBox1);

    GroupBox& GroupBox2 = Add<GroupBox>("GroupBox2", this);
    CheckBox& CheckBox4 = Add<CheckBox>("CheckBox4", &GroupBox2); // RS232
    Label& Label17 = Add<Label>("Label17", &GroupBox2);
    ComboBox& ComboBox9 = Add<ComboBox>("ComboBox9", &GroupBox2);
    Label& Label16 = Add<Label>("Label16", &GroupBox2);
    CheckBox& CheckBox5 = Add<CheckBox>("CheckBox5", &GroupBox2); // I2C
    Label& Label20 = Add<Label>("Label20", &GroupBox2);
    ComboBox& ComboBox10 = Add<ComboBox>("ComboBox10", &GroupBox2); // I2C port
    Label& Label18 = Add<Label>("Label18", &GroupBox2);
    ComboBox& ComboBox12 = Add<ComboBox>("ComboBox12", &GroupBox2); // SDA bit
    Label& Label19 = Add<Label>("Label19", &GroupBox2);
    ComboBox& ComboBox13 = Add<ComboBox>("ComboBox13", &GroupBox2); // SCL bit
    CheckBox& CheckBox6 = Add<CheckBox>("CheckBox6", &GroupBox2);   // PWM1
    CheckBox& CheckBox7 = Add<CheckBox>("CheckBox7", &GroupBox2);   // PWM2
    ComboBox& ComboBox4 = Add<ComboBox>("ComboBox4", &GroupBox2);   // PWM clock
    ComboBox& ComboBox6 = Add<ComboBox>("ComboBox6", &GroupBox2);   // PWM resolution
    Label& Label4 = Add<Label>("Label4", &GroupBox2);               // PWM rate
    CheckBox& CheckBox8 = Add<CheckBox>("CheckBox8", &GroupBox2);   // LCD
    Label& Label6 = Add<Label>("Label6", &GroupBox2);
    ComboBox& ComboBox5 = Add<ComboBox>("ComboBox5", &GroupBox2); // LCD port
    Label& Label7 = Add<Label>("Label7", &GroupBox2);
    ComboBox& ComboBox7 = Add<ComboBox>("ComboBox7", &GroupBox2); // characters per line
    std::array<Label*, 8> LcdBitLabels{};                         // Label8 to Label15
    CheckBox& CheckBox9 = Add<CheckBox>("CheckBox9", &GroupBox2); // watchdog
    ComboBox& ComboBox8 = Add<ComboBox>("ComboBox8", &GroupBox2);
    CheckBox& CheckBox10 = Add<CheckBox>("CheckBox10", &GroupBox2); // keypad
    ComboBox& ComboBox14 = Add<ComboBox>("ComboBox14", &GroupBox2); // keypad port
    std::array<Label*, 8> KeypadBitLabels{};                        // Label21 to Label28

    Button& BitBtn1 = Add<Button>("BitBtn1", this);
    Button& BitBtn2 = Add<Button>("BitBtn2", this);
    Timer& Timer1 = Add<Timer>("Timer1", this);

    // The CPU clock in hertz, set by the opener from the project's clock.
    std::int32_t CpuClockHz = 4000000;

    // The ten option boxes, Timer0 to keypad.
    std::array<CheckBox*, 10> OptionBoxes();
    // The lists whose item 0 is the "click here" prompt, ComboBox1 to ComboBox14.
    std::array<ComboBox*, 14> Lists();

    // Everything the user can choose in the dialog.
    struct Snapshot {
        std::array<bool, 10> Checked{};
        std::array<int, 14> Selected{};
        int Reload = 0;
        bool operator==(const Snapshot&) const = default;
    };
    Snapshot TakeSnapshot();
    void RestoreSnapshot(const Snapshot& snapshot);

    // Hides (and clears) the options that the chip lacks, shows the others.
    void ShowOptionsFor(const std::string& chipName, const std::string& chipFamily);

    void FormActivate();
    void Activate() override { FormActivate(); }
    void Timer1Timer();
    void BitBtn1Click();
    void BitBtn2Click();
    // The message of the first OK check that fails, if any.
    std::optional<LanguageEntry> FirstFailedCheck() const;

  private:
    void BuildInterrupts();
    void BuildPeripherals();
    void ShowRates();
    void ShowParameters();
    bool AvrChip() const;

    // The refusal of a port the chip lacks or of pins the analogue inputs use.
    std::optional<std::string> PortRefusal() const;

    const ComboBox* chipList_ = nullptr;
    const LanguageTable* texts_ = nullptr;
    TForm2* project_ = nullptr;
};

} // namespace quorvel
