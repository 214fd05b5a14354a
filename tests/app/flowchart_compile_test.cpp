// The Compiler command on a flowchart project: the C and algorithm tabs,
// the file of settings line 0, and the faulty page of a walk that fails.
#include <gtest/gtest.h>

#include "app_fixture.h"
#include "codegen/form22.h"
#include "document/columns.h"
#include "document/configuration_lines.h"
#include "editor/cell_texts.h"
#include "editor/flowchart_cells.h"

namespace quorvel {
namespace {

using Lines = std::vector<std::pair<std::size_t, std::string>>;

// The literal is split because a hex escape takes in all hex digits that follow: unsplit, the b of
// "but" would be read as part of the escape.
const std::string kBegin = "D\xe9"
                           "but_orga";

// LED on PB0; the main page and the RX RS232 page each set it once.
Lines DrawnFlowchart() {
    Lines lines;
    // Row r is stored at index r - 1, with eight rows to a port. Index 8 is therefore row 9, PB0,
    // and indices 24 and 25 are PD0 and PD1, the serial pins.
    for (std::size_t row = 1; row <= 32; ++row)
        lines.push_back({row, "E "});
    lines[8].second = "S LED";
    lines[24].second = "E RX";
    lines[25].second = "S TX";
    std::string flags = PaddedTo("", 251);
    InsertAtColumn(flags, PeripheralFields()[3].FlagColumn, "*");
    InsertAtColumn(flags, PeripheralFields()[3].IndexColumns[0], "4"); // 9600 baud
    InsertAtColumn(flags, kPageFormatColumn, "*");
    lines.push_back({PeripheralFlagsLine, flags});
    lines.push_back({ClockLine, "6"});
    // Each page gets a complete path in column 0: the begin symbol in row 0, the action in row 1
    // and the end in row 2.
    for (int page : {0, 4}) {
        lines.push_back({CellLineIndex(page, 1, 0, 0), kBegin});
        lines.push_back({CellLineIndex(page, 1, 0, 1), ActionText({"LED=1", "", "", ""})});
        lines.push_back({CellLineIndex(page, 1, 0, 2), "Fin_org"});
    }
    return lines;
}

struct FlowchartCompileTest : ::testing::Test {
    void Compile(const Lines& lines) {
        f.OpenProject("O ATmega16", lines);
        ASSERT_EQ(form.ProjectKind, 2);
        f.fake.files.Files["/q/projet.c"] = "last good file\r\n";
        f.fake.host.AnswerModal("TForm22", [](Form& dialog) {
            static_cast<TForm22&>(dialog).BitBtn1.UserClick();
            return 1;
        });
        f.fake.dialogs.Messages.clear();
        form.SpeedButton6.UserClick();
    }
    // A walk error: the message, the marker on the cell of the page shown,
    // nothing written and nothing to print or transfer.
    void ExpectStoppedOn(FlowCell cell, TabRole role, const std::string& marker) {
        EXPECT_EQ(Messages(), std::vector<std::string>{"Erreur Compilation"});
        EXPECT_EQ(f.File("/q/projet.c"), "last good file\r\n");
        EXPECT_EQ(form.CodeText.Count(), 0u);
        EXPECT_EQ(form.TraceCodeText.Count(), 0u);
        EXPECT_EQ(form.AlgorithmText.Count(), 0u);
        EXPECT_EQ(form.SelectedPageTab().Role, role);
        const int w = form.FlowCellWidth, h = form.FlowCellHeight;
        EXPECT_EQ(form.Image22.Canvas.Pixel(cell.Col * w + w / 2, cell.Row * h + h / 2),
                  form.Image29.Canvas.Pixel(49, 37))
            << "the marker stands on " << marker;
        EXPECT_FALSE(form.ImprimerSchmatisation1.Enabled);
        form.Timer1Timer();
        EXPECT_FALSE(form.BitBtn1.Enabled) << "nothing to transfer";
    }
    std::vector<std::string> Messages() const {
        std::vector<std::string> texts;
        for (const ShownMessage& m : f.fake.dialogs.Messages)
            texts.push_back(m.Text);
        return texts;
    }
    AppFixture f;
    TForm1& form = f.Start();
};

TEST_F(FlowchartCompileTest, ADrawnFlowchartIsWrittenAndShownInBothTabs) {
    Compile(DrawnFlowchart());
    EXPECT_TRUE(Messages().empty());
    ASSERT_GT(form.CodeText.Count(), 10u);
    EXPECT_EQ(form.CodeText.Get(0), "#include <mega16.h>");
    // The file on disk matches the trace text, which is kept apart from the code text shown in the
    // tab.
    EXPECT_EQ(f.File("/q/projet.c"), form.TraceCodeText.ToText());
    EXPECT_EQ(form.SelectedPageTab().Role, TabRole::CText);
    EXPECT_EQ(form.AlgorithmText.Get(0), "Algorithme : /w/p.gro");
    EXPECT_TRUE(form.ImprimerSchmatisation1.Enabled);
    // The main timer is what switches the transfer button, so it is run by hand before the button
    // is checked.
    form.Timer1Timer();
    EXPECT_TRUE(form.BitBtn1.Enabled);
}

TEST_F(FlowchartCompileTest, AnOpenPathShowsItsCellAndWritesNothing) {
    struct Case {
        int page;
        TabRole role;
    };
    for (const Case& k : {Case{0, TabRole::MainPage}, Case{4, TabRole::InterruptPage}}) {
        Lines lines = DrawnFlowchart();
        lines.push_back({CellLineIndex(k.page, 1, 0, 2), ""}); // the path ends in nothing
        Compile(lines);
        SCOPED_TRACE(k.page);
        ExpectStoppedOn({0, 2}, k.role, "the empty cell");
        EXPECT_EQ(form.CurrentFlowPage, k.page);
    }
}

// A conditional whose then-branch runs into the end symbol: the file would
// end with its braces open.
TEST_F(FlowchartCompileTest, AStructureOpenAtTheEndShowsItsSymbolAndWritesNothing) {
    Lines lines = DrawnFlowchart();
    const std::pair<FlowCell, std::string> cells[] = {
        {{0, 1}, IfText("A", "((LED==1))")},         {{1, 1}, "Bas"},
        {{0, 2}, ActionText({"LED=1", "", "", ""})}, {{0, 3}, "Fin_org"},
        {{1, 2}, ActionText({"LED=0", "", "", ""})}, {{1, 3}, "Fin if2"}};
    for (const auto& [cell, text] : cells)
        lines.push_back({CellLineIndex(0, 1, cell.Col, cell.Row), text});
    Compile(lines);
    ExpectStoppedOn({0, 1}, TabRole::MainPage, "the conditional");
}

// A file may hold a peripheral on a port its chip lacks, which the
// peripherals dialog refuses: COMPILER refuses it too and builds nothing.
TEST_F(FlowchartCompileTest, APeripheralOnAPortTheChipLacksIsRefused) {
    Lines lines = DrawnFlowchart();
    std::string flags = PaddedTo("", 251);
    InsertAtColumn(flags, PeripheralFields()[7].FlagColumn, "*");
    InsertAtColumn(flags, PeripheralFields()[7].IndexColumns[0], "1"); // PORTA
    InsertAtColumn(flags, PeripheralFields()[7].IndexColumns[1], "3");
    InsertAtColumn(flags, kPageFormatColumn, "*");
    lines.push_back({PeripheralFlagsLine, flags});
    f.OpenProject("O AT90S2313", lines);
    f.fake.files.Files["/q/projet.c"] = "last good file\r\n";
    f.fake.dialogs.Messages.clear();
    form.SpeedButton6.UserClick();
    EXPECT_EQ(Messages(), std::vector<std::string>{"Le PORTA n'existe pas sur l'AT90S2313 (LCD)\n"
                                                   "Rien n'est compil\xe9."});
    EXPECT_EQ(f.File("/q/projet.c"), "last good file\r\n");
    EXPECT_EQ(form.CodeText.Count(), 0u);
}

// A flowchart file whose chip holds one peripheral on a port, with the
// refusal COMPILER shows for it, or none when the file is written.
struct PeripheralCase {
    const char* Chip;
    std::size_t Option; // in the stored order: 4 I2C, 7 LCD, 9 keypad
    std::vector<const char*> Indexes;
    std::string Refusal;
};

void ExpectCompiled(const PeripheralCase& c) {
    SCOPED_TRACE(c.Chip + (" " + c.Refusal));
    const bool avr = std::string(c.Chip).starts_with("AT");
    AppFixture f(avr ? "AVR" : "PIC");
    TForm1& form = f.Start();
    Lines lines = DrawnFlowchart();
    std::string flags = PaddedTo("", 251);
    const PeripheralField& field = PeripheralFields()[c.Option];
    InsertAtColumn(flags, field.FlagColumn, "*");
    for (std::size_t k = 0; k < c.Indexes.size(); ++k)
        InsertAtColumn(flags, field.IndexColumns[k], c.Indexes[k]);
    InsertAtColumn(flags, kPageFormatColumn, "*");
    lines.push_back({PeripheralFlagsLine, flags});
    f.OpenProject(std::string("O ") + c.Chip, lines);
    const std::string cFile = avr ? "/q/projet.c" : std::string(kFolder) + "pic.c";
    f.fake.files.Files[cFile] = "last good file\r\n";
    f.fake.host.AnswerModal("TForm22", [](Form& dialog) {
        static_cast<TForm22&>(dialog).BitBtn1.UserClick();
        return 1;
    });
    f.fake.dialogs.Messages.clear();
    form.SpeedButton6.UserClick();
    std::vector<std::string> shown;
    for (const ShownMessage& m : f.fake.dialogs.Messages)
        shown.push_back(m.Text);
    if (c.Refusal.empty()) {
        EXPECT_EQ(shown, std::vector<std::string>{});
        EXPECT_NE(f.File(cFile), "last good file\r\n");
    } else {
        EXPECT_EQ(shown, std::vector<std::string>{c.Refusal + "\nRien n'est compil\xe9."});
        EXPECT_EQ(f.File(cFile), "last good file\r\n");
        EXPECT_EQ(form.CodeText.Count(), 0u);
    }
}

// A file may hold a peripheral on pins its chip lacks, on a port the chip
// has only in part: COMPILER refuses it, naming the pins, and builds
// nothing; on a port the chip has whole the file is written.
TEST(FlowchartCompile, APeripheralOnPinsTheChipLacksIsRefused) {
    const PeripheralCase cases[] = {
        {"AT90S2313", 9, {"4"}, "La broche PD7 n'existe pas sur l'AT90S2313 (Clavier)"},
        {"AT90S2313", 7, {"4", "3"}, "La broche PD7 n'existe pas sur l'AT90S2313 (LCD)"},
        {"AT90S2313", 4, {"4", "7", "8"}, "La broche PD7 n'existe pas sur l'AT90S2313 (I2C)"},
        {"PIC16F876",
         7,
         {"1", "3"},
         "Les broches RE0, RE1, RE2 n'existent pas sur le PIC16F876 (LCD)"},
        {"PIC16F84A",
         9,
         {"1"},
         "Les broches RA5, RE0, RE1, RE2 n'existent pas sur le PIC16F84A (Clavier)"},
        {"AT90S2313", 9, {"2"}, ""},
        {"PIC16F876", 9, {"2"}, ""},
    };
    for (const PeripheralCase& c : cases)
        ExpectCompiled(c);
}

// The LCD and keypad routines use bits 4 to 7 of PORTA, RA4 to RA7, where
// the 40-pin PIC chips hold RA5 and RE0 to RE2 for them: COMPILER refuses
// a file with either on port A of those chips and names the ports to
// choose; on another port, or on port A of the PIC16F628, it is written.
TEST(FlowchartCompile, AnLcdOrKeypadOnPortAOfThe40PinPicChipsIsRefused) {
    const std::string pins = "Les broches RA5, RE0, RE1, RE2 ne sont pas les bits 4 \xe0 7 du "
                             "PORTA sur le ";
    const std::string choose = " : choisissez le PORTB, le PORTC ou le PORTD";
    const PeripheralCase cases[] = {
        {"PIC16F877", 7, {"1", "3"}, pins + "PIC16F877 (LCD)" + choose},
        {"PIC16F877A", 9, {"1"}, pins + "PIC16F877A (Clavier)" + choose},
        {"PIC16F871", 7, {"1", "3"}, pins + "PIC16F871 (LCD)" + choose},
        {"PIC16F874", 9, {"1"}, pins + "PIC16F874 (Clavier)" + choose},
        {"PIC16F877", 7, {"2", "3"}, ""},
        {"PIC16F877", 9, {"4"}, ""},
        {"PIC16F628", 9, {"1"}, ""},
    };
    for (const PeripheralCase& c : cases)
        ExpectCompiled(c);
}

TEST_F(FlowchartCompileTest, ARateTheChipCannotMakeIsRefusedWithItsReason) {
    Lines lines = DrawnFlowchart();
    // This entry and the new flags line follow those of the drawn flowchart and replace them. At 1
    // MHz the chip reaches 62500 baud with 16 clocks a bit, and 125000 with 8, about 8.5 % above
    // 115200.
    lines.push_back({ClockLine, "0"}); // 1 MHz
    std::string flags = PaddedTo("", 251);
    InsertAtColumn(flags, PeripheralFields()[3].FlagColumn, "*");
    InsertAtColumn(flags, PeripheralFields()[3].IndexColumns[0], "9"); // 115200 cannot
    InsertAtColumn(flags, kPageFormatColumn, "*");
    lines.push_back({PeripheralFlagsLine, flags});
    Compile(lines);
    ASSERT_EQ(Messages().size(), 1u);
    // The refusal must name both the rate and the clock, because changing either one can solve it.
    EXPECT_NE(Messages()[0].find("115200"), std::string::npos);
    EXPECT_NE(Messages()[0].find("1.0000 MHz"), std::string::npos);
    EXPECT_EQ(f.File("/q/projet.c"), "last good file\r\n");
    EXPECT_EQ(form.CodeText.Count(), 0u);
}

TEST_F(FlowchartCompileTest, ARateMadeFarOffIsWrittenAndTold) {
    Lines lines = DrawnFlowchart();
    std::string flags = PaddedTo("", 251);
    InsertAtColumn(flags, PeripheralFields()[3].FlagColumn, "*");
    InsertAtColumn(flags, PeripheralFields()[3].IndexColumns[0], "8"); // 56000 at 4 MHz
    InsertAtColumn(flags, kPageFormatColumn, "*");
    lines.push_back({PeripheralFlagsLine, flags});
    Compile(lines);
    EXPECT_EQ(f.File("/q/projet.c"), form.TraceCodeText.ToText());
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_NE(Messages()[0].find("56000 bauds donne 62500 bauds"), std::string::npos);
    EXPECT_NE(Messages()[0].find("(+11.6 %)"), std::string::npos);
}

} // namespace
} // namespace quorvel
