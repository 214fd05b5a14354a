/*
 * Lets the user choose one motor pair and a state for its two motors, and writes the result to the
 * action boxes of another form. Link supplies the forms. Activation brings the pair kinds up to
 * date from the pin rows, shows the connected pairs and checks the buttons that match the current
 * actions. While the dialog is open a timer enables the motor buttons of the checked pair, and OK
 * reads them back. PairControls gives these steps the same view of the controls.
 */
#include "editor/form28.h"

#include <string>

#include "config/form2.h"
#include "config/form26.h"
#include "config/robot_board.h"
#include "editor/dialog_frame.h"
#include "editor/form3.h"

namespace quorvel {
namespace {

constexpr int kColumnLeft = 12;
constexpr int kColumnStep = 200;
constexpr int kGroupWidth = 188;
// Compared with the caption copied from the board's pair box, so it must match the entry there
// exactly.
const std::string kTwoMotors = "2 MOTEURS";

// A pair's connector: two motor blocks side by side.
void DrawPair(TCanvas& c) {
    c.SetSize(96, 28);
    c.Brush.Color = 0xC0C0C0;
    c.FillRect(0, 0, 96, 28);
    c.Pen.Color = 0x000000;
    c.Brush.Color = 0x808080;
    c.Rectangle(8, 4, 44, 24);
    c.Rectangle(52, 4, 88, 24);
}

// The order is that of the States arrays: button k of a motor stands for entry k. FormActivate and
// StateOf both rely on it.
constexpr std::array<MotorState, 3> kButtonStates = {MotorState::Direction1, MotorState::Direction2,
                                                     MotorState::Stop};

} // namespace

TForm28::TForm28(Services& services) : Form(services, "TForm28") {
    FrameDialog(*this, "Sortie", 3 * kColumnStep + 12, 390);
    GroupBox1.Caption = "S\xe9lectionner la sortie";
    CaptionOkAnnuler(BitBtn1, BitBtn2);
    Timer1.Interval = 200;
    // Stays off until activation, as there is nothing to update while the dialog is hidden.
    Timer1.Enabled = false;
    LayOut();
    Timer1.OnTimer = [this] { Timer1Timer(); };
    BitBtn1.OnClick = [this] { BitBtn1Click(); };
    BitBtn2.OnClick = [this] { BitBtn2Click(); };
}

void TForm28::Link(TForm2& project, TForm26& board, TForm3& actions) {
    project_ = &project;
    board_ = &board;
    actions_ = &actions;
}

void TForm28::LayOut() {
    GroupBox1.SetBounds(8, 8, 3 * kColumnStep, 56);
    for (int pair = 1; pair <= kMotorPairs; ++pair) {
        Pair p = PairControls(pair);
        // Pair 1 starts at 12, pair 2 at 212 and pair 3 at 412.
        const int left = kColumnLeft + (pair - 1) * kColumnStep;
        p.Choice->SetBounds(left, 24, kGroupWidth - 8, 17);
        p.Picture->SetBounds(left + (kGroupWidth - 96) / 2, 72, 96, 28);
        DrawPair(p.Picture->Canvas);
        int top = 108;
        // The two groups start at 108 and 220; the second ends at 320, above the buttons at 346.
        for (const Motor& motor : p.Motors) {
            motor.Group->SetBounds(left, top, kGroupWidth, 100);
            int buttonTop = 20;
            for (RadioButton* button : motor.States) {
                button->SetBounds(10, buttonTop, kGroupWidth - 20, 17);
                buttonTop += 24;
            }
            top += 112;
        }
    }
    BitBtn1.SetBounds(3 * kColumnStep - 188, 346, 90, 30);
    BitBtn2.SetBounds(3 * kColumnStep - 88, 346, 90, 30);
}

// Pairs count from 1 to 3, and at() throws for other numbers. Each motor has three buttons in the
// order direction 1, direction 2, stop.
TForm28::Pair TForm28::PairControls(int pair) {
    const std::array<Pair, kMotorPairs> pairs = {{
        {&RadioButton1,
         &Image12,
         {{{&GroupBox2, {&RadioButton4, &RadioButton5, &RadioButton6}},
           {&GroupBox3, {&RadioButton7, &RadioButton8, &RadioButton9}}}}},
        {&RadioButton2,
         &Image13,
         {{{&GroupBox4, {&RadioButton10, &RadioButton11, &RadioButton12}},
           {&GroupBox5, {&RadioButton13, &RadioButton14, &RadioButton15}}}}},
        {&RadioButton3,
         &Image14,
         {{{&GroupBox6, {&RadioButton16, &RadioButton17, &RadioButton18}},
           {&GroupBox7, {&RadioButton19, &RadioButton20, &RadioButton21}}}}},
    }};
    return pairs.at(static_cast<std::size_t>(pair - 1));
}

bool TForm28::Grafcet() const {
    return project_ && project_->RadioButton1.Checked();
}

// Returns the first checked button's state, or NotSet when the motor has none.
MotorState TForm28::StateOf(const Motor& motor) {
    for (std::size_t k = 0; k < kButtonStates.size(); ++k)
        if (motor.States[k]->Checked()) return kButtonStates[k];
    return MotorState::NotSet;
}

void TForm28::FormActivate() {
    if (!project_ || !board_ || !actions_) return;
    for (int pair = 1; pair <= kMotorPairs; ++pair) {
        // The row of a pair's first output tells its kind. A negative result means no kind was
        // found there, and the box keeps its selection.
        int kind = MotorPairKindOf(project_->Row(MotorPairOutputs(pair)[0].Row).Text());
        if (kind >= 0) board_->PairBox(pair).SetItemIndex(kind);
    }
    Timer1.Enabled = true;
    for (int pair = 1; pair <= kMotorPairs; ++pair)
        PairControls(pair).Choice->SetChecked(false);
    for (int pair = 1; pair <= kMotorPairs; ++pair) {
        Pair p = PairControls(pair);
        const ComboBox& kind = board_->PairBox(pair);
        // Both 0 and the -1 of an empty selection count as not connected.
        const bool connected = kind.ItemIndex() >= 1;
        p.Choice->Caption = connected ? kind.Text : std::string();
        p.Choice->Visible = p.Picture->Visible = connected;
        for (const Motor& motor : p.Motors)
            motor.Group->Visible = connected;
        // Other kinds have no motor names to set and keep the captions they had.
        if (p.Choice->Caption != kTwoMotors) continue;
        for (int m = 0; m < 2; ++m) {
            // Pair 2 gives 2 * 2 - 1 = 3, so its motors are Moteur3 and Moteur4.
            const std::string name = "Moteur" + std::to_string(2 * pair - 1 + m);
            const auto& states = p.Motors[static_cast<std::size_t>(m)].States;
            states[0]->Caption = name + " (sens 1)";
            states[1]->Caption = name + " (sens 2)";
            states[2]->Caption = name + " (Arr\xeat)";
        }
    }
    const MotorChoice preset = PreselectedMotors(actions_->Actions(), Grafcet());
    // Clears what an earlier opening left checked, before the preset is applied.
    for (int pair = 1; pair <= kMotorPairs; ++pair)
        for (const Motor& motor : PairControls(pair).Motors)
            for (RadioButton* button : motor.States)
                button->SetChecked(false);
    // Pair 0 means the actions match no motor setting, and all choices stay unchecked.
    if (preset.Pair == 0) return;
    Pair p = PairControls(preset.Pair);
    p.Choice->SetChecked(true);
    const std::array<MotorState, 2> states = {preset.First, preset.Second};
    // A NotSet state equals no entry of kButtonStates, so that motor is left without a checked
    // button.
    for (std::size_t m = 0; m < states.size(); ++m)
        for (std::size_t k = 0; k < kButtonStates.size(); ++k)
            if (states[m] == kButtonStates[k]) p.Motors[m].States[k]->SetChecked(true);
}

void TForm28::FormClose() {
    Timer1.Enabled = false;
}

// Polls the pair choice instead of reacting to clicks, so a new choice takes effect at the next
// tick, up to about 200 ms later.
void TForm28::Timer1Timer() {
    for (int pair = 1; pair <= kMotorPairs; ++pair) {
        Pair p = PairControls(pair);
        for (const Motor& motor : p.Motors)
            for (RadioButton* button : motor.States)
                button->Enabled = p.Choice->Checked();
    }
}

void TForm28::BitBtn1Click() {
    if (actions_) {
        MotorChoice choice;
        for (int pair = 1; pair <= kMotorPairs; ++pair) {
            Pair p = PairControls(pair);
            // A pair that is not connected is hidden: its buttons, even
            // checked by an edited cell, give no outputs.
            if (!p.Choice->Checked() || p.Choice->Caption != kTwoMotors) continue;
            choice = {pair, StateOf(p.Motors[0]), StateOf(p.Motors[1])};
        }
        // Runs even when no pair qualified: the default choice is converted and the action boxes
        // are still overwritten.
        const auto texts = MotorActionTexts(choice, Grafcet());
        const auto boxes = actions_->ActionBoxes();
        // The boxes set the count, so texts must hold at least as many entries.
        for (std::size_t k = 0; k < boxes.size(); ++k)
            boxes[k]->SetText(texts[k]);
    }
    CloseWithResult(*this, 1);
}

void TForm28::BitBtn2Click() {
    CloseWithResult(*this, 2);
}

} // namespace quorvel
