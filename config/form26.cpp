/*
 * Offers a robot board's sensors and motors as simple lists and writes each choice straight into
 * the project dialog's pin table. Ten sensor slots each name one pin row, and three motor pairs
 * name four rows each. On activation the flow reverses: the lists are worked out again from the
 * names in the table, so edits made there show up here. Without a linked project the lists still
 * work, but nothing is passed on.
 */
#include "config/form26.h"

#include "config/form2.h"
#include "config/robot_board.h"

namespace quorvel {
namespace {

constexpr int kSlotTop = 60;   // the first sensor row
constexpr int kSlotStep = 92;  // between sensor rows
constexpr int kPairLeft = 40;  // the first motor column
constexpr int kPairStep = 262; // between motor columns
constexpr int kBoxWidth = 184;
constexpr int kPairWidth = 224;

// The RA4 row is a separate member outside the numbered rows, so its special row number must be
// caught before calling Row.
PinRow& PinTableRow(TForm2& project, int row) {
    return row == kRa4Row ? project.RA4 : project.Row(row);
}

// Fills a fixed list and selects its first item, so the box starts with a valid index.
void SetList(ComboBox& box, const std::vector<std::string>& items) {
    box.Editable = false;
    box.SetItems(items);
    box.SetItemIndex(0);
}

} // namespace

TForm26::TForm26(Services& services) : Form(services, "TForm26") {
    Caption = "Configuration";
    ClientWidth = 828;
    ClientHeight = 696;
    Border = BorderStyle::Sizeable;
    Position = FormPosition::ScreenCenter;
    RadioButton1.Caption = "Grafcet";
    RadioButton2.Caption = "Algorigramme";
    RadioButton2.SetChecked(true);
    for (int slot = 1; slot <= kSensorSlots; ++slot)
        SetList(SensorBox(slot), SensorKindItems());
    for (int pair = 1; pair <= kMotorPairs; ++pair)
        SetList(PairBox(pair), MotorPairItems());
    BitBtn1.Caption = "OK";
    BitBtn1.Default = true;
    BitBtn2.Caption = "Annuler";
    BitBtn2.Cancel = true;
    LayOut();

    // Attached after the lists are filled, so setting their first items cannot write to a pin
    // table. Slot and pair numbers are captured by value.
    for (int slot = 1; slot <= kSensorSlots; ++slot)
        SensorBox(slot).OnChange = [this, slot] { SensorBoxChange(slot); };
    for (int pair = 1; pair <= kMotorPairs; ++pair)
        PairBox(pair).OnChange = [this, pair] { PairBoxChange(pair); };
    RadioButton1.OnClick = [this] { RadioButton1Click(); };
    RadioButton2.OnClick = [this] { RadioButton2Click(); };
    BitBtn1.OnClick = [this] { BitBtn1Click(); };
    BitBtn2.OnClick = [this] { BitBtn2Click(); };
}

void TForm26::LayOut() {
    RadioButton1.SetBounds(16, 12, 100, 17);
    RadioButton2.SetBounds(130, 12, 120, 17);
    Image1.SetBounds(241, 36, 345, 473);
    // Slots 1 to 5 run down the right of the board picture and 6 to 10 down the left, sharing
    // heights: slots 3 and 8 both start at 60 + 2 * 92 = 244.
    for (int i = 0; i < 5; ++i) {
        int top = kSlotTop + i * kSlotStep;
        SensorPicture(i + 1).SetBounds(594, top, 32, 32);
        SensorBox(i + 1).SetBounds(632, top + 5, kBoxWidth, 21);
        SensorBox(i + 6).SetBounds(12, top + 5, kBoxWidth, 21);
        SensorPicture(i + 6).SetBounds(202, top, 32, 32);
    }
    // The columns start at 40, 302 and 564. The picture is centred over its list by (224 - 96) / 2
    // = 64, and the four labels run from 576 to 643, clear of the buttons at 656.
    for (int pair = 1; pair <= kMotorPairs; ++pair) {
        int left = kPairLeft + (pair - 1) * kPairStep;
        PairPicture(pair).SetBounds(left + (kPairWidth - 96) / 2, 516, 96, 28);
        PairBox(pair).SetBounds(left, 550, kPairWidth, 21);
        int top = 576;
        for (Label* label : PairLabels(pair)) {
            label->SetBounds(left, top, kPairWidth, 16);
            top += 17;
        }
    }
    BitBtn1.SetBounds(620, 656, 90, 30);
    BitBtn2.SetBounds(722, 656, 90, 30);
}

// Slots count from 1, so callers must pass 1 to 10; the array subscript itself is not checked.
ComboBox& TForm26::SensorBox(int slot) {
    ComboBox* boxes[] = {&ComboBox1, &ComboBox2, &ComboBox3, &ComboBox4, &ComboBox5,
                         &ComboBox6, &ComboBox7, &ComboBox8, &ComboBox9, &ComboBox10};
    return *boxes[slot - 1];
}

ComboBox& TForm26::PairBox(int pair) {
    ComboBox* boxes[] = {&ComboBox11, &ComboBox12, &ComboBox13};
    return *boxes[pair - 1];
}

// The order matches MotorPairOutputs: label i describes output i of the same pair.
std::array<Label*, 4> TForm26::PairLabels(int pair) {
    switch (pair) {
    case 1:
        return {&Label1, &Label2, &Label3, &Label4};
    case 2:
        return {&Label5, &Label6, &Label7, &Label8};
    default:
        return {&Label9, &Label10, &Label11, &Label12};
    }
}

Image& TForm26::SensorPicture(int slot) {
    Image* pictures[] = {&Image2, &Image3, &Image4, &Image5,  &Image6,
                         &Image7, &Image8, &Image9, &Image10, &Image11};
    return *pictures[slot - 1];
}

Image& TForm26::PairPicture(int pair) {
    Image* pictures[] = {&Image12, &Image13, &Image14};
    return *pictures[pair - 1];
}

// The new name replaces whatever the row held. With no project linked the selection has no further
// effect.
void TForm26::SensorBoxChange(int slot) {
    if (!project_) return;
    PinTableRow(*project_, SensorPinRow(slot)).Mnemonic->Text =
        SensorMnemonic(slot, SensorBox(slot).ItemIndex());
}

void TForm26::PairBoxChange(int pair) {
    ApplyPair(pair);
}

// List item 1 means connected. Other items blank the pair's four labels and the names of its four
// pin rows; the labels are updated even without a project.
void TForm26::ApplyPair(int pair) {
    bool connected = PairBox(pair).ItemIndex() == 1;
    auto labels = PairLabels(pair);
    auto outputs = MotorPairOutputs(pair);
    for (std::size_t i = 0; i < 4; ++i) {
        labels[i]->Caption = connected ? outputs[i].Label : "";
        if (project_)
            project_->Row(outputs[i].Row).Mnemonic->Text = connected ? outputs[i].Mnemonic : "";
    }
}

// The kind is mirrored to the project dialog at once, but it is ModeRequest, set on OK, that asks
// for the change.
void TForm26::RadioButton1Click() {
    if (project_) project_->RadioButton1.SetChecked(RadioButton1.Checked());
}

void TForm26::RadioButton2Click() {
    if (project_) project_->RadioButton2.SetChecked(RadioButton2.Checked());
}

void TForm26::BitBtn1Click() {
    if (project_) {
        if (RadioButton1.Checked()) project_->ModeRequest = 11;
        if (RadioButton2.Checked()) project_->ModeRequest = 12;
    }
    ModalResult = 1;
    Close();
}

// Every choice is already in the project dialog: nothing to put back.
void TForm26::BitBtn2Click() {
    ModalResult = 2;
    Close();
}

// The kind is read back each time because it can have been changed in the project dialog since
// this window was last active.
void TForm26::FormActivate() {
    if (!project_) return;
    RadioButton1.SetChecked(project_->RadioButton1.Checked());
    RadioButton2.SetChecked(project_->RadioButton2.Checked());
    DeriveFromPinTable();
}

void TForm26::DeriveFromPinTable() {
    if (!project_) return;
    for (int slot = 1; slot <= kSensorSlots; ++slot) {
        // A negative kind means the row's name is not one this slot recognises, and the box then
        // keeps its selection.
        int kind = SensorKindOf(PinTableRow(*project_, SensorPinRow(slot)).Text());
        if (kind >= 0) SensorBox(slot).SetItemIndex(kind);
    }
    for (int pair = 1; pair <= kMotorPairs; ++pair) {
        // A pair is judged by its first output alone; the other three rows are not looked at.
        int kind = MotorPairKindOf(project_->Row(MotorPairOutputs(pair)[0].Row).Text());
        if (kind >= 0) PairBox(pair).SetItemIndex(kind);
    }
    // Brings the labels and all four pin names of each pair into line with its list, once the
    // selections are settled.
    for (int pair = 1; pair <= kMotorPairs; ++pair)
        ApplyPair(pair);
}

} // namespace quorvel
