/*
 * Checks that the configuration dialogs are created in the right order and that the pin table
 * follows the chip family and the peripherals chosen. Dialogs are reached directly or by scripted
 * modal answers, one nested in the other. The pin table is refreshed by timers, so the fake clock
 * has to advance before its rows are read.
 */
#include <gtest/gtest.h>

#include "app_fixture.h"

namespace quorvel {
namespace {

TEST(ConfigurationDialogs, CreatedInTheirPlaceOfTheWindowOrder) {
    AppFixture f("PIC", "Normal");
    f.Start();
    std::vector<std::string> names;
    for (Form* form : f.fake.app.Forms())
        names.push_back(form->Name());
    auto at = [&](const char* name) {
        return std::find(names.begin(), names.end(), name) - names.begin();
    };
    EXPECT_EQ(at("TForm10"), at("TForm9") + 1);
    EXPECT_EQ(at("TForm15"), at("TForm14") + 1);
    EXPECT_EQ(f.windows->Form10.Caption, "Fonction \xe0 d\xe9"
                                         "finir par l'op\xe9rateur");
}

TEST(ConfigurationDialogs, PinTableFollowsTheFamilyFromTheStart) {
    AppFixture f("PIC", "Normal");
    f.Start();
    f.fake.host.Advance(200);
    TForm2& d = f.windows->Form2;
    EXPECT_EQ(d.Row(9).Caption->Caption, "RB0:");
    EXPECT_EQ(d.Row(6).Caption->Caption, "RE0:"); // PIC16F877A
    EXPECT_TRUE(d.RA4.Frame->Visible);
    EXPECT_FALSE(d.CheckBox20.Visible);
    EXPECT_EQ(f.windows->Form5.CheckBox2.Caption, "INT0 (RB0)");
}

TEST(ConfigurationDialogs, PeripheralsDialogFromTheProjectDialogReservesAndFreesPins) {
    AppFixture f("AVR", "Normal");
    f.Start();
    TForm2& d = f.windows->Form2;
    TForm5& p = f.windows->Form5;
    f.fake.host.AnswerModal("TForm2", [&](Form&) {
        // Registered from inside the answer for TForm2, because the peripherals dialog opens from
        // its Button3 while TForm2 is still modal.
        f.fake.host.AnswerModal("TForm5", [&](Form&) {
            p.CheckBox1.UserClick();
            // Timer0 is ticked without a prescaler, so OK is refused with a message and the dialog
            // stays open for the choices that follow.
            p.BitBtn1.UserClick(); // no prescaler chosen
            EXPECT_EQ(f.fake.dialogs.Messages.back().Text, "Configuration Timer0 non effectu\xe9"
                                                           "e");
            p.ComboBox1.UserSelect(2);
            p.CheckBox2.UserClick();
            p.ComboBox2.UserSelect(1);
            f.fake.host.Advance(400);
            EXPECT_EQ(d.Row(27).Text(), ""); // free while the dialog is active
            EXPECT_EQ(p.Label2.Caption, "1953 Hz");
            p.BitBtn1.UserClick();
            return 0;
        });
        d.Button3.UserClick();
        // INT0 is entered in row 27 by a timer, and only once the peripherals dialog is closed.
        // The row is then locked, so that the user cannot rename a reserved pin.
        f.fake.host.Advance(200);
        EXPECT_EQ(d.Row(27).Text(), "INT0");
        EXPECT_FALSE(d.Row(27).Mnemonic->Enabled);
        d.BitBtn1.UserClick();
        return 0;
    });
    f.windows->Form1.Nouveau1Click();
    EXPECT_EQ(d.ModeRequest, 2);
    EXPECT_EQ(f.fake.host.ModalLog().back(), "TForm5");
}

} // namespace
} // namespace quorvel
