/*
 * Builds the project configuration dialog and reacts to its buttons and check boxes. The
 * constructor lays out controls that the member initializers have already created, and connects
 * the event handlers last. Link then supplies the other windows, and the handlers that open or
 * fill those windows do nothing with one that has not been linked. A click on an analogue or
 * counter box reserves or releases its pin row, and an analogue click also carries the converter's
 * chained rules to other boxes. Loading a project bypasses that chain through loadingChannels_,
 * which AnalogueClick tests first.
 */
#include "config/form2.h"

#include <string>

#include "config/analogue_groups.h"
#include "config/chip_table.h"
#include "config/clock_table.h"
#include "config/entry_limits.h"
#include "config/form5.h"
#include "config/routine_text_form.h"

namespace quorvel {
namespace {

// Geometry of the pin table: one column of rows per port.
constexpr int kPortColumnWidth = 207;
// The top of a row is 34 + bit * 24, and its frame is one pixel lower than the pitch, so
// neighbouring rows do not touch.
constexpr int kRowTop = 34;
constexpr int kRowPitch = 24;
constexpr int kHeadingLeft = 8 + 34;

void Place(Control& control, const char* caption, int left, int top, int width, int height) {
    control.Caption = caption;
    control.SetBounds(left, top, width, height);
}

const char* const kPortNames[4] = {"PORTA", "PORTB", "PORTC", "PORTD"};

} // namespace

TForm2::TForm2(Services& services) : Form(services, "TForm2") {
    Caption = "Configuration du Projet";
    ClientWidth = 853;
    ClientHeight = 700;
    Border = BorderStyle::Dialog;
    Position = FormPosition::ScreenCenter;

    BuildTopRow();
    LayOutPinTable();
    BuildRoutines();
    BuildVariables();

    Place(BitBtn1, "OK", 656, 662, 89, 29);
    BitBtn1.Default = true;
    Place(BitBtn2, "Annuler", 756, 662, 89, 29);
    BitBtn2.Cancel = true;
    Place(BitBtn3, "D\xe9tails>>", 8, 662, 89, 29);
    BitBtn3.Visible = false;
    Timer1.Interval = 200;
    // Comes last, so that the initial SetChecked and SetItemIndex calls above run before any
    // reaction of this dialog is connected.
    WireReactions();
}

void TForm2::Link(TForm2Links links) {
    links_ = std::move(links);
    // Tests links_ and not the parameter, which has just been moved from.
    if (links_.Peripherals) links_.Peripherals->LinkPinTable(*this);
}

void TForm2::BuildTopRow() {
    Place(RadioGroup2, "Choix microcontroleur", 8, 8, 185, 57);
    ComboBox1.Editable = false;
    ComboBox1.SetBounds(16, 24, 153, 21);
    ComboBox2.Editable = false;
    ComboBox2.SetBounds(208, 32, 129, 21);
    for (const ClockEntry& clock : ClockTable())
        ComboBox2.AddItem(std::string(clock.Item));
    // Needs the items added just above. The list must stay in the order of ClockTable, because
    // Button3Click passes the selected index to ClockAt.
    ComboBox2.SetItemIndex(kDefaultClockIndex);

    Panel42.SetBounds(352, 8, 137, 57);
    Place(Label53, "Choix du langage", 8, 2, 120, 16);
    Place(RadioButton1, "GRAFCET", 8, 18, 120, 17);
    Place(RadioButton2, "Algorigramme", 8, 36, 120, 17);
    RadioButton2.SetChecked(true);

    Panel41.SetBounds(496, 8, 137, 57);
    Place(Label54, "Taille de la page", 8, 2, 129, 16);
    Place(RadioButton69, "10 x 80", 8, 18, 120, 17);
    Place(RadioButton70, "20 x 40", 8, 36, 120, 17);
    RadioButton70.SetChecked(true);

    Place(Button3, "Interruptions - P\xe9riph\xe9riques", 648, 20, 197, 33);
}

// Creates the controls of one pin row inside their own frame, so the inner coordinates are
// relative to the frame. The two radio buttons take consecutive numbers from firstRadio, input
// first, and the row starts as an output.
PinRow TForm2::BuildRow(const std::string& panel, const std::string& label, int firstRadio,
                        const std::string& edit, int left, int top) {
    PinRow row;
    row.Frame = &Add<Panel>(panel, &GroupBox1);
    row.Frame->SetBounds(left, top, 200, kRowPitch - 1);
    row.Caption = &Add<Label>(label, row.Frame);
    row.Caption->SetBounds(4, 4, 34, 16);
    row.Input = &Add<RadioButton>("RadioButton" + std::to_string(firstRadio), row.Frame);
    row.Input->SetBounds(40, 3, 17, 17);
    row.Output = &Add<RadioButton>("RadioButton" + std::to_string(firstRadio + 1), row.Frame);
    row.Output->SetBounds(62, 3, 17, 17);
    row.Output->SetChecked(true);
    row.Mnemonic = &Add<Edit>(edit, row.Frame);
    row.Mnemonic->SetBounds(84, 1, 70, 21);
    row.Mnemonic->MaxLength = 6;
    row.Mnemonic->UpperCase = true;
    return row;
}

// Runs as the initializer of Pins, before the constructor body, so it may use only members
// declared earlier, such as GroupBox1. The analogue and counter boxes are declared later because
// they take the row frames made here as parents.
std::array<PinRow, 33> TForm2::BuildPins() {
    std::array<PinRow, 33> pins{};
    // Row 27 has port 3 and bit 2: its frame sits at left 8 + 3 * 207 = 629 and top 34 + 2 * 24 =
    // 82, with RadioButton55 and RadioButton56. Row 32 ends at RadioButton66, which leaves 67 and
    // 68 to the RA4 row and 69 and 70 to the page format. Entry 0 keeps its empty value and must
    // not be used as a row.
    for (int k = 1; k <= 32; ++k) {
        int port = (k - 1) / 8, bit = (k - 1) % 8;
        std::string label = k == 1 ? "Label2" : k == 2 ? "Label1" : "Label" + std::to_string(k);
        pins[static_cast<std::size_t>(k)] =
            BuildRow("Panel" + std::to_string(k), label, 2 * k + 1, "Edit" + std::to_string(k),
                     8 + port * kPortColumnWidth, kRowTop + bit * kRowPitch);
    }
    return pins;
}

void TForm2::LayOutPinTable() {
    Place(GroupBox1, "Configuration E/S", 8, 72, 837, 264);
    // The headings' words are spaced out over the rows' radio buttons, name
    // boxes and check boxes, right of the pin captions, in a small font.
    Place(Label33, "  E      S     MNEMONIQUES  CAN", kHeadingLeft, 16, 170, 16);
    Place(Label34, " E      S       MNEMONIQUES", kHeadingLeft + kPortColumnWidth, 16, 170, 16);
    Place(Label35, " E      S       MNEMONIQUES", kHeadingLeft + 2 * kPortColumnWidth, 16, 170, 16);
    Place(Label36, " E      S      MNEMONIQUES   CR", kHeadingLeft + 3 * kPortColumnWidth, 16, 170,
          16);
    for (Label* heading : {&Label33, &Label34, &Label35, &Label36})
        heading->Font.Height = 9;
    // This extra row lies below the eighth row of port A, which ends at 34 + 7 * 24 + 23 = 225. It
    // starts hidden.
    RA4.Frame->Visible = false;
    RA4.Caption->Caption = "RA4";

    for (int channel = 0; channel < 8; ++channel) {
        CheckBox& box = AnalogueBox(channel);
        box.Hint = "CAN" + std::to_string(channel);
        box.SetBounds(162, 3, 17, 17);
    }
    // The literal is split because a hexadecimal escape takes in every hexadecimal digit that
    // follows: joined up, the e after \xe9 and the 1 after \xb0 would become part of the character
    // code.
    CheckBox9.Hint = "Entr\xe9"
                     "e compteur rapide N\xb0"
                     "1";
    CheckBox10.Hint = "Entr\xe9"
                      "e compteur rapide N\xb0"
                      "2";
    CheckBox18.Hint = "INT2";
    CheckBox18.Visible = false;
    for (CheckBox* box : {&CheckBox9, &CheckBox10, &CheckBox19, &CheckBox18})
        box->SetBounds(162, 3, 17, 17);

    Place(Label55, "R\xe9sistances de Tirage", 215, 234, 150, 16);
    const std::array<CheckBox*, 4> pullUps{&CheckBox20, &CheckBox21, &CheckBox22, &CheckBox23};
    for (int port = 0; port < 4; ++port)
        Place(*pullUps[static_cast<std::size_t>(port)], kPortNames[port], 370 + port * 80, 233, 72,
              17);
}

void TForm2::BuildRoutines() {
    Place(GroupBox2,
          "Fonction,Proc\xe9"
          "dure et Librairie",
          8, 342, 837, 122);
    const std::array<Label*, 3> headings{&Label37, &Label44, &Label45};
    const char* const captions[3] = {"Fonctions",
                                     "Proc\xe9"
                                     "dures",
                                     "Librairie"};
    const std::array<CheckBox*, 7> boxes{&CheckBox11, &CheckBox12, &CheckBox13, &CheckBox14,
                                         &CheckBox15, &CheckBox16, &CheckBox17};
    const std::array<Edit*, 7> names{&Edit33, &Edit34, &Edit35, &Edit36, &Edit37, &Edit38, &Edit39};
    for (int column = 0; column < 3; ++column) {
        int left = 12 + column * 279;
        Place(*headings[static_cast<std::size_t>(column)], captions[column], left, 18, 160, 16);
        int rows = column < 2 ? 3 : 1;
        for (int i = 0; i < rows; ++i) {
            // Functions take indices 0 to 2, procedures 3 to 5 and the library 6. The second
            // column's third row is 1 * 3 + 2 = 5, hence CheckBox16 and Edit38. RoutineClick
            // relies on the same numbering for the first six.
            auto index = static_cast<std::size_t>(column * 3 + i);
            boxes[index]->SetBounds(left, 40 + i * 26, 17, 17);
            names[index]->SetBounds(left + 22, 38 + i * 26, 170, 21);
            names[index]->Enabled = false; // until its box is checked
        }
    }
    Edit39.MaxLength = 18;
    Place(Button1, "Texte", 12 + 200, 62, 60, 25);
    Place(Button2, "Texte", 12 + 279 + 200, 62, 60, 25);
}

void TForm2::BuildVariables() {
    Place(GroupBox3,
          "Variables \xe0 d\xe9"
          "clarer (Une variable par ligne-20 variables maxi par "
          "cat\xe9gorie)",
          8, 470, 837, 182);
    const char* const types[6] = {"CHAR",           "UNSIGNED CHAR", "SHORT",
                                  "UNSIGNED SHORT", "LONG",          "UNSIGNED LONG"};
    const char* const ranges[6] = {"(-128 \xe0 127)",        "(0 \xe0 255)",
                                   "(-32768 \xe0 32767)",    "(0 \xe0 65535)",
                                   "(Variable 32 bits(+-))", "(Variable 32 bits(+))"};
    auto memos = VariableMemos();
    for (int i = 0; i < 6; ++i) {
        int left = 10 + i * 137;
        auto index = static_cast<std::size_t>(i);
        Place(Add<Label>("Label" + std::to_string(38 + i), &GroupBox3), types[i], left, 16, 130,
              16);
        Place(Add<Label>("Label" + std::to_string(47 + i), &GroupBox3), ranges[i], left, 32, 130,
              16);
        Memo& memo = *memos[index];
        memo.SetBounds(left, 50, 130, 124);
        memo.MaxLines = kVariablesPerType;
        memo.MaxLineLength = kVariableNameLength;
        // Reads links_.Texts when an entry is refused, not when the handler is installed, since
        // Link can only run after construction.
        memo.OnLimitRefused = [this](Memo::Limit limit) {
            ShowEntryLimitMessage(*this, links_.Texts, EntryField::Variables, limit);
        };
    }
}

void TForm2::WireReactions() {
    BitBtn1.OnClick = [this] { BitBtn1Click(); };
    BitBtn2.OnClick = [this] { BitBtn2Click(); };
    Button1.OnClick = [this] { Button1Click(); };
    Button2.OnClick = [this] { Button2Click(); };
    Button3.OnClick = [this] { Button3Click(); };
    // The channel is captured by value, so each handler keeps its own number after the loop ends.
    for (int channel = 0; channel < 8; ++channel)
        AnalogueBox(channel).OnClick = [this, channel] { AnalogueClick(channel); };
    CheckBox9.OnClick = [this] { CounterClick(CheckBox9, 27, "CR1"); };
    CheckBox10.OnClick = [this] { CounterClick(CheckBox10, 28, "CR2"); };
    CheckBox19.OnClick = [this] { CounterClick(CheckBox19, 9, "CR1"); };
    const std::array<CheckBox*, 6> routines{&CheckBox11, &CheckBox12, &CheckBox13,
                                            &CheckBox14, &CheckBox15, &CheckBox16};
    for (int i = 0; i < 6; ++i)
        routines[static_cast<std::size_t>(i)]->OnClick = [this, i] { RoutineClick(i); };
    CheckBox17.OnClick = [this] { CheckBox17Click(); };
    Timer1.OnTimer = [this] { Timer1Timer(); };
}

// The array of pointers is temporary, but the returned reference is to the control itself. A
// channel outside 0 to 7 makes at() throw, and a negative one does too, as the cast turns it into
// a huge index.
CheckBox& TForm2::AnalogueBox(int channel) {
    return *std::array<CheckBox*, 8>{&CheckBox1, &CheckBox2, &CheckBox3, &CheckBox4,
                                     &CheckBox5, &CheckBox6, &CheckBox7, &CheckBox8}
                .at(static_cast<std::size_t>(channel));
}

void TForm2::BitBtn1Click() {
    // Adds 10 to the kind, 11 for GRAFCET and 12 for the flowchart, which marks the choice as
    // confirmed but not yet applied.
    if (RadioButton1.Checked()) ModeRequest = 11;
    if (RadioButton2.Checked()) ModeRequest = 12;
    ModalResult = 1;
    Close();
}

void TForm2::BitBtn2Click() {
    // Puts the radio buttons back to the kind that ModeRequest records. A confirmed request, 11 or
    // 12, falls to the default and leaves them as they are.
    switch (ModeRequest) {
    case 1:
        RadioButton1.SetChecked(true);
        break;
    case 2:
        RadioButton2.SetChecked(true);
        break;
    case 0:
        RadioButton1.SetChecked(true);
        RadioButton2.SetChecked(false);
        break;
    default:
        break;
    }
    ModalResult = 2;
    Close();
}

void TForm2::Button1Click() {
    if (links_.Functions) links_.Functions->ShowModal();
}

void TForm2::Button2Click() {
    if (links_.Procedures) links_.Procedures->ShowModal();
}

void TForm2::CounterClick(CheckBox& box, int row, const std::string& mnemonic) {
    if (box.Checked())
        Row(row).Reserve(PinDirection::Input, mnemonic);
    else
        Row(row).Release();
}

// Reserves or releases the channel's own row first, then gives the boxes named by the converter
// rule the same state, in the rule's order. While LoadAnalogueChannels is setting the boxes,
// neither the reservation nor the chain runs.
void TForm2::AnalogueClick(int channel) {
    CheckBox& box = AnalogueBox(channel);
    bool checked = box.Checked();
    if (loadingChannels_) {
        // A cleared row keeps the name just loaded; the checked ones are
        // reserved once all the boxes are set.
        if (!checked) Row(channel + 1).Unlock();
        return;
    }
    CounterClick(box, channel + 1, "CAN" + std::to_string(channel));
    // A chip text that is not in the table counts as having independent channels, so no other box
    // follows.
    const ChipInfo* chip = FindChip(ComboBox1.Text);
    ChannelRule rule = AnalogueRule(chip ? chip->Analogue : AnalogueGroups::Independent, channel);
    for (int other : checked ? rule.WhenChecked : rule.WhenCleared) {
        CheckBox& dependent = AnalogueBox(other);
        dependent.SetChecked(checked);
        dependent.Visible = true;
    }
}

// Works in three passes: read the names from the rows, set the boxes, then reserve the rows of the
// checked channels. If only CAN1 is named and ConverterChannels answers with 0 and 1, both boxes
// are checked and the result holds 0.
std::vector<int> TForm2::LoadAnalogueChannels() {
    std::array<bool, 8> named{};
    for (int channel = 0; channel < 8; ++channel)
        named[static_cast<std::size_t>(channel)] =
            Row(channel + 1).Text() == "CAN" + std::to_string(channel);
    const ChipInfo* chip = FindChip(ComboBox1.Text);
    std::array<bool, 8> channels =
        ConverterChannels(chip ? chip->Analogue : AnalogueGroups::Independent, named);
    std::vector<int> added;
    // Must be raised before the first SetChecked and lowered after the last; otherwise the chained
    // rules would alter boxes that this loop has already set or has yet to set.
    loadingChannels_ = true;
    for (int channel = 0; channel < 8; ++channel) {
        auto index = static_cast<std::size_t>(channel);
        if (channels[index] && !named[index]) added.push_back(channel);
        AnalogueBox(channel).SetChecked(channels[index]);
    }
    loadingChannels_ = false;
    for (int channel = 0; channel < 8; ++channel)
        if (channels[static_cast<std::size_t>(channel)])
            Row(channel + 1).Reserve(PinDirection::Input, "CAN" + std::to_string(channel));
    return added;
}

// Routine 4 is in the procedures window, as body 4 % 3 = 1. Gives nullptr if that window is not
// linked.
Memo* TForm2::RoutineBody(int routine) const {
    RoutineTextForm* form = routine < 3 ? links_.Functions : links_.Procedures;
    return form ? &form->Body(routine % 3) : nullptr;
}

// Follows the routine's box: checking enables the name and the text, unchecking disables and also
// erases both, so checking the box again brings back empty fields.
void TForm2::RoutineClick(int routine) {
    const std::array<CheckBox*, 6> boxes{&CheckBox11, &CheckBox12, &CheckBox13,
                                         &CheckBox14, &CheckBox15, &CheckBox16};
    const std::array<Edit*, 6> names{&Edit33, &Edit34, &Edit35, &Edit36, &Edit37, &Edit38};
    auto index = static_cast<std::size_t>(routine);
    bool checked = boxes.at(index)->Checked();
    Edit& name = *names.at(index);
    Memo* body = RoutineBody(routine);
    name.Enabled = checked;
    if (body) body->Enabled = checked;
    if (checked) return;
    name.Text.clear();
    if (body)
        for (std::size_t line = 0; line <= 100; ++line)
            body->Lines.Set(line, "");
}

void TForm2::CheckBox17Click() {
    Edit39.Enabled = CheckBox17.Checked();
    if (!CheckBox17.Checked()) Edit39.Text.clear();
}

// Brings the peripherals dialog up to date with the chosen chip and clock, shows it, and acts on
// how it was closed: 2 restores the snapshot, 1 keeps the choices and marks the I2C pins if
// CheckBox5 is checked.
void TForm2::Button3Click() {
    if (!links_.Peripherals) return;
    TForm5& p = *links_.Peripherals;
    p.Label1.Caption = "Fr\xe9quence CPU= " + ComboBox2.Text;
    // With no valid clock selected, CpuClockHz keeps its earlier value.
    if (const ClockEntry* clock = ClockAt(ComboBox2.ItemIndex())) p.CpuClockHz = clock->Hz;
    p.ShowOptionsFor(ComboBox1.Text, links_.ChipFamily ? *links_.ChipFamily : "");
    // Taken once the options the chip lacks are cleared, so that Cancel puts
    // the dialog back exactly as it was shown.
    TForm5::Snapshot snapshot = p.TakeSnapshot();
    int result = p.ShowModal();
    if (result == 2)
        p.RestoreSnapshot(snapshot);
    else if (result == 1 && p.CheckBox5.Checked())
        MarkI2cPins();
}

// Moves the SDA and SCL names in the pin table to the port and bits chosen in the peripherals
// dialog. Dereferences links_.Peripherals unchecked, so the caller must have tested it, as
// Button3Click does.
void TForm2::MarkI2cPins() {
    TForm5& p = *links_.Peripherals;
    auto isI2c = [](const PinRow& row) { return row.Text() == "SDA" || row.Text() == "SCL"; };
    int i2cPort = -1;
    // Finds the chosen port and, in the same pass, removes both names from the other ports. If the
    // text matches no port, they are removed from all four and nothing is marked.
    for (int port = 0; port < 4; ++port) {
        if (p.ComboBox10.Text == kPortNames[port]) {
            i2cPort = port;
            continue;
        }
        for (int bit = 0; bit < 8; ++bit)
            if (isI2c(Row(port, bit))) Row(port, bit).Mnemonic->Text.clear();
    }
    if (i2cPort < 0) return;
    for (int bit = 0; bit < 8; ++bit) {
        PinRow& row = Row(i2cPort, bit);
        // Item 0 of the list stands for no bit, and item n for bit n - 1. With PORTC and item 5,
        // bit 4 is chosen and row 8 * 2 + 4 + 1 = 21 receives SDA.
        bool sda = p.ComboBox12.ItemIndex() == bit + 1;
        bool scl = p.ComboBox13.ItemIndex() == bit + 1;
        if (sda) row.Mnemonic->Text = "SDA";
        if (scl) row.Mnemonic->Text = "SCL";
        if (sda || scl)
            row.SetDirection(PinDirection::Input);
        else if (isI2c(row))
            row.Mnemonic->Text.clear();
    }
}

} // namespace quorvel
