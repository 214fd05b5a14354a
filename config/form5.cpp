/*
 * Builds the dialog in which interrupts and peripherals are switched on and configured, keeps its
 * controls in step with the choices, and refuses OK while a choice is incomplete or conflicting.
 * The constructor lays out both groups, then a 200 ms tick recomputes the displayed rates and
 * shows the parameters of the checked options. Index 0 of the lists is a prompt, so an index of 0
 * or less means "not chosen" to the rate and validation code. Link supplies the chip list and the
 * translated texts; until then the code falls back to French and an empty table. OK runs the
 * option checks first and the port checks only if those pass.
 */
#include "config/form5.h"

#include <functional>
#include <utility>
#include <vector>

#include "config/peripheral_ports.h"

namespace quorvel {
namespace {

// Only the initial text: FormActivate replaces it with the translated prompt. The code recognises
// the prompt by its index, so changing the wording is harmless.
const std::string kClickHere = "Cliquez ici";

// Shifts the real items up by one. PORTB, second in its list, gets index 2, which is why the
// pin-table upkeep subtracts 1 from the index to get a port number.
std::vector<std::string> WithPrompt(std::vector<std::string> items) {
    items.insert(items.begin(), kClickHere);
    return items;
}

std::vector<std::string> PortItems() {
    return WithPrompt({"PORTA", "PORTB", "PORTC", "PORTD"});
}

std::vector<std::string> BitItems() {
    std::vector<std::string> items;
    for (int b = 0; b < 8; ++b)
        items.push_back("Bit " + std::to_string(b));
    return WithPrompt(items);
}

std::vector<std::string> EdgeItems() {
    return WithPrompt({"Front montant", "Front descendant", "Niveau bas"});
}

// The list is not editable, so a choice can be identified by its index alone. The items go in
// before index 0 is selected, leaving the prompt showing.
void SetList(ComboBox& list, std::vector<std::string> items, int left, int top, int width) {
    list.Editable = false;
    list.SetItems(std::move(items));
    list.SetItemIndex(0);
    list.SetBounds(left, top, width, 21);
}

void Place(Control& control, const char* caption, int left, int top, int width) {
    control.Caption = caption;
    control.SetBounds(left, top, width, control.Kind() == ControlKind::Label ? 16 : 17);
}

void ShowAll(std::initializer_list<Control*> controls, bool visible) {
    for (Control* control : controls)
        control->Visible = visible;
}

// "Bit n - ..." labels in two columns of four.
void PlaceBitLabels(std::array<Label*, 8>& labels, const char* const (&captions)[8], int top) {
    // Bits 0 to 3 fill the left column and 4 to 7 the right, 17 pixels apart. Bit 5 lands at left
    // 300 and top + 17, since 5 % 4 is 1.
    for (std::size_t b = 0; b < 8; ++b)
        Place(*labels[b], captions[b], b < 4 ? 120 : 300, top + static_cast<int>(b % 4) * 17,
              b < 4 ? 170 : 180);
}

// The prescaler divisors of the AVR and PIC Timer0 lists and of the PWM clock,
// by list index (0: the prompt, no divisor).
constexpr int kAvrDivisors[] = {0, 1, 8, 64, 256, 1024};
// Entries must stay in the order of ComboBox11's items: index 3 is "CK/32" and gives 32.
constexpr int kPicDivisors[] = {0, 8, 16, 32, 64, 128, 256, 512, 1024};
// Indexed by ComboBox6: "8 bit" gives 510, which is 2 * 255, "9 bit" gives 2 * 511 and "10 bit"
// gives 2 * 1023.
constexpr int kPwmTops[] = {0, 510, 1022, 2046};

// Returns 0 for the prompt, for no selection and for an index past the table. The last case is
// normal: ComboBox1 ends with two T0 edge items at 6 and 7, which have no divisor. Callers must
// test for 0 before dividing.
template <std::size_t N> int DivisorAt(const int (&table)[N], int index) {
    return index >= 1 && index < static_cast<int>(N) ? table[index] : 0;
}

std::string Hz(std::int32_t value) {
    return std::to_string(value) + " Hz";
}

// Stands in for the language table until Link is called. Being static, it outlives the references
// that callers hold to it.
const LanguageTable& NoTexts() {
    static const LanguageTable table;
    return table;
}

} // namespace

TForm5::TForm5(Services& services) : Form(services, "TForm5") {
    Caption = "Interruptions et p\xe9riph\xe9riques";
    ClientWidth = 506;
    ClientHeight = 618;
    Border = BorderStyle::Dialog;
    Position = FormPosition::ScreenCenter;
    BuildInterrupts();
    BuildPeripherals();

    BitBtn1.Caption = "OK";
    BitBtn1.SetBounds(306, 576, 89, 29);
    BitBtn1.Default = true;
    BitBtn1.OnClick = [this] { BitBtn1Click(); };
    BitBtn2.Caption = "Annuler";
    BitBtn2.SetBounds(406, 576, 89, 29);
    BitBtn2.Cancel = true;
    BitBtn2.OnClick = [this] { BitBtn2Click(); };
    Timer1.Interval = 200;
    Timer1.OnTimer = [this] { Timer1Timer(); };
    Timer1Timer(); // the parameter controls start hidden, as the boxes are clear
}

void TForm5::BuildInterrupts() {
    GroupBox1.Caption = "Interruptions";
    GroupBox1.SetBounds(8, 8, 490, 148);
    Place(CheckBox1, "Overflow Timer 0", 10, 22, 130);
    Place(Label1, "Fr\xe9quence CPU= ", 150, 18, 250);
    // The literal is split after \xe9 because the next letter, "e", is a hexadecimal digit and
    // would otherwise be read as part of the escape.
    Place(Label3,
          "Choix mode d'entr\xe9"
          "e                     Valeur limite",
          150, 38, 330);
    SetList(ComboBox1,
            WithPrompt({"CK", "CK/8", "CK/64", "CK/256", "CK/1024", "Front descendant T0",
                        "Front montant       T0"}),
            150, 56, 170);
    // Occupies the same place as ComboBox1. ShowParameters makes at most one of the two visible,
    // according to the chip's family.
    SetList(
        ComboBox11,
        WithPrompt({"CK/8", "CK/16", "CK/32", "CK/64", "CK/128", "CK/256", "CK/512", "CK/1024"}),
        150, 56, 170);
    // The 0 to 255 range keeps the divisor 256 - Value in ShowRates between 1 and 256, so it
    // cannot reach zero.
    SpinEdit1.MinValue = 0;
    SpinEdit1.MaxValue = 255;
    SpinEdit1.SetBounds(330, 56, 60, 22);
    Place(Label2, "", 400, 60, 85);
    Place(CheckBox2, "INT0 (PD2)", 10, 90, 130);
    SetList(ComboBox2, EdgeItems(), 150, 88, 170);
    Place(CheckBox3, "INT1 (PD3)", 10, 118, 130);
    SetList(ComboBox3, EdgeItems(), 150, 116, 170);
}

void TForm5::BuildPeripherals() {
    // Every list is wide enough for its prompt in the three languages; the
    // serial format and the I2C bits take a line of their own under their
    // option.
    GroupBox2.Caption = "P\xe9riph\xe9riques";
    GroupBox2.SetBounds(8, 162, 490, 404);

    Place(CheckBox4, "RS232", 10, 22, 100);
    Place(Label17, "Vitesse (BAUD)", 120, 24, 130);
    SetList(
        ComboBox9,
        WithPrompt({"1200", "2400", "4800", "9600", "14400", "19200", "38400", "56000", "115200"}),
        252, 20, 90);
    Place(Label16, "8 Bits, 1 bit de stop, sans parit\xe9", 120, 44, 360);

    Place(CheckBox5, "I2C", 10, 68, 100);
    Place(Label20, "PORT utilis\xe9", 120, 70, 106);
    SetList(ComboBox10, PortItems(), 228, 66, 90);
    Place(Label18, "SDA", 120, 96, 28);
    SetList(ComboBox12, BitItems(), 150, 92, 90);
    Place(Label19, "SCK", 250, 96, 28);
    SetList(ComboBox13, BitItems(), 280, 92, 90);

    Place(CheckBox6, "PWM1 (OC1A)", 10, 124, 110);
    Place(CheckBox7, "PWM2 (OC1B)", 10, 146, 110);
    // This clock list and the resolution list beside it serve both PWM options, so the two outputs
    // share one setting.
    SetList(ComboBox4, WithPrompt({"CK", "CK/8", "CK/64", "CK/256", "CK/1024"}), 120, 134, 90);
    SetList(ComboBox6, WithPrompt({"8 bit", "9 bit", "10 bit"}), 216, 134, 90);
    Place(Label4, "", 312, 138, 100);

    Place(CheckBox8, "LCD", 10, 178, 100);
    Place(Label6, "PORT utilis\xe9", 120, 180, 106);
    SetList(ComboBox5, PortItems(), 228, 176, 90);
    Place(Label7, "Caract\xe9res", 322, 180, 66);
    SetList(ComboBox7, WithPrompt({"8", "12", "16", "20", "24", "40"}), 390, 176, 90);
    static const char* const lcdBits[8] = {"Bit 0 - RS (LCD PIN 4)",   "Bit 1 - RD (LCD PIN 5)",
                                           "Bit 2 - EN (LCD PIN 6)",   "Bit 3 - Libre",
                                           "Bit 4 - DB4 (LCD PIN 11)", "Bit 5 - DB5 (LCD PIN 12)",
                                           "Bit 6 - DB6 (LCD PIN 13)", "Bit 7 - DB7 (LCD PIN 14)"};
    // These labels are created here, as "Label8" to "Label15", and must exist before
    // PlaceBitLabels and the constructor's first tick, which both dereference the array.
    for (std::size_t b = 0; b < 8; ++b)
        LcdBitLabels[b] = &Add<Label>("Label" + std::to_string(8 + b), &GroupBox2);
    PlaceBitLabels(LcdBitLabels, lcdBits, 200);

    Place(CheckBox9, "CHIEN DE GARDE", 10, 276, 130);
    CheckBox9.Enabled = false; // only a loaded project can check it
    SetList(ComboBox8,
            WithPrompt({"OSC/16K", "OSC/32K", "OSC/64K", "OSC/128K", "OSC/256K", "OSC/512K",
                        "OSC/1024K", "OSC/2048K"}),
            228, 274, 110);

    Place(CheckBox10, "CLAVIER", 10, 306, 100);
    SetList(ComboBox14, PortItems(), 228, 304, 90);
    static const char* const keypadBits[8] = {"Bit 0 - X1", "Bit 1 - X2", "Bit 2 - X3",
                                              "Bit 3 - X4", "Bit 4 - Y1", "Bit 5 - Y2",
                                              "Bit 6 - Y3", "Bit 7 - Y4"};
    for (std::size_t b = 0; b < 8; ++b)
        KeypadBitLabels[b] = &Add<Label>("Label" + std::to_string(21 + b), &GroupBox2);
    PlaceBitLabels(KeypadBitLabels, keypadBits, 328);
}

// Keeps pointers, not copies, so both objects must outlive their use by this dialog. A change of
// chip is therefore noticed at the next tick without another call.
void TForm5::Link(const ComboBox& chipList, const LanguageTable& texts) {
    chipList_ = &chipList;
    texts_ = &texts;
}

// The order fixes the meaning of each position in Snapshot::Checked, so taking and restoring must
// both go through this array.
std::array<CheckBox*, 10> TForm5::OptionBoxes() {
    return {&CheckBox1, &CheckBox2, &CheckBox3, &CheckBox4, &CheckBox5,
            &CheckBox6, &CheckBox7, &CheckBox8, &CheckBox9, &CheckBox10};
}

// Positions correspond to Snapshot::Selected. ComboBox11 belongs here so that its choice is saved,
// although FormActivate skips it when translating.
std::array<ComboBox*, 14> TForm5::Lists() {
    return {&ComboBox1,  &ComboBox2,  &ComboBox3,  &ComboBox4, &ComboBox5,
            &ComboBox6,  &ComboBox7,  &ComboBox8,  &ComboBox9, &ComboBox10,
            &ComboBox11, &ComboBox12, &ComboBox13, &ComboBox14};
}

// Records checks, list indexes and the reload value only. Visibility is left out because the tick
// derives it from the checks.
TForm5::Snapshot TForm5::TakeSnapshot() {
    Snapshot snapshot;
    auto boxes = OptionBoxes();
    for (std::size_t i = 0; i < boxes.size(); ++i)
        snapshot.Checked[i] = boxes[i]->Checked();
    auto lists = Lists();
    for (std::size_t i = 0; i < lists.size(); ++i)
        snapshot.Selected[i] = lists[i]->ItemIndex();
    snapshot.Reload = SpinEdit1.Value;
    return snapshot;
}

// Parameters of the restored options appear or disappear at the next tick, not in this call.
void TForm5::RestoreSnapshot(const Snapshot& snapshot) {
    auto boxes = OptionBoxes();
    for (std::size_t i = 0; i < boxes.size(); ++i)
        boxes[i]->SetChecked(snapshot.Checked[i]);
    auto lists = Lists();
    for (std::size_t i = 0; i < lists.size(); ++i)
        lists[i]->SetItemIndex(snapshot.Selected[i]);
    SpinEdit1.Value = snapshot.Reload;
}

// Hiding an option also clears it, so a box the user cannot see cannot make FirstFailedCheck
// refuse OK. The PIC16F872 is tested by its full name before the "PIC16F87" prefix, which would
// match it too and show CheckBox4.
void TForm5::ShowOptionsFor(const std::string& chipName, const std::string& chipFamily) {
    auto hide = [](std::initializer_list<CheckBox*> boxes) {
        for (CheckBox* box : boxes) {
            box->SetChecked(false);
            box->Visible = false;
        }
    };
    if (chipName == "AT90S2313")
        hide({&CheckBox7});
    else
        CheckBox7.Visible = true;
    if (chipFamily != "PI") {
        CheckBox3.Visible = true;
        return;
    }
    hide({&CheckBox3});
    CheckBox8.Visible = true;
    // With the list fixed on a real item, the LCD check cannot fail on the character count the
    // user is unable to change.
    ComboBox7.Enabled = false;
    ComboBox7.SetItemIndex(3); // "16"
    // Only the PIC16F54 lacks Timer0 and INT0; the other chips offer them again.
    bool pic54 = chipName == "PIC16F54";
    if (pic54)
        hide({&CheckBox1, &CheckBox2});
    else
        ShowAll({&CheckBox1, &CheckBox2}, true);
    // The PIC16F872 has no serial port.
    if (pic54 || chipName == "PIC16F84A" || chipName == "PIC16F872" || chipName == "PIC16F627" ||
        chipName == "PIC16F628")
        hide({&CheckBox4});
    else if (chipName.starts_with("PIC16F87"))
        CheckBox4.Visible = true;
    // Must follow the first test above, which makes CheckBox7 visible for any chip but the
    // AT90S2313.
    hide({&CheckBox5, &CheckBox6, &CheckBox7, &CheckBox9});
}

// Translates the lists at each activation, so a language change made meanwhile is picked up. The
// selected index is read first and set again after SetItems, so the user's choice survives the new
// wording.
void TForm5::FormActivate() {
    const LanguageTable& texts = texts_ ? *texts_ : NoTexts();
    for (ComboBox* list : Lists()) {
        if (list == &ComboBox11) continue; // its prompt stays French in every language
        int selected = list->ItemIndex();
        std::vector<std::string> items = list->Items();
        if (!items.empty()) items[0] = texts[ItemClickHere];
        // Index 0 is the prompt, so the three edge items need a list of at least four entries.
        if ((list == &ComboBox2 || list == &ComboBox3) && items.size() >= 4) {
            items[1] = texts[ItemRisingEdge];
            items[2] = texts[ItemFallingEdge];
            items[3] = texts[ItemLowLevel];
        }
        list->SetItems(std::move(items));
        list->SetItemIndex(selected);
    }
}

// Before Link this is false, so the PIC prescaler list is the one used.
bool TForm5::AvrChip() const {
    return chipList_ && chipList_->Text.starts_with("AT");
}

// The order matters: ShowRates may turn Label2 and Label4 on, and ShowParameters then has the last
// word. Reversed, Label4 would stay visible with both PWM boxes clear, because hidden lists keep
// their selection.
void TForm5::Timer1Timer() {
    ShowRates();
    ShowParameters();
}

void TForm5::ShowRates() {
    auto showTimer0 = [this](const ComboBox& list, int divisor) {
        // Both prescaler lists can hold a choice, and only the visible one may write Label2.
        // Visible dates from the previous ShowParameters, so a newly shown list gets its rate one
        // tick later.
        if (divisor == 0 || !list.Visible) return;
        Label2.Visible = true;
        // Integer divisions, each dropping its remainder. With an 8000000 Hz clock, CK/64 and a
        // reload of 6, this gives 125000 / 250 = 500 Hz.
        Label2.Caption = Hz((CpuClockHz / divisor) / (256 - SpinEdit1.Value));
    };
    showTimer0(ComboBox1, DivisorAt(kAvrDivisors, ComboBox1.ItemIndex()));
    showTimer0(ComboBox11, DivisorAt(kPicDivisors, ComboBox11.ItemIndex()));
    int divisor = DivisorAt(kAvrDivisors, ComboBox4.ItemIndex());
    int top = DivisorAt(kPwmTops, ComboBox6.ItemIndex());
    if (divisor != 0 && top != 0) {
        Label4.Visible = true;
        // With an 8000000 Hz clock, CK/8 and "8 bit", this gives 1000000 / 510, shown as 1960 Hz.
        Label4.Caption = Hz((CpuClockHz / divisor) / top);
    }
}

// Hides parameters without resetting them, so checking an option again brings its earlier choices
// back.
void TForm5::ShowParameters() {
    bool timer0 = CheckBox1.Checked();
    ComboBox1.Visible = timer0 && AvrChip();
    ComboBox11.Visible = timer0 && !AvrChip();
    ShowAll({&Label1, &Label2, &Label3, &SpinEdit1}, timer0);
    ComboBox2.Visible = CheckBox2.Checked();
    ComboBox3.Visible = CheckBox3.Checked();
    ShowAll({&ComboBox9, &Label17, &Label16}, CheckBox4.Checked());
    ShowAll({&ComboBox10, &ComboBox12, &ComboBox13, &Label20, &Label18, &Label19},
            CheckBox5.Checked());
    ShowAll({&ComboBox4, &ComboBox6, &Label4}, CheckBox6.Checked() || CheckBox7.Checked());
    bool lcd = CheckBox8.Checked();
    ShowAll({&ComboBox5, &ComboBox7, &Label6, &Label7}, lcd);
    for (Label* label : LcdBitLabels)
        label->Visible = lcd;
    ComboBox8.Visible = CheckBox9.Checked();
    bool keypad = CheckBox10.Checked();
    ComboBox14.Visible = keypad;
    for (Label* label : KeypadBitLabels)
        label->Visible = keypad;
}

// Returns the message of the first failing entry, so the table's order is the priority. The "not
// configured" entries must precede the conflicts: with SDA and SCK both on the prompt the indexes
// are equal, 0 and 0, and the user should hear that I2C is not configured rather than that its
// pins clash.
std::optional<LanguageEntry> TForm5::FirstFailedCheck() const {
    auto prompt = [](const ComboBox& list) { return list.ItemIndex() <= 0; };
    // The prescaler list of the chip's family, whether the tick has shown it yet or not.
    const ComboBox& prescaler = AvrChip() ? ComboBox1 : ComboBox11;
    bool i2c = CheckBox5.Checked(), lcd = CheckBox8.Checked(), keypad = CheckBox10.Checked();
    const std::pair<bool, LanguageEntry> checks[] = {
        {CheckBox1.Checked() && prompt(prescaler), MsgTimer0NotConfigured},
        {CheckBox2.Checked() && prompt(ComboBox2), MsgInt0NotConfigured},
        {CheckBox3.Checked() && prompt(ComboBox3), MsgInt1NotConfigured},
        {CheckBox4.Checked() && prompt(ComboBox9), MsgRs232NotConfigured},
        {i2c && (prompt(ComboBox10) || prompt(ComboBox12) || prompt(ComboBox13)),
         MsgI2cNotConfigured},
        {CheckBox6.Checked() && (prompt(ComboBox4) || prompt(ComboBox6)), MsgPwm1NotConfigured},
        {CheckBox7.Checked() && (prompt(ComboBox4) || prompt(ComboBox6)), MsgPwm2NotConfigured},
        {lcd && (prompt(ComboBox5) || prompt(ComboBox7)), MsgLcdNotConfigured},
        {CheckBox9.Checked() && prompt(ComboBox8), MsgWatchdogNotConfigured},
        {keypad && prompt(ComboBox14), MsgKeypadNotConfigured},
        {i2c && lcd && ComboBox10.ItemIndex() == ComboBox5.ItemIndex(), MsgConflictLcdI2c},
        {i2c && ComboBox12.ItemIndex() == ComboBox13.ItemIndex(), MsgConflictSdaScl},
        {lcd && keypad && ComboBox5.ItemIndex() == ComboBox14.ItemIndex(), MsgConflictLcdKeypad},
        {i2c && keypad && ComboBox10.ItemIndex() == ComboBox14.ItemIndex(), MsgConflictKeypadI2c},
    };
    for (const auto& [failed, message] : checks)
        if (failed) return message;
    return std::nullopt;
}

// Called only once FirstFailedCheck has passed. The port check comes first, and the analogue pin
// check runs only when a project is set.
std::optional<std::string> TForm5::PortRefusal() const {
    Language language = texts_ ? texts_->Current() : Language::French;
    if (auto refusal = UnbuildablePortText(*this, chipList_ ? chipList_->Text : "", language))
        return refusal;
    return project_ ? AnaloguePinConflictText(*this, *project_, language) : std::nullopt;
}

void TForm5::BitBtn1Click() {
    const LanguageTable& texts = texts_ ? *texts_ : NoTexts();
    std::optional<LanguageEntry> failed = FirstFailedCheck();
    // PortRefusal is evaluated only when no option check failed, so at most one message is shown
    // per click.
    std::optional<std::string> refusal = failed ? texts[*failed] : PortRefusal();
    if (refusal) {
        // Returning after the message leaves ModalResult untouched and the dialog open for
        // correction.
        services().dialogs.MessageBox(*refusal, "QUORVEL", MsgIcon::Information, MsgButtons::Ok);
        return;
    }
    ModalResult = 1;
    Close();
}

// The edits remain in the controls; undoing them takes a RestoreSnapshot call with a snapshot
// taken beforehand. The result 2 distinguishes this exit from OK's 1.
void TForm5::BitBtn2Click() {
    ModalResult = 2;
    Close();
}

} // namespace quorvel
