#pragma once
// What the C generators read: the document, the configuration held by the
// project and peripherals dialogs, the pick lists, the counts of the last
// list rebuild and the debug choice. Read only; taken once per generation
// after the debug-build dialog, so that every stage sees the same project.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "config/clock_table.h"
#include "document/language_table.h"
#include "platform/line_buffer.h"

namespace quorvel {

// A drop-down list of a dialog: the selected index (-1 for none) and the
// text it shows. Index 0 of the peripherals lists is the "click here" prompt.
struct ListChoice {
    int Index = -1;
    std::string Text;
};

// A user-routine row of the project dialog (functions 1 to 3, then
// procedures 1 to 3): its check box and its name box.
struct RoutineChoice {
    bool Checked = false;
    bool Enabled = true;
    std::string Name;
};

// The project configuration dialog (TForm2).
struct ProjectChoices {
    std::string Chip;                    // ComboBox1
    int ClockIndex = kDefaultClockIndex; // ComboBox2
    bool Grafcet = true;                 // RadioButton1
    std::array<bool, 8> Analogue{};      // CheckBox1 to CheckBox8: CAN0 to CAN7
    bool FastCounter1Avr = false;        // CheckBox9: CR1 on PD2
    bool FastCounter2Avr = false;        // CheckBox10: CR2 on PD3
    bool FastCounter1Pic = false;        // CheckBox19: CR1 on RB0
    std::array<bool, 4> PullUps{};       // CheckBox20 to CheckBox23: ports A to D
    bool Library = false;                // CheckBox17 ("Librairie")
    std::string LibraryName;             // Edit39
    std::array<RoutineChoice, 6> Routines{};
    // The variable memos (char, unsigned char, short, unsigned short, long,
    // unsigned long), one slot per line.
    std::array<std::vector<std::string>, 6> Variables{};
};

// The interrupts and peripherals dialog (TForm5).
struct PeripheralChoices {
    std::int32_t CpuClockHz = 4000000;
    bool Timer0 = false;        // "Overflow Timer 0"
    ListChoice Timer0Prescaler; // ComboBox1 (AVR) or ComboBox11 (PIC)
    int Timer0Reload = 0;       // SpinEdit1
    bool Int0 = false;          // "INT0 (PD2)"
    ListChoice Int0Mode;        // ComboBox2
    bool Int1 = false;          // "INT1 (PD3)"
    ListChoice Int1Mode;        // ComboBox3
    bool Rs232 = false;         // "RS232"
    ListChoice Rs232Speed;      // ComboBox9
    bool I2c = false;           // "I2C"
    ListChoice I2cPort;         // ComboBox10: "PORTA" to "PORTD"
    ListChoice I2cSda;          // ComboBox12: "Bit 0" to "Bit 7"
    ListChoice I2cScl;          // ComboBox13 ("SCK")
    bool Pwm1 = false;          // "PWM1 (OC1A)"
    bool Pwm2 = false;          // "PWM2 (OC1B)"
    ListChoice PwmClock;        // ComboBox4
    ListChoice PwmResolution;   // ComboBox6
    bool Lcd = false;           // "LCD"
    ListChoice LcdPort;         // ComboBox5
    ListChoice LcdCharacters;   // ComboBox7
    bool Watchdog = false;      // "CHIEN DE GARDE"
    ListChoice WatchdogPeriod;  // ComboBox8
    bool Keypad = false;        // "CLAVIER"
    ListChoice KeypadPort;      // ComboBox14
};

// The vocabularies the generators read back.
struct GeneratorPickLists {
    std::vector<std::string> Actions; // ActionPickList: the action dialog's first list
    std::vector<std::string> Timers;  // TimerPickList: "TX" + the 3-character step number
};

// The board chosen in the Projet menu (the PIC generator reads it).
enum class BoardChoice { Lpt, Usb, Wifi, Other };

struct GeneratorInput {
    const LineBuffer* Document = nullptr;
    const LanguageTable* Texts = nullptr;

    std::uint8_t ProjectKind = 0; // 0 none, 1 Grafcet, 2 flowchart
    std::string ProjectFileName;
    std::string ProgramFolder; // ends with the path separator
    std::string ChipFamily = "AT";
    std::string WorkingMode = "Normal";
    std::uint8_t PageFormatFactor = 1;
    BoardChoice Board = BoardChoice::Other;

    ProjectChoices Project;
    PeripheralChoices Peripherals;
    GeneratorPickLists Lists;
    std::uint8_t OutputCount = 0;
    std::uint8_t InputCount = 0;
    std::uint8_t StepCount = 0;

    // TForm22.RadioButton1 checked when the dialog closed with OK.
    bool DebugBuild = false;

    const LineBuffer& Doc() const { return *Document; }
    const std::string& Line(std::size_t index) const { return Document->Get(index); }
    const std::string& Text(LanguageEntry entry) const { return (*Texts)[entry]; }
    // The chip name of the header line: from column 3 to its end.
    std::string HeaderChip() const;
};

// One language's texts, applied once and kept for the program's life.
const LanguageTable& StandardTexts(Language language);

// A generator input made from a document alone, as the configuration loaders
// would leave the dialogs and the pick lists after loading it: the project
// kind from the header, the configuration lines parsed (a field that is not
// a number keeps its default), the Grafcet or flowchart vocabulary rebuilt.
// The document must outlive the input.
GeneratorInput GeneratorInputOf(const LineBuffer& document,
                                const LanguageTable& texts = StandardTexts(Language::French));

} // namespace quorvel
