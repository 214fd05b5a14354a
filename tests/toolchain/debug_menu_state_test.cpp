/*
 * Checks how the debug menu functions set the enabled and checked states of menu items and the
 * running state of a timer. A test builds a MenuForm, passes the result of its Menu method to the
 * function under test, then reads the outcome from the form's own members. The functions change
 * the form they are given, so each call gets a new one.
 */
#include "toolchain/debug_menu_state.h"

#include <gtest/gtest.h>

#include "platform/fake/fake_services.h"
#include "platform/form.h"

namespace quorvel {
namespace {

// The debug menu of a main window, in a connected, running, step-mode state
// that every state below must change where it applies.
struct MenuForm : Form {
    explicit MenuForm(Services& s) : Form(s, "TForm1") {
        // Member initialisers run before this body, so the items declared below already exist when
        // their addresses are taken here.
        for (MenuItem* item : {&Miseaupoint1, &Connection1, &DconnectionavecleC1, &VisualisationES1,
                               &Chronogramme1, &Run1, &Stop1, &Modecontinu1, &ModePasPas1})
            item->Enabled = true;
        // The loop above has just enabled this item. Turning it off again means that a later check
        // for an enabled Connection1 shows the work of the tested function, not the starting
        // state.
        Connection1.Enabled = false;
        ModePasPas1.Checked = true;
        Timer2.Enabled = true;
    }
    // Root has to be declared before the items, because members are initialised in declaration
    // order and the items take the address of Root or Miseaupoint1 as their parent.
    MenuItem& Root = AddMenu("MainMenu1", "", nullptr);
    MenuItem& Miseaupoint1 = AddMenu("Miseaupoint1", "Mise au point", &Root);
    MenuItem& Connection1 = AddMenu("Connection1", "Connexion", &Miseaupoint1);
    MenuItem& DconnectionavecleC1 = AddMenu("DconnectionavecleC1", "D", &Miseaupoint1);
    MenuItem& VisualisationES1 = AddMenu("VisualisationES1", "V", &Miseaupoint1);
    MenuItem& Chronogramme1 = AddMenu("Chronogramme1", "C", &Miseaupoint1);
    MenuItem& Run1 = AddMenu("Run1", "Run", &Miseaupoint1);
    MenuItem& Stop1 = AddMenu("Stop1", "Stop", &Miseaupoint1);
    MenuItem& Modecontinu1 = AddMenu("Modecontinu1", "Mode continu", &Miseaupoint1);
    MenuItem& ModePasPas1 = AddMenu("ModePasPas1", "Mode Pas", &Miseaupoint1);
    Timer& Timer2 = Add<Timer>("Timer2", this);
    DebugMenu Menu() {
        // The entries are matched by position and nearly all have the same type, so two swapped
        // items would still compile and the tests would check the wrong ones.
        return {Miseaupoint1, Connection1, DconnectionavecleC1, VisualisationES1, Chronogramme1,
                Run1,         Stop1,       Modecontinu1,        ModePasPas1,      Timer2};
    }
};

TEST(DebugMenuState, DisconnectedAndCompileResetStopTheMonitor) {
    FakeServices fake;
    MenuForm a(fake.services);
    SetDebugMenuDisconnected(a.Menu());
    EXPECT_FALSE(a.Miseaupoint1.Enabled);
    EXPECT_TRUE(a.Connection1.Enabled);
    EXPECT_FALSE(a.DconnectionavecleC1.Enabled);
    EXPECT_FALSE(a.VisualisationES1.Enabled);
    EXPECT_FALSE(a.Chronogramme1.Enabled);
    EXPECT_FALSE(a.Timer2.Enabled);

    MenuForm b(fake.services);
    ResetDebugMenuAfterCompile(b.Menu());
    EXPECT_FALSE(b.Miseaupoint1.Enabled);
    EXPECT_TRUE(b.Connection1.Enabled);
    EXPECT_FALSE(b.DconnectionavecleC1.Enabled);
    EXPECT_FALSE(b.Timer2.Enabled);
    // The display item stays as the connection left it.
    EXPECT_TRUE(b.VisualisationES1.Enabled);
}

TEST(DebugMenuState, AfterTransferByFamilyAndDebugChoice) {
    struct Case {
        bool pic, debug;
        bool menu, connect, visual, run, stop, modes;
    };
    // Run, Stop and the run modes of an AVR transfer keep what they had
    // (all enabled in the starting state).
    const Case cases[] = {
        {false, false, false, true, false, true, true, true},
        {false, true, true, true, true, true, true, true},
        {true, false, true, false, false, true, false, false},
        {true, true, true, true, true, false, true, true},
    };
    FakeServices fake;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "pic " << c.pic << " debug " << c.debug);
        // A new form per row is what gives the "keep what they had" columns a meaning: changes
        // left by an earlier row would otherwise look like kept values.
        MenuForm f(fake.services);
        SetDebugMenuAfterTransfer(f.Menu(), c.pic, c.debug);
        EXPECT_EQ(f.Miseaupoint1.Enabled, c.menu);
        EXPECT_EQ(f.Connection1.Enabled, c.connect);
        EXPECT_FALSE(f.DconnectionavecleC1.Enabled);
        EXPECT_EQ(f.VisualisationES1.Enabled, c.visual);
        EXPECT_FALSE(f.Timer2.Enabled);
        EXPECT_EQ(f.Run1.Enabled, c.run);
        EXPECT_EQ(f.Stop1.Enabled, c.stop);
        EXPECT_EQ(f.Modecontinu1.Enabled, c.modes);
        EXPECT_EQ(f.ModePasPas1.Enabled, c.modes);
        // The checked mode depends on the family alone. In the third row, PIC without debug, both
        // mode items are disabled, yet Modecontinu1 is still checked and ModePasPas1 is not.
        EXPECT_EQ(f.Modecontinu1.Checked, c.pic);
        EXPECT_EQ(f.ModePasPas1.Checked, !c.pic);
    }
}

} // namespace
} // namespace quorvel
