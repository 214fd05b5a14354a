/*
 * Clicks the analogue channel boxes of the project dialog and checks which channels end up checked
 * and what their pin rows then hold. Channel n belongs to row n + 1, which carries the name CANn
 * and is locked while the channel is in use. On the PIC chips one click can change several
 * channels, because only a few sets can be made; on the ATmega16 a click changes its own channel
 * alone. Later tests write names into the rows and load the boxes from them, change the chip, and
 * cover the fast counter boxes, which reserve rows in the same way.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "config_fixture.h"

namespace quorvel {
namespace {

using Set = std::set<int>;

// Both clicks toggle, so a case with the same channel twice checks it and then clears it. From all
// eight channels, {7, 0} clears channel 0 and leaves 6 and 7.
struct ChainCase {
    int Prepare; // channel checked first from none (-1: none)
    int Click;   // channel the user clicks next
    Set Expected;
};

// From no channel, checking one leaves one of four sets; clearing goes
// back through the same sets.
const ChainCase kPic16F877[] = {
    {-1, 0, {0}},
    {-1, 1, {0, 1, 3}},
    {-1, 3, {0, 1, 3}},
    {-1, 2, {0, 1, 2, 3, 4, 5}},
    {-1, 4, {0, 1, 2, 3, 4, 5}},
    {-1, 5, {0, 1, 2, 3, 4, 5}},
    {-1, 6, {0, 1, 2, 3, 4, 5, 6, 7}},
    {-1, 7, {0, 1, 2, 3, 4, 5, 6, 7}},
    {7, 0, {6, 7}},
    {7, 6, {0, 1, 2, 3, 4, 5}},
    {7, 7, {0, 1, 2, 3, 4, 5}},
    {2, 2, {0, 1, 3}},
    {2, 4, {0, 1, 3}},
    {2, 5, {0, 1, 3}},
    {1, 1, {0}},
    {1, 3, {0}},
    {0, 0, {}},
};

// The reference to an array of 17 ties both tables to that length: a case added to one needs the
// size changed here and a case added to the other.
void RunChains(const char* chip, const ChainCase (&cases)[17]) {
    for (const ChainCase& c : cases) {
        SCOPED_TRACE(std::string(chip) + ": " + std::to_string(c.Prepare) + " then " +
                     std::to_string(c.Click));
        // A new fixture for each case, so that Prepare really starts from no channel.
        ConfigFixture f(chip);
        if (c.Prepare >= 0) f.form2.AnalogueBox(c.Prepare).UserClick();
        f.form2.AnalogueBox(c.Click).UserClick();
        EXPECT_EQ(f.Channels(), c.Expected);
        // The rows must agree with the boxes in both directions: a channel outside the set leaves
        // its row without a name and unlocked.
        for (int channel = 0; channel < 8; ++channel) {
            PinRow& row = f.Row(channel + 1);
            bool used = c.Expected.count(channel) != 0;
            EXPECT_EQ(row.Text(), used ? "CAN" + std::to_string(channel) : "");
            EXPECT_EQ(f.Locked(channel + 1), used);
        }
    }
}

TEST(AnalogueInputs, ChainsOfThePic16F877) {
    RunChains("PIC16F877", kPic16F877);
}

// Without port E the PIC16F873 and PIC16F876 have channels 0 to 4 only.
const ChainCase kPic16F876[] = {
    {-1, 0, {0}},
    {-1, 1, {0, 1, 3}},
    {-1, 3, {0, 1, 3}},
    {-1, 2, {0, 1, 2, 3, 4}},
    {-1, 4, {0, 1, 2, 3, 4}},
    {2, 0, {}},
    {2, 1, {0}},
    {2, 3, {0}},
    {2, 2, {0, 1, 3}},
    {2, 4, {0, 1, 3}},
    {1, 1, {0}},
    {1, 3, {0}},
    {1, 0, {}},
    {0, 0, {}},
    {0, 1, {0, 1, 3}},
    {1, 2, {0, 1, 2, 3, 4}},
    {1, 4, {0, 1, 2, 3, 4}},
};

TEST(AnalogueInputs, ChainsOfThePic16F876UseOnlyItsChannels) {
    RunChains("PIC16F876", kPic16F876);
    RunChains("PIC16F873", kPic16F876);
}

TEST(AnalogueInputs, CheckingOneChannelReservesItsRowsAsInputs) {
    ConfigFixture f("PIC16F877");
    f.Tick();
    f.form2.CheckBox2.UserClick(); // CAN1
    EXPECT_EQ(f.Row(1).Caption->Caption, "RA0:");
    EXPECT_EQ(f.Row(4).Caption->Caption, "RA3:");
    // CAN1 brings channels 0 and 3 with it, hence rows 1, 2 and 4; row 3, for channel 2, stays
    // free.
    for (int row : {1, 2, 4}) {
        EXPECT_TRUE(f.Row(row).IsInput());
        EXPECT_FALSE(f.Row(row).Input->Enabled);
        EXPECT_FALSE(f.Row(row).Output->Enabled);
    }
    EXPECT_TRUE(f.Editable(3));
    EXPECT_FALSE(f.Row(3).IsInput());

    f.form2.CheckBox1.UserClick(); // CAN0 cleared: everything goes
    // The rows lose their names and locks but stay inputs; their direction is not put back.
    for (int row : {1, 2, 4}) {
        EXPECT_EQ(f.Row(row).Text(), "");
        EXPECT_TRUE(f.Editable(row));
        EXPECT_TRUE(f.Row(row).IsInput());
    }
}

TEST(AnalogueInputs, ChannelsOfOtherChipsAreIndependent) {
    ConfigFixture f("ATmega16");
    f.form2.CheckBox1.UserClick();
    f.form2.CheckBox4.UserClick();
    f.form2.CheckBox8.UserClick();
    // The second click clears channel 0 and leaves the other two checked, where a PIC chip would
    // change the whole set.
    f.form2.CheckBox1.UserClick();
    EXPECT_EQ(f.Channels(), (Set{3, 7}));
}

// The loaders check a channel exactly when its row holds its name.
void ReloadChannels(ConfigFixture& f) {
    // The returned list holds the channels the load had to add, so empty means that the stored
    // names already formed a set the converter can make.
    EXPECT_TRUE(f.form2.LoadAnalogueChannels().empty());
}

// Every stored set loads as the smallest set the converter can make that
// holds it, one of those the chained clicks leave, from any boxes before.
TEST(AnalogueInputs, AnyStoredSetLoadsAsTheNearestSetTheConverterMakes) {
    const struct {
        const char* Chip;
        std::vector<Set> Makeable;
    } chips[] = {
        {"PIC16F877", {{}, {0}, {0, 1, 3}, {0, 1, 2, 3, 4, 5}, {0, 1, 2, 3, 4, 5, 6, 7}}},
        {"PIC16F876", {{}, {0}, {0, 1, 3}, {0, 1, 2, 3, 4}}},
    };
    for (const auto& chip : chips) {
        ConfigFixture f(chip.Chip);
        f.Tick();
        int rows = static_cast<int>(chip.Makeable.back().size());
        // Bit n of the counter stands for channel n, which gives 256 sets for eight channels and
        // 32 for five. The value 5 names channels 0 and 2; on the PIC16F877 it loads as channels 0
        // to 5, four of them added.
        for (unsigned stored = 0; stored < (1u << rows); ++stored) {
            Set named;
            for (int channel = 0; channel < rows; ++channel) {
                bool in = (stored >> channel & 1) != 0;
                f.Row(channel + 1).Mnemonic->Text = in ? "CAN" + std::to_string(channel) : "";
                if (in) named.insert(channel);
            }
            std::vector<int> added = f.form2.LoadAnalogueChannels();
            Set loaded = f.Channels();
            Set smallest;
            for (const Set& makeable : chip.Makeable)
                if (std::includes(makeable.begin(), makeable.end(), named.begin(), named.end()) &&
                    (smallest.empty() || makeable.size() < smallest.size()))
                    smallest = makeable;
            // With no names the search ends on {0}, because an empty smallest is taken for "none
            // found yet" and replaced; the empty set is therefore expected apart.
            EXPECT_EQ(loaded, named.empty() ? Set{} : smallest) << chip.Chip << " " << stored;
            EXPECT_EQ(added.size(), loaded.size() - named.size());
            for (int channel : loaded)
                EXPECT_EQ(f.Row(channel + 1).Text(), "CAN" + std::to_string(channel));
        }
    }
}

TEST(AnalogueInputs, AConfirmedChoiceOnThePic16F876SurvivesAReload) {
    ConfigFixture f("PIC16F876");
    f.Tick();
    f.form2.CheckBox3.UserClick(); // CAN2
    f.Tick(2);
    // Reads the boxes back from the rows the click filled; had the click left a set that cannot be
    // made, channels would be added here.
    ReloadChannels(f);
    EXPECT_EQ(f.Channels(), (Set{0, 1, 2, 3, 4}));
}

TEST(AnalogueInputs, MovingToAChipWithoutPortEDropsItsChannelsOnly) {
    ConfigFixture f("PIC16F877");
    f.Tick();
    f.form2.CheckBox8.UserClick(); // all eight
    f.Chip("PIC16F876");
    f.Tick();
    EXPECT_EQ(f.Channels(), (Set{0, 1, 2, 3, 4}));
    // The rows must have followed the change of chip too: a name left over from channels 5 to 7
    // would show up in this load.
    ReloadChannels(f);
    EXPECT_EQ(f.Channels(), (Set{0, 1, 2, 3, 4}));
    EXPECT_EQ(f.Row(5).Text(), "CAN4");
    EXPECT_EQ(f.Row(5).Caption->Caption, "RA5:");
}

TEST(AnalogueInputs, FastCounterBoxesReserveTheirRows) {
    ConfigFixture f("ATmega16");
    f.form2.RadioButton1.SetChecked(true);
    f.Tick();
    f.form2.CheckBox9.UserClick();
    f.form2.CheckBox10.UserClick();
    EXPECT_EQ(f.Row(27).Text(), "CR1");
    EXPECT_EQ(f.Row(28).Text(), "CR2");
    EXPECT_TRUE(f.Row(27).IsInput());
    EXPECT_TRUE(f.Locked(28));
    // Clearing one box frees its row only; CR2 is still reserved for the flowchart check below.
    f.form2.CheckBox9.UserClick();
    EXPECT_EQ(f.Row(27).Text(), "");
    EXPECT_TRUE(f.Editable(27));

    // A flowchart disables the boxes but keeps their state and rows.
    f.form2.RadioButton2.SetChecked(true);
    f.Tick();
    EXPECT_FALSE(f.form2.CheckBox10.Enabled);
    EXPECT_TRUE(f.form2.CheckBox10.Checked());
    EXPECT_EQ(f.Row(28).Text(), "CR2");

    ConfigFixture pic("PIC16F877");
    pic.form2.RadioButton1.SetChecked(true);
    pic.Tick();
    // On the PIC chip the counter has a box of its own and takes row 9 instead of row 27.
    pic.form2.CheckBox19.UserClick();
    EXPECT_EQ(pic.Row(9).Text(), "CR1");
    EXPECT_TRUE(pic.Locked(9));
}

} // namespace
} // namespace quorvel
