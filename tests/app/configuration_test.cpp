// The configuration between the dialogs and the document lines.
#include <gtest/gtest.h>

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
    w.Form15.Memo3.Lines.Assign({"delay_ms(5);", "", "PORTB=0;"});
    f.CheckBox21.SetChecked(true);
    f.CheckBox23.SetChecked(true);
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

TEST(Configuration, StoreLoadStoreGivesTheSameLines) {
    const RoundTripCase cases[] = {{"AVR", "ATmega16", true},
                                   {"AVR", "ATmega8535", false},
                                   {"PIC", "PIC16F877A", true},
                                   {"PIC", "PIC16F877", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chip);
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
        for (std::size_t i = 0; i < stored.size(); ++i)
            if (i < 32 || i > 38)
                EXPECT_EQ(again[i], stored[i]) << "line " << (i <= 47 ? i : i - 48 + 1000);
        EXPECT_EQ(again[32], "S MOTEUR" + Blanks(1) + "E CAPT  " + Blanks(26));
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
        EXPECT_EQ(second.windows->Form15.Memo3.Lines.Count(), 99u);
        EXPECT_EQ(f.Pins[32].Mnemonic->Text, "MOTEUR");
        EXPECT_EQ(f.RA4.Mnemonic->Text, "CAPT  ");
        if (!c.grafcet) {
            EXPECT_TRUE(second.windows->Form5.CheckBox4.Checked());
            EXPECT_EQ(second.windows->Form5.ComboBox9.ItemIndex(), 4);
            EXPECT_EQ(b.PageFormatFactor, 2);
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
    EXPECT_EQ(d.ComboBox1.Text, "AT90S8535");
    EXPECT_TRUE(d.Pins[5].Input->Checked());
    EXPECT_EQ(d.Memo3.Lines.Count(), 20u);
    EXPECT_TRUE(d.RadioButton69.Checked());
    EXPECT_EQ(form.PageFormatFactor, 2);
    d.RadioButton70.SetChecked(true);
    form.StoreProjectConfiguration();
    EXPECT_EQ(form.ProjectDocument.Get(45), Blanks(199) + "*" + Blanks(56));
}

TEST(Configuration, AListWithNothingSelectedIsStoredAsItsPrompt) {
    AppFixture f;
    TForm1& form = f.Start();
    form.ResetProjectDocument();
    TForm5& p = f.windows->Form5;
    p.CheckBox2.SetChecked(true);
    p.ComboBox2.SetItemIndex(-1);
    f.windows->Form2.ComboBox2.SetItemIndex(-1);
    form.StoreProjectConfiguration();
    EXPECT_EQ(FieldAt(form.ProjectDocument.Get(45), 20, 2), "*0");
    EXPECT_EQ(form.ProjectDocument.Get(46), "0");
}

TEST(Configuration, APicInstallationFallsBackToItsOwnDefaultChip) {
    for (const char* header : {"", "O AT90S2313"}) {
        AppFixture f("PIC");
        TForm1& form = f.Start();
        f.windows->Form2.ComboBox1.SetItemIndex(0);
        form.ResetProjectDocument();
        form.ProjectDocument.Set(0, header);
        form.LoadFlowchartConfiguration();
        EXPECT_EQ(f.windows->Form2.ComboBox1.Text, "PIC16F877A") << header;
    }
}

TEST(Configuration, UnreadableNumbersGetDefaultsAndOneMessage) {
    AppFixture f;
    TForm1& form = f.Start();
    form.ResetProjectDocument();
    form.ProjectDocument.Set(0, "O ATmega16");
    form.ProjectDocument.Set(46, "abc");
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
    EXPECT_EQ(d.ComboBox2.ItemIndex(), 6);
    EXPECT_EQ(d.ComboBox1.Text, "ATmega16"); // everything else is the file's
    EXPECT_EQ(d.Pins[5].Mnemonic->Text, "LAMPE");
    EXPECT_EQ(f.windows->Form5.ComboBox1.ItemIndex(), 2);
    EXPECT_EQ(f.windows->Form5.SpinEdit1.Value, 50);
    EXPECT_TRUE(f.windows->Form5.CheckBox4.Checked());
    EXPECT_EQ(f.windows->Form5.ComboBox9.ItemIndex(), 0);
}

TEST(Configuration, ProjectMenuReloadsAndLocksThePageFormat) {
    AppFixture f;
    TForm1& form = f.Start();
    f.PutProject("/w/a.gro", "O ATmega16");
    f.fake.dialogs.FileChoices.push_back("/w/a.gro");
    form.Ouvrir1Click();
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
    doc.Set(1, "E CAN0");
    doc.Set(2, "S LED");
    doc.Set(3, "E BP");
    doc.Set(27, "E CR1");
    doc.Set(1000, "calcul");
    doc.Set(60, "Etape*   " + std::string(10, ' ') + "4  ");
    form.LoadGrafcetConfiguration();
    form.ListSteps();
    form.ListStepTimers();
    AppWindows& w = *f.windows;
    EXPECT_TRUE(w.Form2.CheckBox1.Checked());
    EXPECT_TRUE(w.Form2.CheckBox9.Checked());
    ASSERT_FALSE(w.Form3.ComboBox1.Items().empty());
    EXPECT_EQ(w.Form3.ComboBox1.Items()[0], "LED");
    EXPECT_EQ(form.OutputCount, 1);
    EXPECT_EQ(w.Form4.ComboBox1.Items(), (std::vector<std::string>{"BP", "_BP"}));
    EXPECT_EQ(form.InputCount, 1);
    EXPECT_EQ(w.Form4.ComboBox9.Items(), std::vector<std::string>{"CAN0"});
    EXPECT_EQ(w.Form4.ComboBox7.Items(), std::vector<std::string>{"CR1"});
    EXPECT_EQ(w.Form4.ComboBox11.Items(), std::vector<std::string>{"calcul"});
    EXPECT_EQ(w.Form4.ComboBox6.Items(), (std::vector<std::string>{"X4 ", "_X4 "}));
    EXPECT_EQ(form.StepCount, 1);
}

} // namespace
} // namespace quorvel
