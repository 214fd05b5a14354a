/*
 * Generates whole PIC programs from a setup and looks for expected lines in the three texts that
 * come out: the code, the trace and the algorithm. A stub stands in for the page translator, so
 * the tests see which pages are asked for, in what order and with what tab, without drawing a
 * flowchart. A test changes the setup or the document first, then calls Generate, then reads the
 * texts. Other tests call the baud rate and setup checks directly, which need no generated
 * program.
 */
#include "codegen/pic_flowchart_program.h"

#include <gtest/gtest.h>

#include "codegen/avr_flowchart_tables.h"
#include "document/project_document.h"
#include "line_search.h"

namespace quorvel {
namespace {

// The setup, document, routines and library persist between calls of Generate within one test, so
// a test can change one field and generate again. The generated texts and the page list start
// afresh on each call.
class PicFlowchartProgramTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetProjectDocument(doc);
        texts.Apply(Language::French);
        setup.Chip = "PIC16F877";
        // The pins are read from the document just reset, before a test writes its own lines into
        // it.
        setup.Pins = ReadPicPins(doc);
    }
    // A page translator that writes one marker line per page and the brace.
    bool Generate(int failingBase = -1) {
        out = PicTexts{};
        out.CodeAlsoToTrace = true;
        pages.clear();
        PicFlowchartInput input{doc, texts, setup, routines, library, false};
        // The parameter texts hides the fixture's language table of the same name; inside the
        // lambda it is the generated program's texts.
        auto translate = [&](int base, int tab, PicTexts& texts) {
            // The page is recorded before it can fail, so a refused page still counts in the list.
            pages.push_back({base, tab});
            // Page bases are not negative, so the default of -1 makes no page fail.
            if (base == failingBase) return false;
            texts.C("    page" + std::to_string(base) + "();");
            // The page translator writes the brace that closes its block, while the program writes
            // the one that opens it. The brace count in the receive page test depends on this
            // split.
            texts.C("}");
            return true;
        };
        return AppendPicFlowchartProgram(input, translate, out);
    }
    LineBuffer doc;
    LanguageTable texts;
    PicFlowchartSetup setup;
    std::vector<UserRoutine> routines;
    std::optional<std::string> library;
    PicTexts out;
    std::vector<std::pair<int, int>> pages;
};

TEST_F(PicFlowchartProgramTest, WithoutPeripheralsThereIsNoInterruptRoutineNorEnable) {
    ASSERT_TRUE(Generate());
    EXPECT_FALSE(Has(out.Code, "interrupt int_server(void)"));
    EXPECT_FALSE(Has(out.Trace, "interrupt int_server(void)"));
    EXPECT_FALSE(Has(out.Code, " GIE = 1;"));
    EXPECT_EQ(pages, (std::vector<std::pair<int, int>>{{0, 0}}));
    // main() ends with the translated main page.
    std::size_t main = IndexOf(out.Code, "void main(void)");
    // The count may run past the end, as Slice cuts it to the lines there are. Taking the rest of
    // the text shows that nothing follows the brace of main().
    EXPECT_EQ(Slice(out.Code, main, out.Code.size()),
              (Lines{"void main(void)", "{", "    init();", "", "    page0();", "}"}));
    // Without the debug link the saved file and the shown code must be the same, line for line.
    EXPECT_EQ(out.Code, out.Trace);
    EXPECT_EQ(out.Algorithm.back(), "");
    EXPECT_EQ(out.Algorithm[out.Algorithm.size() - 2], "   FIN");
}

TEST_F(PicFlowchartProgramTest, TheDebugLinkAloneFramesTheRoutineInTheSavedFileOnly) {
    setup.DebugLink = true;
    ASSERT_TRUE(Generate());
    EXPECT_FALSE(Has(out.Code, "interrupt int_server(void)"));
    std::size_t head = IndexOf(out.Trace, "#pragma origin 4");
    // IndexOf returns the count of lines when it finds nothing, so this must stop the test before
    // the index is used below.
    ASSERT_LT(head, out.Trace.size());
    EXPECT_EQ(out.Trace[head + 3], "int_save_registers");
    // The link's Timer1 block is the routine's only block.
    EXPECT_EQ(out.Trace[head + 5], "if (TMR1IF)");
    std::size_t end = IndexOf(out.Trace, "int_restore_registers");
    EXPECT_EQ(out.Trace[end - 2], "};");
    EXPECT_TRUE(Has(out.Code, " T0IE = 0;")); // the link asks for the interrupt enables
}

TEST_F(PicFlowchartProgramTest, InterruptPagesAreBlocksOfTheSingleRoutineCountedByTab) {
    // The second value is the timer's reload value. The third is a prescaler entry counted from 1,
    // so entry 3 is written to OPTION as 2.
    setup.Timer0 = {true, 0x38, 3};
    setup.Int0 = {true, 3};
    ASSERT_TRUE(Generate());
    // The first number is the page's base, the second its tab. Timer0 gets tab 1 and INT0 tab 2,
    // and the main page comes last with the tab reached by then. With Timer0 off, as further down,
    // INT0 moves up to tab 1.
    EXPECT_EQ(pages, (std::vector<std::pair<int, int>>{{1600, 1}, {2400, 2}, {0, 2}}));
    std::size_t head = IndexOf(out.Code, "#pragma origin 4");
    // Each block clears its flag before the page's own code. A flag left set would start the
    // routine again as soon as it returned.
    EXPECT_EQ(Slice(out.Code, head, 18),
              (Lines{"#pragma origin 4", "interrupt int_server(void)", "{", "int_save_registers",
                     "if (T0IF)", "{", "    T0IF = 0;", "    TMR0 = 0x38;", "    page1600();", "}",
                     "", "if (INTF)", "{", "    INTF = 0;", "    page2400();", "}",
                     "int_restore_registers", "}"}));
    // Has compares whole lines, so the single leading blank tells this line from the reload in the
    // interrupt block, which has four.
    EXPECT_TRUE(Has(out.Code, " TMR0 = 0x38;"));
    EXPECT_TRUE(Has(out.Code, " OPTION = 0x02;"));
    EXPECT_TRUE(Has(out.Code, " T0IE = 1;"));
    EXPECT_TRUE(Has(out.Code, " INTE = 1;"));
    EXPECT_FALSE(Has(out.Code, " INTEDG = 1;")); // low level: no edge
    EXPECT_FALSE(Has(out.Code, " INTEDG = 0;"));

    setup.Timer0.On = false;
    // Entry 2 triggers on the falling edge, so INTEDG is written as 0, whereas the low level of
    // entry 3 writes no edge at all.
    setup.Int0 = {true, 2};
    ASSERT_TRUE(Generate());
    EXPECT_EQ(pages.front(), (std::pair<int, int>{2400, 1}));
    EXPECT_TRUE(Has(out.Code, " INTEDG = 0;"));
}

TEST_F(PicFlowchartProgramTest, AFailedPageStopsTheProgram) {
    setup.Int0 = {true, 1};
    EXPECT_FALSE(Generate(2400));
    // Only the INT0 page was asked for: its failure keeps the main page from being translated. The
    // next call lets INT0 succeed and fails the main page, which must stop the program just the
    // same.
    EXPECT_EQ(pages.size(), 1u);
    EXPECT_FALSE(Generate(0));
}

// The three chips differ in what they get: the PIC16F877 has the receive block, the reading
// routine and the port setup, the PIC16F628 has the block alone, and the PIC16F84A has none of
// them. The stub's closing brace must find its opening one in each case.
TEST_F(PicFlowchartProgramTest, TheReceivePageKeepsItsBracesBalancedOnEveryChip) {
    setup.Rs232 = {true, 4};
    for (const char* chip : {"PIC16F877", "PIC16F628", "PIC16F84A"}) {
        setup.Chip = chip;
        ASSERT_TRUE(Generate());
        SCOPED_TRACE(chip);
        long open = 0;
        for (const std::string& line : out.Trace)
            for (char ch : line)
                open += ch == '{' ? 1 : ch == '}' ? -1 : 0;
        EXPECT_EQ(open, 0);
        // The chip is wrapped in a std::string so that its text is compared; two char pointers
        // would compare addresses.
        EXPECT_EQ(Has(out.Code, "if (RCIF)"), std::string(chip) != "PIC16F84A");
        EXPECT_EQ(Has(out.Code, "unsigned char RX_RS232()"), std::string(chip) == "PIC16F877");
        EXPECT_EQ(Has(out.Code, " RCSTA = 0x90;"), std::string(chip) == "PIC16F877");
    }
}

TEST_F(PicFlowchartProgramTest, DeclaresTheVariablesOfEachTypeThatHasNames) {
    // Each of these lines holds the names of one type. Blanks between names become a single comma,
    // and a blank inside a name is dropped, so "x 1" is declared as x1.
    doc.Set(33, "a                            b");
    doc.Set(35, "x 1      cpt");
    doc.Set(37, "grand");
    // The line starts with a blank, and its name must not be declared.
    doc.Set(38, " hidden");
    ASSERT_TRUE(Generate());
    EXPECT_TRUE(Has(out.Code, "int8 a,b;"));
    EXPECT_TRUE(Has(out.Code, "int16 x1,cpt;"));
    EXPECT_TRUE(Has(out.Code, "int32 grand;"));
    EXPECT_FALSE(Has(out.Code, "uns32 hidden;"));
    EXPECT_TRUE(Has(out.Algorithm, "    Les variables 8 bits sign\xe9"
                                   "es : a,b"));
}

TEST_F(PicFlowchartProgramTest, UserRoutinesAndTheLibraryFollowTheConverter) {
    routines = {{0, "clignote", {"void clignote(void)", "{", "", "}"}}, {4, "vide", {""}}};
    library = "outils.h";
    // Switching on a channel brings in the converter routine CAN, which has to come before the
    // library and the user's routines.
    setup.Channels[2] = true;
    ASSERT_TRUE(Generate());
    EXPECT_TRUE(Has(out.Code, "void clignote(void);"));
    // This finds the body and not the prototype, which ends in a semicolon and so is another line.
    std::size_t body = IndexOf(out.Code, "void clignote(void)");
    EXPECT_EQ(out.Code[body - 1], "#include <outils.h>");
    EXPECT_LT(IndexOf(out.Code, "uns16 CAN(uns8 entree)"), body);
    EXPECT_EQ(Slice(out.Code, body, 7), (Lines{"void clignote(void)", "{", "", "}", "", "", ""}));
    // The position is looked up again because the two texts do not run in step: three blank lines
    // follow the body in the code, but one in the trace, with delay_ms right after it.
    std::size_t traced = IndexOf(out.Trace, "void clignote(void)");
    EXPECT_EQ(Slice(out.Trace, traced, 6),
              (Lines{"void clignote(void)", "{", "", "}", "", "void delay_ms(uns16 millisec)"}));
    EXPECT_TRUE(Has(out.Algorithm, "Premiere fonction d\xe9"
                                   "finie par l'utilisateur :clignote"));
}

// The global enables are set although the Timer0 and INT0 enables stay 0, and the six lines must
// stand together in this order.
TEST_F(PicFlowchartProgramTest, TheKeypadAloneStillEnablesInterrupts) {
    setup.Keypad = {true, "PORTD"};
    ASSERT_TRUE(Generate());
    std::size_t gie = IndexOf(out.Code, " GIE = 1;");
    ASSERT_LT(gie, out.Code.size());
    EXPECT_EQ(Slice(out.Code, gie, 6), (Lines{" GIE = 1;", " PEIE = 1;", " RBIE = 0;", " T0IF = 0;",
                                              " T0IE = 0;", " INTE = 0;"}));
    EXPECT_TRUE(Has(out.Code, "uns8 Keyb()"));
    EXPECT_TRUE(Has(out.Code, "uns8 Keyb();"));
}

TEST_F(PicFlowchartProgramTest, TheLcdRoutinesWorkOnItsPortAndMainSetsItsWidth) {
    setup.Lcd = {true, "PORTB", 3};
    ASSERT_TRUE(Generate());
    EXPECT_TRUE(Has(out.Code, "  decalage=PORTB & 0x0F;"));
    EXPECT_TRUE(Has(out.Code, "  PORTB=PORTB| 0x30;"));
    EXPECT_TRUE(Has(out.Code, "valeur2=-valeur;"));
    EXPECT_TRUE(Has(out.Code, "   if (valeur5>999) lcd_command(valeur3+0x30);"));
    EXPECT_TRUE(Has(out.Code, "    lcd_init(16);"));
    // Width index 3 gives lcd_init(16). Index 0 must not write that call, though the algorithm
    // text still mentions the LCD initialisation.
    setup.Lcd.WidthIndex = 0;
    ASSERT_TRUE(Generate());
    EXPECT_FALSE(Has(out.Code, "    lcd_init(16);"));
    EXPECT_TRUE(Has(out.Algorithm, "      Initialisation LCD"));
}

// Clock and Baud are positions in the lists of choices, not frequencies or rates; the remarks in
// the table give their values.
struct BaudCase {
    int Clock;
    int Baud;
    std::optional<PicBaudSetting> Expected;
};

TEST(PicBaudRegister, UsesTheLowSpeedFormAboveAByteAndRefusesWhatNeitherFits) {
    // The high speed form divides the clock by 16 times the rate, the low speed form by 64 times,
    // and both subtract 1. For 12 MHz and 1200 baud, 12000000 / 19200 - 1 is 624, too large for a
    // byte, while 12000000 / 76800 - 1 is about 155 and fits.
    const BaudCase cases[] = {
        {6, 4, PicBaudSetting{25, true}},    // 4 MHz, 9600
        {14, 4, PicBaudSetting{71, true}},   // 11.0592 MHz, 9600: exact
        {16, 4, PicBaudSetting{129, true}},  // 20 MHz, 9600
        {15, 1, PicBaudSetting{155, false}}, // 12 MHz, 1200: 624 high speed
        {16, 1, std::nullopt},               // 20 MHz, 1200: 259 even at low speed
        {0, 9, std::nullopt},                // 1 MHz, 115200: below 0
        {6, 0, std::nullopt},                // no rate
        {17, 4, std::nullopt},               // no clock
    };
    for (const BaudCase& c : cases) {
        auto baud = PicBaudRegister(c.Clock, c.Baud);
        SCOPED_TRACE(std::to_string(c.Clock) + "/" + std::to_string(c.Baud));
        // Stops on a mismatch, so that a computed setting is never compared with an expected one
        // that is absent.
        ASSERT_EQ(baud.has_value(), c.Expected.has_value());
        if (baud) {
            EXPECT_EQ(baud->Spbrg, c.Expected->Spbrg);
            EXPECT_EQ(baud->HighSpeed, c.Expected->HighSpeed);
        }
    }
}

TEST_F(PicFlowchartProgramTest, WritesTheSerialRateAndRefusesValuesOutOfRange) {
    setup.Rs232 = {true, 1};
    // This is the 12 MHz and 1200 baud case of the table above: 155 is 0x9B, and TXSTA is 0x20
    // with its high speed bit, 0x04, clear.
    setup.ClockIndex = 15;
    ASSERT_TRUE(Generate());
    EXPECT_TRUE(Has(out.Code, " SPBRG = 0x9B;"));
    EXPECT_TRUE(Has(out.Code, " TXSTA = 0x20;"));
    EXPECT_EQ(PicFlowchartSetupFault(setup, texts), std::nullopt);
    EXPECT_EQ(PicBaudWarning(setup, Language::French), std::nullopt); // 1202 baud
    setup.ClockIndex = 6;
    setup.Rs232.BaudIndex = 8; // 56000 baud at 4 MHz: SPBRG 3 makes 62500
    ASSERT_TRUE(Generate());
    EXPECT_TRUE(Has(out.Code, " SPBRG = 0x03;"));
    EXPECT_EQ(PicBaudWarning(setup, Language::French),
              BaudRateOffText(Language::French, 56000, 4000000, 16, 3));
    // Two empty results would also be equal in the comparison above; this makes sure that there is
    // a warning.
    EXPECT_NE(PicBaudWarning(setup, Language::French), std::nullopt);
    setup.Chip = "PIC16F628"; // no rate set on this chip: nothing to tell
    EXPECT_EQ(PicBaudWarning(setup, Language::French), std::nullopt);
    setup.Chip = "PIC16F877";
    setup.Rs232.BaudIndex = 1;
    setup.ClockIndex = 16;
    // The register would need 259 even at low speed, so this is a fault that refuses the setup,
    // unlike the inexact rate above, which only warns and still generates.
    EXPECT_EQ(PicFlowchartSetupFault(setup, texts),
              BaudRefusedText(Language::French, 1200, 20000000));
    setup.Rs232.BaudIndex = 0;
    EXPECT_EQ(PicFlowchartSetupFault(setup, texts), texts[MsgRs232NotConfigured]);
    // The serial link is switched off so that its fault does not come back in place of the
    // timer's.
    setup.Rs232.On = false;
    setup.Timer0 = {true, 256, 1};
    EXPECT_EQ(PicFlowchartSetupFault(setup, texts), "Configuration Timer0 non effectu\xe9"
                                                    "e : la valeur 256 est hors de la plage 0\x96"
                                                    "255.");
    // 255 is the largest value accepted, so the fault moves on to the prescaler, whose entry 9 is
    // one past the last. In the text, \x96 is the dash of Windows-1252.
    setup.Timer0 = {true, 255, 9};
    EXPECT_EQ(PicFlowchartSetupFault(setup, texts), "Configuration Timer0 non effectu\xe9"
                                                    "e : l'entr\xe9"
                                                    "e 9 du pr\xe9"
                                                    "diviseur est hors de la plage 1\x96"
                                                    "8.");
    texts.Apply(Language::English);
    setup.Timer0 = {true, -1, 1};
    EXPECT_EQ(PicFlowchartSetupFault(setup, texts),
              "Timer 0 configuration not operated: the value -1 is outside the range 0\x96"
              "255.");
}

// A page the chip cannot serve is refused, naming the chip and the page:
// the PIC16F84A and PIC16F54 have no serial port, the PIC16F54 no interrupt,
// and the serial port of the PIC16F627 and PIC16F628 is not set up.
TEST_F(PicFlowchartProgramTest, APageTheChipCannotServeIsRefused) {
    struct Case {
        const char* chip;
        bool timer0, int0, rs232;
        std::optional<std::string> refusal;
    };
    // Several rows switch on more than one page to show which refusal wins: on the PIC16F54 with
    // both Timer0 and RS232, the serial port is named and not the missing interrupt.
    const Case cases[] = {
        {"PIC16F84A", false, false, true,
         "Le PIC16F84A n'a pas de liaison s\xe9rie : la page RX RS232 ne peut pas \xea"
         "tre servie. Retirez RS232 ou choisissez un autre circuit."},
        {"PIC16F54", true, false, true,
         "Le PIC16F54 n'a pas de liaison s\xe9rie : la page RX RS232 ne peut pas \xea"
         "tre servie. Retirez RS232 ou choisissez un autre circuit."},
        {"PIC16F54", true, false, false,
         "Le PIC16F54 n'a pas d'interruption : la page Timer0 ne peut pas \xea"
         "tre servie. Choisissez un autre circuit."},
        {"PIC16F54", false, true, false,
         "Le PIC16F54 n'a pas d'interruption : la page INT0 ne peut pas \xea"
         "tre servie. Choisissez un autre circuit."},
        {"PIC16F84A", true, true, false, std::nullopt},
        {"PIC16F628", false, false, true,
         "Sur le PIC16F628, la liaison RS232 n'est pas r\xe9gl\xe9"
         "e (seuls les PIC16F870 \xe0 PIC16F877A la r\xe8glent) : la page RX RS232 ne "
         "recevrait rien. Retirez RS232 ou choisissez un de ces circuits."},
        {"PIC16F627", true, true, true,
         "Sur le PIC16F627, la liaison RS232 n'est pas r\xe9gl\xe9"
         "e (seuls les PIC16F870 \xe0 PIC16F877A la r\xe8glent) : la page RX RS232 ne "
         "recevrait rien. Retirez RS232 ou choisissez un de ces circuits."},
        {"PIC16F628", true, true, false, std::nullopt},
        {"PIC16F54", false, false, false, std::nullopt},
    };
    for (const Case& c : cases) {
        setup.Chip = c.chip;
        // The timer and baud values are in range, so a refusal can come only from the chip.
        setup.Timer0 = {c.timer0, 100, 8};
        setup.Int0 = {c.int0, 1};
        setup.Rs232 = {c.rs232, 4};
        EXPECT_EQ(PicFlowchartSetupFault(setup, texts), c.refusal)
            << c.chip << c.timer0 << c.int0 << c.rs232;
    }
    texts.Apply(Language::Spanish);
    // Clears what the last row of the table left in the setup. The language is held in texts and
    // is not affected.
    setup = {};
    setup.Chip = "PIC16F84A";
    setup.Rs232 = {true, 4};
    EXPECT_EQ(PicFlowchartSetupFault(setup, texts),
              "El PIC16F84A no tiene puerto serie: la p\xe1gina RX RS232 no puede atenderse. "
              "Quite RS232 o elija otro circuito.");
    setup.Chip = "PIC16F628";
    EXPECT_EQ(PicFlowchartSetupFault(setup, texts),
              "En el PIC16F628 el enlace RS232 no se configura (solo los PIC16F870 a PIC16F877A "
              "lo configuran): la p\xe1gina RX RS232 no recibir\xed"
              "a nada. Quite RS232 o elija "
              "uno de esos circuitos.");
    // The setup is still the PIC16F628 with RS232, so only the language of the refusal changes.
    texts.Apply(Language::English);
    EXPECT_EQ(PicFlowchartSetupFault(setup, texts),
              "On the PIC16F628 the RS232 link is not set up (only the PIC16F870 to PIC16F877A "
              "set it up): the RX RS232 page would receive nothing. Remove RS232 or choose one "
              "of those chips.");
}

} // namespace
} // namespace quorvel
