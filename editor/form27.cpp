/*
 * Shows the connected sensors as rows and turns the checked button into a condition for the
 * condition editor. Link must supply the three other forms first. On activation the rows are
 * filled from the board form and the test already in the condition is checked again; OK then
 * writes the first checked row back. SlotControls maps a slot number to its controls, so the loops
 * need no control names.
 */
#include "editor/form27.h"

#include "config/form2.h"
#include "config/form26.h"
#include "config/robot_board.h"
#include "editor/dialog_frame.h"
#include "editor/form4.h"
#include "editor/robot_dialog_rules.h"

namespace quorvel {
namespace {

constexpr int kRowTop = 12;
constexpr int kRowStep = 40;

// A sensor head: a dark disc on a grey connector.
void DrawSensor(TCanvas& c) {
    c.SetSize(32, 32);
    c.Brush.Color = 0xC0C0C0;
    c.FillRect(0, 0, 32, 32);
    c.Pen.Color = 0x000000;
    c.Brush.Color = 0x404040;
    c.Ellipse(6, 6, 26, 26);
}

} // namespace

// The captions are set once here, while names and visibility wait for activation, as they depend
// on the board. The height works out as 24 + 400 + 44 = 468.
TForm27::TForm27(Services& services) : Form(services, "TForm27") {
    FrameDialog(*this,
                "Test des entr\xe9"
                "es",
                470, 2 * kRowTop + 10 * kRowStep + 44);
    for (int slot = 1; slot <= kSensorSlots; ++slot) {
        Slot s = SlotControls(slot);
        s.Actuated->Caption = "Actionn\xe9";
        s.Released->Caption = "Non actionn\xe9";
    }
    CaptionOkAnnuler(BitBtn1, BitBtn2);
    LayOut();
    BitBtn1.OnClick = [this] { BitBtn1Click(); };
    BitBtn2.OnClick = [this] { BitBtn2Click(); };
}

// Keeps plain pointers without taking ownership, so the three forms must stay alive as long as
// this one is used.
void TForm27::Link(TForm2& project, TForm26& board, TForm4& condition) {
    project_ = &project;
    board_ = &board;
    condition_ = &condition;
}

void TForm27::LayOut() {
    for (int slot = 1; slot <= kSensorSlots; ++slot) {
        Slot s = SlotControls(slot);
        // Slot 1 is at 12 and slot 3 at 12 + 2 * 40 = 92.
        const int top = kRowTop + (slot - 1) * kRowStep;
        s.Picture->SetBounds(8, top, 32, 32);
        DrawSensor(s.Picture->Canvas);
        s.Name->SetBounds(48, top + 8, 170, 16);
        s.Actuated->SetBounds(226, top + 7, 100, 17);
        s.Released->SetBounds(332, top + 7, 120, 17);
    }
    const int buttons = kRowTop + kSensorSlots * kRowStep + 6;
    BitBtn1.SetBounds(264, buttons, 90, 30);
    BitBtn2.SetBounds(364, buttons, 90, 30);
}

TForm27::Slot TForm27::SlotControls(int slot) {
    const std::array<Slot, kSensorSlots> slots = {{
        {&Label1, &RadioButton1, &RadioButton2, &Image2},
        {&Label2, &RadioButton3, &RadioButton4, &Image3},
        {&Label3, &RadioButton5, &RadioButton6, &Image4},
        {&Label4, &RadioButton7, &RadioButton8, &Image5},
        {&Label5, &RadioButton9, &RadioButton10, &Image6},
        {&Label6, &RadioButton11, &RadioButton12, &Image7},
        {&Label7, &RadioButton13, &RadioButton14, &Image8},
        {&Label8, &RadioButton15, &RadioButton16, &Image9},
        {&Label9, &RadioButton17, &RadioButton18, &Image10},
        {&Label10, &RadioButton19, &RadioButton20, &Image11},
    }};
    // at() throws for a number outside 1 to 10; slot 0 wraps to a huge index and is caught too.
    return slots.at(static_cast<std::size_t>(slot - 1));
}

// Reads as false before Link.
bool TForm27::Grafcet() const {
    return project_ && project_->RadioButton1.Checked();
}

// Uses project_ unchecked, so callers must test it first. Pin RA4 has a control of its own outside
// the numbered rows.
const std::string& TForm27::SlotMnemonic(int slot) const {
    const int row = SensorPinRow(slot);
    return row == kRa4Row ? project_->RA4.Text() : project_->Row(row).Text();
}

void TForm27::FormActivate() {
    if (!project_ || !board_ || !condition_) return;
    // Must come before the loop, which reads the sensor boxes brought up to date here.
    board_->DeriveFromPinTable();
    for (int slot = 1; slot <= kSensorSlots; ++slot) {
        Slot s = SlotControls(slot);
        const ComboBox& kind = board_->SensorBox(slot);
        // Entry 0 stands for no sensor; such a row is blanked and hidden.
        const bool connected = kind.ItemIndex() != 0;
        s.Name->Caption = connected ? kind.Text : std::string();
        s.Actuated->Visible = s.Released->Visible = s.Picture->Visible = connected;
        s.Actuated->SetChecked(false);
        s.Released->SetChecked(false);
    }
    // Done after the loop, which would otherwise clear the button again.
    if (auto test = PreselectedSensorTest(condition_->Label1.Caption, Grafcet())) {
        Slot s = SlotControls(test->Slot);
        (test->Actuated ? s.Actuated : s.Released)->SetChecked(true);
    }
}

void TForm27::BitBtn1Click() {
    if (project_ && condition_) {
        for (int slot = 1; slot <= kSensorSlots; ++slot) {
            Slot s = SlotControls(slot);
            // Rows with neither button checked are passed over. If this holds for all ten, the
            // condition keeps its old texts and the dialog still closes with 1.
            if (!s.Actuated->Checked() && !s.Released->Checked()) continue;
            SensorCondition pair =
                SensorConditionPair(SlotMnemonic(slot), s.Actuated->Checked(), Grafcet());
            // Both fields come from one pair, so the text shown and the code stay in step.
            condition_->Edit1.Text = pair.Display;
            condition_->Edit4.Text = pair.Code;
            break;
        }
    }
    CloseWithResult(*this, 1);
}

void TForm27::BitBtn2Click() {
    CloseWithResult(*this, 2);
}

} // namespace quorvel
