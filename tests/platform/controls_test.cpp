/*
 * Exercises the form's controls without a window system, by building them on a form backed by fake
 * services. State is changed in two ways: through setters, as program code does, and through the
 * User calls, which play the person at the screen. Handlers count or log their runs, so the tests
 * pin down which changes run a reaction, and in what order. The modal tests rely on the fake host
 * to answer a form and on the fake clock to tell the time.
 */
#include "platform/controls.h"

#include <gtest/gtest.h>

#include "platform/fake/fake_services.h"
#include "platform/form.h"

namespace quorvel {
namespace {

// The form is built from the fake's services, so the fake must be declared before it. The test
// framework makes a new fixture for each test, so control names and the clock start afresh.
class ControlsTest : public ::testing::Test {
  protected:
    FakeServices fake;
    Form form{fake.services, "TFormTest"};
};

TEST_F(ControlsTest, CheckBoxFromCodeRunsItsReactionOnlyOnChange) {
    auto& box = form.Add<CheckBox>("CheckBox1", nullptr);
    int runs = 0;
    box.OnClick = [&] { ++runs; };
    // A new box is unchecked, so this changes nothing and must not run the handler.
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
    // Clears a1, which shares rowA, but leaves b1 in rowB checked. The handler sits on a2 alone
    // and runs once, for its own change to checked.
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
    // Indexes start at 0, so 1 selects "b" and copies it into Text. OnChange stays silent for code
    // and runs for UserSelect below.
    combo.SetItemIndex(1);
    EXPECT_EQ(combo.Text, "b");
    EXPECT_EQ(changes, 0);
    combo.UserSelect(0);
    EXPECT_EQ(changes, 1);
    // Emptying the list must also drop the selection: Text becomes empty and the index goes back
    // to -1.
    combo.ClearItems();
    EXPECT_EQ(combo.Text, "");
    EXPECT_EQ(combo.ItemIndex(), -1);
}

TEST_F(ControlsTest, SpeedButtonGroupKeepsOneDown) {
    auto& panel = form.Add<Panel>("Panel1", nullptr);
    auto& a = form.Add<SpeedButton>("A", &panel);
    auto& b = form.Add<SpeedButton>("B", &panel);
    // The two buttons form a group because they share both the panel and the index, so pressing b
    // releases a.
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
    // Seven characters against a limit of six: the final "1" is cut and the rest is raised to
    // capitals.
    edit.UserSetText("moteur1");
    EXPECT_EQ(edit.Text, "MOTEUR");
}

TEST_F(ControlsTest, DisabledMenuParentBlocksItsItems) {
    MenuItem& top = form.AddMenu("Top", "Top", nullptr);
    MenuItem& item = form.AddMenu("Item", "Item", &top);
    int runs = 0;
    item.OnClick = [&] { ++runs; };
    // The item's own Enabled is never touched. Its click is refused because of the parent, and
    // works again once the parent is enabled.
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
    // The answer itself returns 0, so the 1 that ShowModal gives can only come from the clicked
    // button's ModalResult. The answer serves one showing, which is why the second call finds
    // none.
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
    // This timer belongs to a form that is not the modal one, and it must still run while the
    // other form's loop does.
    auto& timer = form.Add<Timer>("Timer1", nullptr);
    timer.Interval = 200;
    int ticks = 0;
    timer.OnTimer = [&] { ++ticks; };
    auto& closer = other.Add<Timer>("Timer1", nullptr);
    closer.Interval = 1000;
    closer.OnTimer = [&] { other.Close(); };
    EXPECT_EQ(other.ShowModal(), 2);
    // Ticks fall at 200, 400, 600, 800 and 1000. The last one shares its moment with the closer,
    // so it must still be delivered before the loop ends.
    EXPECT_EQ(ticks, 5);
    EXPECT_EQ(fake.clock.now, 1000u);
}

TEST_F(ControlsTest, PictureMouseEventsComeInTheToolkitsOrder) {
    auto& image = form.Add<Image>("Image1", nullptr);
    image.SetBounds(0, 0, 100, 100);
    PopupMenu& popup = form.AddPopup("PopupMenu1");
    image.Popup = &popup;
    std::vector<std::string> log;
    auto button = [](MouseButton b) { return b == MouseButton::Left ? "L" : "R"; };
    image.OnMouseDown = [&](MouseButton b, int x, int y) {
        // The logged number is x + y, so a press at (5, 5) reads "down L10".
        log.push_back(std::string("down ") + button(b) + std::to_string(x + y));
    };
    image.OnMouseUp = [&](MouseButton b, int, int) {
        log.push_back(std::string("up ") + button(b));
    };
    image.OnClick = [&] { log.push_back("click"); };
    image.OnMouseMove = [&](bool held, int, int) { log.push_back(held ? "drag" : "move"); };
    popup.OnPopup = [&](Image&, int, int) { log.push_back("popup"); };

    image.UserMove(5, 5);
    image.UserPress(MouseButton::Left, 5, 5);
    image.UserMove(6, 6);
    image.UserRelease(MouseButton::Left, 6, 6);
    image.UserMove(7, 7);
    // The click comes before the button-up event, and a move counts as a drag only between press
    // and release.
    EXPECT_EQ(log, (std::vector<std::string>{"move", "down L10", "drag", "click", "up L", "move"}));

    log.clear();
    image.UserPress(MouseButton::Right, 1, 2);
    image.UserRelease(MouseButton::Right, 1, 2);
    // A right press gives no click. The popup opens on release, after the button-up handler has
    // run.
    EXPECT_EQ(log, (std::vector<std::string>{"down R3", "up R", "popup"}));

    // A left press released outside the picture is no click.
    log.clear();
    image.UserPress(MouseButton::Left, 50, 50);
    // The picture is 100 wide, so x = 150 lies outside it. The picture still gets the release, but
    // no click.
    image.UserRelease(MouseButton::Left, 150, 50);
    EXPECT_EQ(log, (std::vector<std::string>{"down L100", "up L"}));
}

} // namespace
} // namespace quorvel
