/*
 * Checks TForm26, the robot-board dialog, which stores its choices in the pin table of the project
 * dialog. Picking a sensor or a motor pair writes mnemonics into form2 at once; activation goes
 * the other way and rebuilds the lists from those texts. OK posts the mode request through form2,
 * while Cancel leaves the written choices in place. RobotFixture links the two dialogs and plays
 * the user through Show.
 */
#include <functional>

#include <gtest/gtest.h>

#include "config/form26.h"
#include "config/robot_board.h"
#include "config_fixture.h"
#include "layout_check.h"

namespace quorvel {
namespace {

const char* const kHall = "CAPTEUR A EFFET HALL";

// The base class is built first, so fake.services and form2 exist when the dialog is constructed
// and then linked. Without the link the dialog would have no pin table to write to.
struct RobotFixture : ConfigFixture {
    RobotFixture() : ConfigFixture("PIC16F877") { dialog.Link(form2); }
    // Finds the box that a sensor slot writes to. RA4 lies outside the 32 rows, so its slot,
    // number 5, carries the marker kRa4Row and must be caught before Row is called.
    Edit& SlotBox(int slot) {
        int row = SensorPinRow(slot);
        return row == kRa4Row ? *form2.RA4.Mnemonic : *form2.Row(row).Mnemonic;
    }
    // Shows the dialog, lets `act` play the user and returns the result.
    int Show(const std::function<void()>& act) {
        // `act` is held by reference, which is enough because ShowModal runs the answer before
        // Show returns. The 0 leaves the modal result to the button that `act` presses.
        fake.host.AnswerModal("TForm26", [&](Form&) {
            act();
            return 0;
        });
        return dialog.ShowModal();
    }

    TForm26 dialog{fake.services};
};

TEST(RobotBoardDialog, NewWindowState) {
    RobotFixture f;
    TForm26& d = f.dialog;
    EXPECT_EQ(d.Caption, "Configuration");
    EXPECT_EQ(d.ClientWidth, 828);
    EXPECT_EQ(d.ClientHeight, 696);
    EXPECT_EQ(d.Border, BorderStyle::Sizeable);
    EXPECT_EQ(d.Image1.Width, 345);
    EXPECT_EQ(d.Image1.Height, 473);
    EXPECT_FALSE(d.RadioButton1.Checked());
    EXPECT_TRUE(d.RadioButton2.Checked());
    EXPECT_EQ(d.RadioButton1.Caption, "Grafcet");
    EXPECT_EQ(d.RadioButton2.Caption, "Algorigramme");
    // Slots use ComboBox1 to ComboBox10 and the motor pairs go on from ComboBox11, so the list
    // number is the slot, or 10 plus the pair.
    for (int slot = 1; slot <= kSensorSlots; ++slot) {
        ComboBox& box = d.SensorBox(slot);
        EXPECT_EQ(box.Name(), "ComboBox" + std::to_string(slot));
        EXPECT_FALSE(box.Editable);
        EXPECT_EQ(box.ItemIndex(), 0);
        EXPECT_EQ(box.Items(), SensorKindItems());
    }
    EXPECT_EQ(d.ComboBox1.Items()[3], kHall);
    for (int pair = 1; pair <= kMotorPairs; ++pair) {
        EXPECT_EQ(d.PairBox(pair).Name(), "ComboBox" + std::to_string(10 + pair));
        EXPECT_EQ(d.PairBox(pair).Items(), (std::vector<std::string>{"NON CONNECTE", "2 MOTEURS"}));
        EXPECT_EQ(d.PairBox(pair).ItemIndex(), 0);
        for (Label* label : d.PairLabels(pair))
            EXPECT_EQ(label->Caption, "");
    }
    // Each pair has four labels, numbered through: the last one of pair 3 is 2 * 4 + 4 = 12.
    EXPECT_EQ(d.PairLabels(3)[3]->Name(), "Label12");
    EXPECT_EQ(d.BitBtn1.Caption, "OK");
    EXPECT_EQ(d.BitBtn2.Caption, "Annuler");
}

// The pictures are drawn when the dialog is first shown, and only then: a
// second showing keeps them as they are.
TEST(RobotBoardDialog, LayoutIsOrderlyAndThePicturesFillTheirPlaces) {
    RobotFixture f;
    ExpectOrderlyLayout(f.dialog);
    f.Show([] {});
    // The red pixel is a marker: drawing the picture a second time would paint over it.
    f.dialog.Image1.Canvas.SetPixel(0, 0, clRed);
    f.Show([] {});
    EXPECT_EQ(f.dialog.Image1.Canvas.Pixel(0, 0), clRed);
    for (const auto& owned : f.dialog.Controls()) {
        // The cast below is valid only for images, so other controls are passed over first.
        if (owned->Kind() != ControlKind::Image) continue;
        const Image& image = static_cast<const Image&>(*owned);
        EXPECT_EQ(image.Canvas.Width(), image.Width) << image.Name();
        EXPECT_EQ(image.Canvas.Height(), image.Height) << image.Name();
    }
    // Slots 1 to 5 on the right of the board, 6 to 10 on the left, pairs under it.
    TForm26& d = f.dialog;
    EXPECT_GE(d.ComboBox1.Left, d.Image1.Left + d.Image1.Width);
    EXPECT_LE(d.ComboBox6.Left + d.ComboBox6.Width, d.Image1.Left);
    EXPECT_GE(d.ComboBox11.Top, d.Image1.Top + d.Image1.Height);
    EXPECT_LT(d.ComboBox1.Top, d.ComboBox5.Top);
}

// A mnemonic is a four-letter kind followed by the slot number, so INFR10 just fills the six
// letters that a row accepts. Item 0 empties the box again.
TEST(RobotBoardDialog, PickingASensorWritesItsMnemonicIntoTheSlotsRow) {
    RobotFixture f;
    for (int slot = 1; slot <= kSensorSlots; ++slot) {
        SCOPED_TRACE(slot);
        ComboBox& box = f.dialog.SensorBox(slot);
        box.UserSelect(1);
        EXPECT_EQ(f.SlotBox(slot).Text, "INFR" + std::to_string(slot));
        box.UserSelect(3);
        EXPECT_EQ(f.SlotBox(slot).Text, "HALL" + std::to_string(slot));
        box.UserSelect(0);
        EXPECT_EQ(f.SlotBox(slot).Text, "");
    }
    // Slot and row numbers differ here: slot 10 belongs to row 9, and slot 5 to the separate RA4
    // box.
    f.dialog.ComboBox10.UserSelect(3);
    EXPECT_EQ(f.Row(9).Mnemonic->Name(), "Edit9");
    EXPECT_EQ(f.Row(9).Text(), "HALL10");
    f.dialog.ComboBox5.UserSelect(2);
    EXPECT_EQ(f.form2.RA4.Mnemonic->Name(), "Edit40");
    EXPECT_EQ(f.form2.RA4.Text(), "MECA5");
    // Only the mnemonic: no direction and no lock changes.
    EXPECT_FALSE(f.form2.Row(9).IsInput());
    EXPECT_TRUE(f.Editable(9));
}

// Pair p drives motors 2p - 1 and 2p, so pair 3 has motors 5 and 6. The mnemonic ends in the motor
// and the direction: MOTE62 is motor 6, direction 2.
TEST(RobotBoardDialog, PickingAMotorPairWritesItsFourOutputsAndLabels) {
    RobotFixture f;
    TForm26& d = f.dialog;
    d.ComboBox13.UserSelect(1);
    const std::pair<int, const char*> outputs[] = {
        {10, "MOTE51"}, {11, "MOTE52"}, {13, "MOTE61"}, {14, "MOTE62"}};
    for (const auto& [row, mnemonic] : outputs)
        EXPECT_EQ(f.Row(row).Text(), mnemonic) << row;
    // The outputs of the pair skip row 12, which must stay free.
    EXPECT_EQ(f.Row(12).Text(), "");
    EXPECT_EQ(d.Label9.Caption, "Moteur N\xb0"
                                "5 (Sens 1)");
    EXPECT_EQ(d.Label10.Caption, "Moteur N\xb0"
                                 "5 (Sens 2)");
    EXPECT_EQ(d.Label11.Caption, "Moteur N\xb0"
                                 "6 (Sens 1)");
    EXPECT_EQ(d.Label12.Caption, "Moteur N\xb0"
                                 "6 (Sens 2)");
    EXPECT_EQ(d.Label1.Caption, ""); // the other pairs are untouched
    EXPECT_EQ(f.Row(17).Text(), "");

    d.ComboBox13.UserSelect(0);
    for (const auto& [row, mnemonic] : outputs)
        EXPECT_EQ(f.Row(row).Text(), "") << row;
    EXPECT_EQ(d.Label9.Caption, "");
    EXPECT_EQ(d.Label12.Caption, "");
}

// A click must set both radios of the project dialog, so that exactly one kind is checked there.
TEST(RobotBoardDialog, KindRadiosPickTheKindInTheProjectDialog) {
    RobotFixture f;
    f.dialog.RadioButton1.UserClick();
    EXPECT_TRUE(f.form2.RadioButton1.Checked());
    EXPECT_FALSE(f.form2.RadioButton2.Checked());
    f.dialog.RadioButton2.UserClick();
    EXPECT_FALSE(f.form2.RadioButton1.Checked());
    EXPECT_TRUE(f.form2.RadioButton2.Checked());
}

TEST(RobotBoardDialog, ActivationMirrorsTheKindOfTheProjectDialog) {
    struct Case {
        bool Grafcet, Flowchart;
    };
    // The third case has no kind checked, and the dialog must show that as it is instead of
    // falling back to a default.
    for (Case c : {Case{true, false}, Case{false, true}, Case{false, false}}) {
        RobotFixture f;
        f.form2.RadioButton1.SetChecked(c.Grafcet);
        f.form2.RadioButton2.SetChecked(c.Flowchart);
        f.dialog.FormActivate();
        EXPECT_EQ(f.dialog.RadioButton1.Checked(), c.Grafcet);
        EXPECT_EQ(f.dialog.RadioButton2.Checked(), c.Flowchart);
        // Mirroring goes one way: activation may not change the radios it reads from.
        EXPECT_EQ(f.form2.RadioButton1.Checked(), c.Grafcet);
        EXPECT_EQ(f.form2.RadioButton2.Checked(), c.Flowchart);
    }
}

// An empty text selects item 0 and a known kind selects its item; any other text leaves the list
// where it was.
TEST(RobotBoardDialog, ActivationReadsTheSensorKindsBackFromThePinTable) {
    RobotFixture f;
    TForm26& d = f.dialog;
    for (int slot = 1; slot <= kSensorSlots; ++slot)
        d.SensorBox(slot).SetItemIndex(2); // as left by an earlier showing
    // INFRA in slot 10 is read as INFR, so the first four letters decide and the slot number is
    // not required.
    const std::pair<int, const char*> rows[] = {{1, "INFR1"}, {2, ""},     {3, "HALL3"},
                                                {4, "MECA4"}, {5, "LED1"}, {10, "INFRA"}};
    for (const auto& [slot, text] : rows)
        f.SlotBox(slot).Text = text;
    f.SlotBox(6).Text = "MOTE11";
    for (int slot = 7; slot <= 9; ++slot)
        f.SlotBox(slot).Text = "";

    d.FormActivate();
    // Slots 5 and 6 hold LED1 and MOTE11, which are no sensor kinds, so they keep the 2 set
    // beforehand. Slots 7 to 9 were emptied and drop to 0.
    const int expected[] = {1, 0, 3, 2, 2, 2, 0, 0, 0, 1};
    for (int slot = 1; slot <= kSensorSlots; ++slot)
        EXPECT_EQ(d.SensorBox(slot).ItemIndex(), expected[slot - 1]) << slot;
    // Reading back runs no change reaction: the texts stay as typed.
    EXPECT_EQ(f.SlotBox(5).Text, "LED1");
    EXPECT_EQ(f.SlotBox(10).Text, "INFRA");
}

// The first row of a pair decides: a motor text selects two motors, an empty one selects none, and
// other text keeps the selection. The outputs and labels are then written anew from that
// selection.
TEST(RobotBoardDialog, ActivationReadsThePairsBackAndRewritesTheirOutputs) {
    RobotFixture f;
    TForm26& d = f.dialog;
    // Pair 1 shows two motors and its first row holds a typed text.
    d.ComboBox11.UserSelect(1);
    f.Row(17).Mnemonic->Text = "LED1";
    f.Row(19).Mnemonic->Text = "";
    // Pair 2 comes from a loaded project; its labels are still empty.
    f.Row(21).Mnemonic->Text = "MOTE31";
    // Pair 3 shows two motors, but its first row was emptied.
    d.ComboBox13.UserSelect(1);
    f.Row(10).Mnemonic->Text = "";

    d.FormActivate();
    // LED1 in row 17 does not unselect the pair, so the rewriting replaces it with MOTE11 and also
    // fills the emptied row 19.
    EXPECT_EQ(d.ComboBox11.ItemIndex(), 1);
    EXPECT_EQ(f.Row(17).Text(), "MOTE11");
    EXPECT_EQ(f.Row(19).Text(), "MOTE21");
    EXPECT_EQ(d.ComboBox12.ItemIndex(), 1);
    // Only row 21 was set before; the last row of the pair shows that the other outputs were
    // filled in.
    EXPECT_EQ(f.Row(24).Text(), "MOTE42");
    EXPECT_EQ(d.Label5.Caption, "Moteur N\xb0"
                                "3 (Sens 1)");
    EXPECT_EQ(d.ComboBox13.ItemIndex(), 0);
    // Row 11 still held MOTE52 from the pick, so dropping the pair has to erase the rest of its
    // rows.
    EXPECT_EQ(f.Row(11).Text(), "");
    EXPECT_EQ(d.Label9.Caption, "");
}

TEST(RobotBoardDialog, OkPostsTheModeRequestOfTheCheckedKind) {
    RobotFixture f;
    f.form2.RadioButton1.SetChecked(true);
    EXPECT_EQ(f.Show([&] { f.dialog.BitBtn1.UserClick(); }), 1);
    EXPECT_EQ(f.form2.ModeRequest, 11);

    // The radio is changed while the dialog is open, and OK must post the new kind.
    EXPECT_EQ(f.Show([&] {
        f.dialog.RadioButton2.UserClick();
        f.dialog.BitBtn1.UserClick();
    }),
              1);
    EXPECT_EQ(f.form2.ModeRequest, 12);

    // The request is reset first, so that a value left from the showing before cannot hide an
    // unwanted post.
    f.form2.ModeRequest = 0;
    f.form2.RadioButton2.SetChecked(false); // neither kind: nothing posted
    EXPECT_EQ(f.Show([&] { f.dialog.BitBtn1.UserClick(); }), 1);
    EXPECT_EQ(f.form2.ModeRequest, 0);
}

// Cancel gives result 2 and posts nothing, but undoes nothing either. Unlike the Cancel of the
// project dialog, it does not put the kind back: Grafcet stays checked although ModeRequest is 2.
TEST(RobotBoardDialog, CancelKeepsEveryChoiceInTheProjectDialog) {
    RobotFixture f;
    f.form2.ModeRequest = 2;
    int result = f.Show([&] {
        f.dialog.ComboBox3.UserSelect(2);
        f.dialog.ComboBox12.UserSelect(1);
        f.dialog.RadioButton1.UserClick();
        f.dialog.BitBtn2.UserClick();
    });
    EXPECT_EQ(result, 2);
    EXPECT_EQ(f.form2.ModeRequest, 2);
    EXPECT_EQ(f.Row(3).Text(), "MECA3");
    EXPECT_EQ(f.Row(21).Text(), "MOTE31");
    EXPECT_TRUE(f.form2.RadioButton1.Checked());
}

// The upkeep of the pin table neither locks nor releases the robot-board rows.
TEST(RobotBoardDialog, TheUpkeepLeavesTheRobotRowsAsTheDialogWroteThem) {
    RobotFixture f;
    // 1 + slot % 3 spreads the three kinds over the slots and avoids item 0, which would empty the
    // box: slot 1 gets 2, slot 2 gets 3, slot 3 gets 1.
    for (int slot = 1; slot <= kSensorSlots; ++slot)
        f.dialog.SensorBox(slot).UserSelect(1 + slot % 3);
    for (int pair = 1; pair <= kMotorPairs; ++pair)
        f.dialog.PairBox(pair).UserSelect(1);
    f.Tick(3);
    for (int slot = 1; slot <= kSensorSlots; ++slot)
        EXPECT_EQ(f.SlotBox(slot).Text, SensorMnemonic(slot, 1 + slot % 3)) << slot;
    for (int pair = 1; pair <= kMotorPairs; ++pair)
        for (const MotorOutput& out : MotorPairOutputs(pair)) {
            // Text and lock are both checked, since the tick could spoil a row either by erasing
            // it or by reserving it.
            EXPECT_EQ(f.Row(out.Row).Text(), out.Mnemonic);
            EXPECT_TRUE(f.Editable(out.Row)) << out.Row;
        }
    // RA4 has no row number to pass to Editable, so its box is checked directly.
    EXPECT_TRUE(f.form2.RA4.Mnemonic->Enabled);
}

} // namespace
} // namespace quorvel
