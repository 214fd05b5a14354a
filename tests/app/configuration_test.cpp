// The configuration between the dialogs and the document lines.
#include <gtest/gtest.h>

#include <set>

#include "app_fixture.h"
#include "document/columns.h"
#include "document/configuration_lines.h"

namespace quorvel {
namespace {

std::vector<std::string> ConfigurationLines(const LineBuffer& doc) {
    std::vector<std::string> lines;
    for (std::size_t i = 0; i <= 47; ++i)
        lines.push_back(doc.Get(i));
    for (std::size_t i = 1000; i <= 1599; ++i)
        lines.push_back(doc.Get(i));
    return lines;
}

// Sets every field of the dialogs that the lines hold.
void FillDialogs(AppWindows& w, bool grafcet, const std::string& chip) {
    TForm2& f = w.Form2;
    f.ComboBox1.SetItemIndex(f.ComboBox1.IndexOf(chip));
    (grafcet ? f.RadioButton1 : f.RadioButton2).SetChecked(true);
    f.ComboBox2.SetItemIndex(14);
    f.Pins[3].Output->SetChecked(true);
    f.Pins[3].Mnemonic->Text = "LED";
    f.Pins[12].Input->SetChecked(true);
    f.Pins[12].Mnemonic->Text = "BP";
    f.Pins[32].Output->SetChecked(true);
    f.Pins[32].Mnemonic->Text = "MOTEUR";
    f.RA4.Input->SetChecked(true);
    f.RA4.Mnemonic->Text = "CAPT";
    f.CheckBox17.SetChecked(true);
    f.Edit39.Text = "maths.h";
    f.CheckBox11.SetChecked(true);
    f.Edit33.Text = "calcul";
    w.Form10.Memo1.Lines.Assign({"return 1;"});
    f.CheckBox16.SetChecked(true);
    f.Edit38.Text = "attente";
    // The blank line in the middle is deliberate: storing and loading must keep it in its place
    // and not close the gap.
    w.Form15.Memo3.Lines.Assign({"delay_ms(5);", "", "PORTB=0;"});
    f.CheckBox21.SetChecked(true);
    f.CheckBox23.SetChecked(true);
    // What follows is filled in for flowcharts alone, so the Grafcet cases leave the variables,
    // the page format and Form5 as Start left them.
    if (grafcet) return;
    f.Memo1.Lines.Assign({"i", "compteur"});
    f.Memo6.Lines.Assign({"temps"});
    f.RadioButton69.SetChecked(true);
    TForm5& p = w.Form5;
    (chip.starts_with("AT") ? p.ComboBox1 : p.ComboBox11).SetItemIndex(3);
    p.SpinEdit1.Value = 100;
    p.CheckBox1.SetChecked(true);
    p.CheckBox2.SetChecked(true);
    p.ComboBox2.SetItemIndex(2);
    p.CheckBox4.SetChecked(true);
    p.ComboBox9.SetItemIndex(4);
    p.CheckBox9.SetChecked(true);
    p.ComboBox8.SetItemIndex(1);
}

struct RoundTripCase {
    const char* family;
    const char* chip;
    bool grafcet;
};

// The first program stores what FillDialogs entered, and the second one loads those lines and
// stores them again. Comparing two stored documents finds a field that is written but not read
// back, which a look at the first document alone would miss.
TEST(Configuration, StoreLoadStoreGivesTheSameLines) {
    const RoundTripCase cases[] = {{"AVR", "ATmega16", true},
                                   {"AVR", "ATmega8535", false},
                                   {"PIC", "PIC16F877A", true},
                                   {"PIC", "PIC16F877", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chip);
        // Each case gets two separate programs. Loading into the first one would prove little,
        // because its dialogs already show the expected values.
        AppFixture first(c.family);
        TForm1& a = first.Start();
        a.ResetProjectDocument();
        FillDialogs(*first.windows, c.grafcet, c.chip);
        a.StoreProjectConfiguration();
        std::vector<std::string> stored = ConfigurationLines(a.ProjectDocument);
        EXPECT_EQ(stored[0], std::string(c.grafcet ? "G " : "O ") + c.chip);

        // A fresh program loads the lines into its dialogs and stores them again.
        AppFixture second(c.family);
        TForm1& b = second.Start();
        b.ProjectDocument.Assign(a.ProjectDocument.Lines());
        if (c.grafcet)
            b.LoadGrafcetConfiguration();
        else
            b.LoadFlowchartConfiguration();
        b.StoreProjectConfiguration();
        std::vector<std::string> again = ConfigurationLines(b.ProjectDocument);
        // The fixed-width fields come back padded and are stored as they
        // stand, padding included: row 32 and RA4, the variable slots.
        for (std::size_t i = 0; i < stored.size(); ++i) {
            // Index 32 is row 32 with RA4 behind it, and 33 to 38 are the variable slots. Their
            // text may gain padding on the way, so they are left out here and checked separately
            // below.
            if (i < 32 || i > 38) {
                EXPECT_EQ(again[i], stored[i]) << "line " << (i <= 47 ? i : i - 48 + 1000);
            }
        }
        // Row 32 carries two fields: "S MOTEUR" and one blank fill 9 characters, then RA4 starts
        // with its own letter and a name padded to six. With the 26 blanks at the end the line has
        // 8 + 1 + 8 + 26 = 43 characters.
        EXPECT_EQ(again[32], "S MOTEUR" + Blanks(1) + "E CAPT  " + Blanks(26));
        // The variables are compared by name through the parser, so a slot that differs in padding
        // alone still counts as equal.
        std::vector<FieldError> errors;
        LoadedConfiguration was = ParseConfigurationLines(a.ProjectDocument, errors);
        LoadedConfiguration is = ParseConfigurationLines(b.ProjectDocument, errors);
        for (std::size_t type = 0; type < kVariableTypes; ++type)
            for (std::size_t slot = 0; slot < kVariableSlots; ++slot)
                EXPECT_EQ(VariableName(is.VariableSlots[type][slot]),
                          VariableName(was.VariableSlots[type][slot]));
        EXPECT_TRUE(second.fake.dialogs.Messages.empty());
        TForm2& f = second.windows->Form2;
        EXPECT_EQ(f.Edit33.Text, "calcul");
        EXPECT_TRUE(f.CheckBox16.Checked());
        // Three lines went in, yet the memo comes back with 99: loading fills it to its full
        // number of lines, blank ones included.
        EXPECT_EQ(second.windows->Form15.Memo3.Lines.Count(), 99u);
        EXPECT_EQ(f.Pins[32].Mnemonic->Text, "MOTEUR");
        // CAPT has four letters and returns with two blanks, while MOTEUR fills its six places and
        // looks unchanged.
        EXPECT_EQ(f.RA4.Mnemonic->Text, "CAPT  ");
        if (!c.grafcet) {
            EXPECT_TRUE(second.windows->Form5.CheckBox4.Checked());
            EXPECT_EQ(second.windows->Form5.ComboBox9.ItemIndex(), 4);
            EXPECT_EQ(b.PageFormatFactor, 2);
            // The page format chosen by RadioButton69 gives a factor of 2 and a page of 10 by 80
            // cells. The size is expressed in cells so that the check does not depend on their
            // size in pixels.
            EXPECT_EQ(b.Image22.Width, 10 * b.FlowCellWidth);
            EXPECT_EQ(b.Image22.Height, 80 * b.FlowCellHeight);
            EXPECT_EQ(f.Memo1.Lines.Get(1), "compteur ");
        }
    }
}

TEST(Configuration, EmptyFlowchartLinesAsTheLayoutGivesThem) {
    AppFixture f;
    TForm1& form = f.Start();
    form.ResetProjectDocument();
    form.LoadFlowchartConfiguration(); // New does this on the emptied document
    TForm2& d = f.windows->Form2;
    // The header is empty after the reset, so the chip comes from the default of the installation,
    // here an AVR one.
    EXPECT_EQ(d.ComboBox1.Text, "AT90S8535");
    EXPECT_TRUE(d.Pins[5].Input->Checked());
    EXPECT_EQ(d.Memo3.Lines.Count(), 20u);
    EXPECT_TRUE(d.RadioButton69.Checked());
    EXPECT_EQ(form.PageFormatFactor, 2);
    d.RadioButton70.SetChecked(true);
    form.StoreProjectConfiguration();
    // The other page format is stored as a star behind 199 blanks, that is in column 200 counted
    // from 1. The 56 blanks after it bring the line to 256 characters.
    EXPECT_EQ(form.ProjectDocument.Get(45), Blanks(199) + "*" + Blanks(56));
}

TEST(Configuration, AListWithNothingSelectedIsStoredAsItsPrompt) {
    AppFixture f;
    TForm1& form = f.Start();
    form.ResetProjectDocument();
    TForm5& p = f.windows->Form5;
    p.CheckBox2.SetChecked(true);
    // An index of -1 means that nothing is selected. Written as it is, it would take two
    // characters and push the following columns along, so the line must hold a 0 instead.
    p.ComboBox2.SetItemIndex(-1);
    f.windows->Form2.ComboBox2.SetItemIndex(-1);
    form.StoreProjectConfiguration();
    // The star comes from CheckBox2, and the 0 behind it is the stored index of the empty
    // ComboBox2.
    EXPECT_EQ(FieldAt(form.ProjectDocument.Get(45), 20, 2), "*0");
    EXPECT_EQ(form.ProjectDocument.Get(46), "0");
}

// An empty header gives the installation's own default chip; a chip name
// the list does not hold keeps the previous choice and is named.
TEST(Configuration, AnEmptyHeaderGivesTheDefaultChipAnUnknownNameKeepsTheChoice) {
    const struct {
        const char* family;
        const char* header;
        const char* chip;
        const char* message;
    } cases[] = {
        {"PIC", "", "PIC16F877A", nullptr},
        {"PIC", "O AT90S2313", "PIC16F84A",
         "Microcontr\xf4leur inconnu \"AT90S2313\" : le choix \"PIC16F84A\" reste tel qu'il "
         "\xe9tait."},
        {"PIC", "G PIC16F999", "PIC16F84A",
         "Microcontr\xf4leur inconnu \"PIC16F999\" : le choix \"PIC16F84A\" reste tel qu'il "
         "\xe9tait."},
        {"AVR", "O ATmega99", "AT90S2313",
         "Microcontr\xf4leur inconnu \"ATmega99\" : le choix \"AT90S2313\" reste tel qu'il "
         "\xe9tait."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.header);
        AppFixture f(c.family);
        TForm1& form = f.Start();
        // Item 0 is the known previous choice: PIC16F84A in the PIC list and AT90S2313 in the AVR
        // list. These are the names the messages must quote when the header's chip is not found.
        f.windows->Form2.ComboBox1.SetItemIndex(0);
        form.ResetProjectDocument();
        form.ProjectDocument.Set(0, c.header);
        // Messages left from the start are dropped, so the count below covers the load alone.
        f.fake.dialogs.Messages.clear();
        form.LoadFlowchartConfiguration();
        EXPECT_EQ(f.windows->Form2.ComboBox1.Text, c.chip);
        if (c.message) {
            ASSERT_EQ(f.fake.dialogs.Messages.size(), 1u);
            EXPECT_EQ(f.fake.dialogs.Messages[0].Text, c.message);
        } else {
            EXPECT_TRUE(f.fake.dialogs.Messages.empty());
        }
    }
}

TEST(Configuration, UnreadableNumbersGetDefaultsAndOneMessage) {
    AppFixture f;
    TForm1& form = f.Start();
    form.ResetProjectDocument();
    form.ProjectDocument.Set(0, "O ATmega16");
    form.ProjectDocument.Set(46, "abc");
    // The line packs two values: the first digit is the index of ComboBox1 and the rest is the
    // number of SpinEdit1, so "2050" gives 2 and 50. It is readable and must survive the errors
    // around it.
    form.ProjectDocument.Set(47, "2050");
    form.ProjectDocument.Set(5, "S LAMPE");
    std::string flags = Blanks(251);
    flags[59] = '*'; // RS232 with a blank where its baud index should be
    form.ProjectDocument.Set(45, flags);
    form.LoadFlowchartConfiguration();
    ASSERT_EQ(f.fake.dialogs.Messages.size(), 1u);
    const std::string& text = f.fake.dialogs.Messages[0].Text;
    EXPECT_NE(text.find("ligne 47 colonne 1"), std::string::npos);
    EXPECT_NE(text.find("ligne 46 colonne 63"), std::string::npos);
    TForm2& d = f.windows->Form2;
    // "abc" cannot be read as an index, and 6 is the default that takes its place.
    EXPECT_EQ(d.ComboBox2.ItemIndex(), 6);
    EXPECT_EQ(d.ComboBox1.Text, "ATmega16"); // everything else is the file's
    EXPECT_EQ(d.Pins[5].Mnemonic->Text, "LAMPE");
    EXPECT_EQ(f.windows->Form5.ComboBox1.ItemIndex(), 2);
    EXPECT_EQ(f.windows->Form5.SpinEdit1.Value, 50);
    EXPECT_TRUE(f.windows->Form5.CheckBox4.Checked());
    // The star for RS232 was readable, so the box stays checked and just the missing baud index
    // falls back to 0.
    EXPECT_EQ(f.windows->Form5.ComboBox9.ItemIndex(), 0);
}

TEST(Configuration, ProjectMenuReloadsAndLocksThePageFormat) {
    AppFixture f;
    TForm1& form = f.Start();
    f.PutProject("/w/a.gro", "O ATmega16");
    // The file dialog's answer is queued first, because Ouvrir1Click asks for it at once.
    f.fake.dialogs.FileChoices.push_back("/w/a.gro");
    form.Ouvrir1Click();
    // A change made in the dialog but not stored in the document. The reload at the next opening
    // has to throw it away.
    f.windows->Form2.Pins[7].Mnemonic->Text = "CHANGED";
    f.fake.host.AnswerModal("TForm2", [](Form& dialog) {
        auto& d = static_cast<TForm2&>(dialog);
        EXPECT_EQ(d.Pins[7].Mnemonic->Text, ""); // reloaded from the document
        EXPECT_FALSE(d.RadioButton69.Enabled || d.RadioButton70.Enabled);
        d.Pins[7].Mnemonic->Text = "LAMPE";
        d.BitBtn1.UserClick();
        return 0;
    });
    form.ConfigurationES2Click();
    // Closing with OK does no more than leave a request, so the document is not updated until the
    // timer tick that follows.
    EXPECT_EQ(f.windows->Form2.ModeRequest, 12);
    form.Timer1Timer(); // the main timer carries the confirmed dialog out
    EXPECT_EQ(form.ProjectDocument.Get(7), "E LAMPE"); // the file's row 7 is an input
}

} // namespace
} // namespace quorvel

namespace quorvel {
namespace {

TEST(Configuration, LoadingRebuildsThePickListsOfTheDialogs) {
    AppFixture f;
    TForm1& form = f.Start();
    form.ResetProjectDocument();
    LineBuffer& doc = form.ProjectDocument;
    doc.Set(0, "G ATmega16");
    // Rows 1 and 27 are inputs by their letter, but CAN0 and CR1 are special names. They check
    // their own boxes and go to their own lists, which is why InputCount is 1 with BP alone.
    doc.Set(1, "E CAN0");
    doc.Set(2, "S LED");
    doc.Set(3, "E BP");
    doc.Set(27, "E CR1");
    doc.Set(1000, "calcul");
    doc.Set(60, "Etape*   " + std::string(10, ' ') + "4  ");
    form.LoadGrafcetConfiguration();
    // Steps are drawn in the cells and are not part of the configuration, so their lists are built
    // by these calls of their own.
    form.ListSteps();
    form.ListStepTimers();
    AppWindows& w = *f.windows;
    EXPECT_TRUE(w.Form2.CheckBox1.Checked());
    EXPECT_TRUE(w.Form2.CheckBox9.Checked());
    ASSERT_FALSE(w.Form3.ComboBox1.Items().empty());
    EXPECT_EQ(w.Form3.ComboBox1.Items()[0], "LED");
    EXPECT_EQ(form.OutputCount, 1);
    // An input is offered twice, as it is and with an underscore in front; outputs go into their
    // list under the plain name.
    EXPECT_EQ(w.Form4.ComboBox1.Items(), (std::vector<std::string>{"BP", "_BP"}));
    EXPECT_EQ(form.InputCount, 1);
    EXPECT_EQ(w.Form4.ComboBox9.Items(), std::vector<std::string>{"CAN0"});
    EXPECT_EQ(w.Form4.ComboBox7.Items(), std::vector<std::string>{"CR1"});
    EXPECT_EQ(w.Form4.ComboBox11.Items(), std::vector<std::string>{"calcul"});
    EXPECT_EQ(w.Form4.ComboBox6.Items(), (std::vector<std::string>{"X4 ", "_X4 "}));
    EXPECT_EQ(form.StepCount, 1);
}

// The one message shown so far; empty when there is none or more than one.
std::string OnlyMessage(AppFixture& f) {
    // Two messages give an empty string as well, so comparing the result with the expected text
    // also fails when the same message is shown twice.
    const auto& messages = f.fake.dialogs.Messages;
    return messages.size() == 1 ? messages[0].Text : std::string();
}

std::set<int> CheckedChannels(TForm2& f) {
    std::set<int> channels;
    for (int channel = 0; channel < 8; ++channel)
        if (f.AnalogueBox(channel).Checked()) channels.insert(channel);
    return channels;
}

// Stored channels that the converter cannot read alone are widened once, at
// the opening, with a message; every later load gives the same boxes, and
// the channels reach the document and COMPILER.
TEST(Configuration, AChannelSetTheConverterCannotMakeIsWidenedOnceAndKept) {
    for (const char* header : {"O PIC16F877", "G PIC16F877"}) {
        SCOPED_TRACE(header);
        AppFixture f("PIC");
        TForm1& form = f.Start();
        // The row of a channel is its number plus one: CAN2 is on row 3 and CAN6 on row 7. Row 9
        // lies behind the last channel and must come through untouched.
        f.OpenProject(header, {{3, "E CAN2"}, {7, "E CAN6"}, {9, "S LED"}});
        EXPECT_EQ(OnlyMessage(f),
                  "Le convertisseur du PIC16F877 ne peut pas lire CAN2, CAN6 sans CAN0, CAN1, "
                  "CAN3, CAN4, CAN5, CAN7 : ces entr\xe9"
                  "es analogiques sont ajout\xe9"
                  "es.");
        TForm2& d = f.windows->Form2;
        const std::set<int> all{0, 1, 2, 3, 4, 5, 6, 7};
        for (int load = 0; load < 3; ++load) {
            // The boxes are read before the reload, so the first pass checks the opening itself
            // and the next two check the loads that follow it.
            EXPECT_EQ(CheckedChannels(d), all) << "load " << load;
            if (header[0] == 'G')
                form.LoadGrafcetConfiguration();
            else
                form.LoadFlowchartConfiguration();
            // The main timer gets time to run between two loads, so a message that it would raise
            // is counted too.
            f.fake.host.Advance(200);
        }
        EXPECT_EQ(f.fake.dialogs.Messages.size(), 1u);
        form.StoreProjectConfiguration();
        // All eight rows now hold their channel, from "E CAN0" on row 1 to "E CAN7" on row 8,
        // including those the file did not name.
        for (std::size_t row = 1; row <= 8; ++row)
            EXPECT_EQ(form.ProjectDocument.Get(row), "E CAN" + std::to_string(row - 1));
        EXPECT_EQ(form.ProjectDocument.Get(9), "S LED");
    }
}

// A load sets the channels the rows name, whatever the boxes showed before,
// and a cleared channel's row keeps the name the file gives it.
TEST(Configuration, LoadingTheChannelsDoesNotDependOnTheBoxesBefore) {
    AppFixture f("PIC");
    TForm1& form = f.Start();
    f.OpenProject("O PIC16F877", {{1, "E CAN0"}, {2, "E CAN1"}, {4, "E CAN3"}});
    TForm2& d = f.windows->Form2;
    EXPECT_EQ(CheckedChannels(d), (std::set<int>{0, 1, 3}));
    f.OpenProject("O PIC16F877", {{1, "S LED"}, {3, "E CAN2"}, {4, "S MOT"}});
    // CAN2 alone is widened to channels 0 to 5. Rows 1 and 4 belong to channels 0 and 3, so their
    // boxes are checked although the file makes those rows outputs.
    EXPECT_EQ(CheckedChannels(d), (std::set<int>{0, 1, 2, 3, 4, 5}));
    // The same two outputs without any channel: nothing of the widened set may remain from the
    // project before.
    f.OpenProject("O PIC16F877", {{1, "S LED"}, {4, "S MOT"}});
    EXPECT_TRUE(CheckedChannels(d).empty());
    EXPECT_EQ(d.Pins[1].Mnemonic->Text, "LED");
    EXPECT_EQ(d.Pins[4].Mnemonic->Text, "MOT");
    // Channel 3 held this row a moment ago, so its name field has to be usable again.
    EXPECT_TRUE(d.Pins[4].Mnemonic->Enabled);
    form.LoadFlowchartConfiguration();
    EXPECT_TRUE(CheckedChannels(d).empty());
}

// A value that its box cannot hold gives the box's nearest value and a
// message that names the line; the opened document then holds what is used.
TEST(Configuration, AValueOutOfItsBoxsRangeIsNamedAndGivesTheNearestValue) {
    AppFixture f;
    TForm1& form = f.Start();
    std::string flags = Blanks(251);
    InsertAtColumn(flags, 140, "*");
    InsertAtColumn(flags, 141, "2");
    InsertAtColumn(flags, 142, "9"); // characters per line: 6 items only
    // "3999" is index 3 followed by 999, and just the second part is out of range: with 255 as the
    // limit the line becomes "3255". In the same way 40 becomes 16 and the 9 in column 142 becomes
    // 6.
    f.OpenProject("O ATmega16", {{47, "3999"}, {46, "40"}, {45, flags}});
    EXPECT_EQ(OnlyMessage(f),
              "Le projet contient des valeurs que leurs cases n'acceptent pas (ligne 48 colonne 1 "
              ": 3999 devient 3255, ligne 47 colonne 1 : 40 devient 16, ligne 46 colonne 142 : 9 "
              "devient 6). Les valeurs valides les plus proches sont utilis\xe9"
              "es.");
    TForm5& p = f.windows->Form5;
    EXPECT_EQ(p.ComboBox1.ItemIndex(), 3);
    EXPECT_EQ(p.SpinEdit1.Value, 255);
    EXPECT_EQ(p.ComboBox7.ItemIndex(), 6);
    EXPECT_EQ(f.windows->Form2.ComboBox2.ItemIndex(), 16);
    EXPECT_EQ(form.ProjectDocument.Get(47), "3255");
    EXPECT_EQ(form.ProjectDocument.Get(46), "16");
    form.LoadFlowchartConfiguration();
    // The corrected values were written to the document at the opening, so loading it again finds
    // nothing to report.
    EXPECT_EQ(f.fake.dialogs.Messages.size(), 1u);
}

} // namespace
} // namespace quorvel
