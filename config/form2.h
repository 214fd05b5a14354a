#pragma once
// The project configuration dialog. Its controls are the live project
// configuration: chip, clock, program kind, page format and pin table.
#include <array>
#include <cstdint>

#include "platform/form.h"

namespace quorvel {

// One row of the pin table: port (row - 1) / 8, bit (row - 1) % 8, or RA4.
struct PinRow {
    Panel* Frame = nullptr;
    Label* Caption = nullptr;
    RadioButton* Input = nullptr;
    RadioButton* Output = nullptr;
    Edit* Mnemonic = nullptr;
};

class TForm2 : public Form {
  public:
    explicit TForm2(Services& services);

    GroupBox& RadioGroup2 = Add<GroupBox>("RadioGroup2", this);
    ComboBox& ComboBox1 = Add<ComboBox>("ComboBox1", &RadioGroup2);
    ComboBox& ComboBox2 = Add<ComboBox>("ComboBox2", this);

    Panel& Panel42 = Add<Panel>("Panel42", this);
    Label& Label53 = Add<Label>("Label53", &Panel42);
    RadioButton& RadioButton1 = Add<RadioButton>("RadioButton1", &Panel42);
    RadioButton& RadioButton2 = Add<RadioButton>("RadioButton2", &Panel42);

    Panel& Panel41 = Add<Panel>("Panel41", this);
    Label& Label54 = Add<Label>("Label54", &Panel41);
    RadioButton& RadioButton69 = Add<RadioButton>("RadioButton69", &Panel41);
    RadioButton& RadioButton70 = Add<RadioButton>("RadioButton70", &Panel41);

    GroupBox& GroupBox1 = Add<GroupBox>("GroupBox1", this);
    Button& BitBtn1 = Add<Button>("BitBtn1", this);
    Button& BitBtn2 = Add<Button>("BitBtn2", this);
    Timer& Timer1 = Add<Timer>("Timer1", this);

    // Rows 1 to 32 (index 0 unused), and the RA4 row.
    std::array<PinRow, 33> Pins{};
    PinRow RA4;

    // 0 none, 1 Grafcet, 2 flowchart, 11 and 12 confirmed and still to apply.
    std::uint8_t ModeRequest = 0;

    void BitBtn1Click();
    void BitBtn2Click();

  private:
    void BuildPinTable();
};

} // namespace quorvel
