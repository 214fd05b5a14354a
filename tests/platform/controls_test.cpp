#include "platform/controls.h"

#include <gtest/gtest.h>

#include "platform/fake/fake_services.h"
#include "platform/form.h"

namespace quorvel {
namespace {

class ControlsTest : public ::testing::Test {
  protected:
    FakeServices fake;
    Form form{fake.services, "TFormTest"};
};

TEST_F(ControlsTest, CheckBoxFromCodeRunsItsReactionOnlyOnChange) {
    auto& box = form.Add<CheckBox>("CheckBox1", nullptr);
    int runs = 0;
    box.OnClick = [&] { ++runs; };
    box.SetChecked(false);
    EXPECT_EQ(runs, 0);
    box.SetChecked(true);
    box.SetChecked(true);
    EXPECT_EQ(runs, 1);
    box.SetChecked(false);
    EXPECT_EQ(runs, 2);
}

TEST_F(ControlsTest, RadioButtonClearsItsContainerOnly) {
    auto& rowA = form.Add<Panel>("PanelA", nullptr);
    auto& rowB = form.Add<Panel>("PanelB", nullptr);
    auto& a1 = form.Add<RadioButton>("A1", &rowA);
    auto& a2 = form.Add<RadioButton>("A2", &rowA);
    auto& b1 = form.Add<RadioButton>("B1", &rowB);
    int clicks = 0;
    a2.OnClick = [&] { ++clicks; };
    a1.SetChecked(true);
    b1.SetChecked(true);
    a2.SetChecked(true);
    EXPECT_FALSE(a1.Checked());
    EXPECT_TRUE(a2.Checked());
    EXPECT_TRUE(b1.Checked());
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, ComboSelectionFromCodeRunsNothing) {
    auto& combo = form.Add<ComboBox>("ComboBox1", nullptr);
    int changes = 0;
    combo.OnChange = [&] { ++changes; };
    combo.SetItems({"a", "b"});
    combo.SetItemIndex(1);
    EXPECT_EQ(combo.Text, "b");
    EXPECT_EQ(changes, 0);
    combo.UserSelect(0);
    EXPECT_EQ(changes, 1);
    combo.ClearItems();
    EXPECT_EQ(combo.Text, "");
    EXPECT_EQ(combo.ItemIndex(), -1);
}

TEST_F(ControlsTest, SpeedButtonGroupKeepsOneDown) {
    auto& panel = form.Add<Panel>("Panel1", nullptr);
    auto& a = form.Add<SpeedButton>("A", &panel);
    auto& b = form.Add<SpeedButton>("B", &panel);
    a.GroupIndex = b.GroupIndex = 1;
    a.SetDown(true);
    b.UserClick();
    EXPECT_FALSE(a.Down());
    EXPECT_TRUE(b.Down());
    b.SetDown(false); // a group never has none down
    EXPECT_TRUE(b.Down());
}

TEST_F(ControlsTest, EditTypingKeepsTheLimitAndCapitals) {
    auto& edit = form.Add<Edit>("Edit1", nullptr);
    edit.MaxLength = 6;
    edit.UpperCase = true;
    edit.UserSetText("moteur1");
    EXPECT_EQ(edit.Text, "MOTEUR");
}

TEST_F(ControlsTest, DisabledMenuParentBlocksItsItems) {
    MenuItem& top = form.AddMenu("Top", "Top", nullptr);
    MenuItem& item = form.AddMenu("Item", "Item", &top);
    int runs = 0;
    item.OnClick = [&] { ++runs; };
    top.Enabled = false;
    item.UserClick();
    EXPECT_EQ(runs, 0);
    top.Enabled = true;
    item.UserClick();
    EXPECT_EQ(runs, 1);
}

TEST_F(ControlsTest, ModalFormReturnsTheButtonsResult) {
    auto& ok = form.Add<Button>("BitBtn1", nullptr);
    ok.ModalResult = 1;
    fake.host.AnswerModal("TFormTest", [&](Form&) {
        ok.UserClick();
        return 0;
    });
    EXPECT_EQ(form.ShowModal(), 1);
    // Unanswered, the form runs its timers until the limit and is cancelled.
    EXPECT_EQ(form.ShowModal(), 2);
}

TEST_F(ControlsTest, TimersKeepTickingInsideAModalLoop) {
    Form other(fake.services, "TFormOther");
    auto& timer = form.Add<Timer>("Timer1", nullptr);
    timer.Interval = 200;
    int ticks = 0;
    timer.OnTimer = [&] { ++ticks; };
    auto& closer = other.Add<Timer>("Timer1", nullptr);
    closer.Interval = 1000;
    closer.OnTimer = [&] { other.Close(); };
    EXPECT_EQ(other.ShowModal(), 2);
    EXPECT_EQ(ticks, 5);
    EXPECT_EQ(fake.clock.now, 1000u);
}

} // namespace
} // namespace quorvel
