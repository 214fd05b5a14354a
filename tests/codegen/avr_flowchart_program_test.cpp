#include <gtest/gtest.h>

#include <algorithm>

#include "codegen/avr_flowchart_program.h"
#include "document/interface_texts.h"
#include "tests/codegen/flowchart_program_fixture.h"
#include "tests/codegen/line_search.h"

namespace quorvel {
namespace {

TEST(AvrFlowchartProgram, ADebugBuildTracesTheMainPageInTheFileOnly) {
    FlowchartProject p("ATmega16");
    p.Output(9, "LED");
    p.Sequence({ActionCell("LED=1")});
    FlowchartFileResult file = FlowchartFile(p, true);
    EXPECT_TRUE(Has(file.Trace(), "    step(256);"));
    EXPECT_FALSE(Has(file.Code(), "    step(256);"));
    EXPECT_TRUE(Has(file.Code(), "    #asm(\"sei\")"));
    // No interrupt option is on in this project, so without the debug build nothing enables
    // interrupts or the Timer0 mask.
    FlowchartFileResult plain = FlowchartFile(p, false);
    EXPECT_FALSE(Has(plain.Trace(), "    step(256);"));
    EXPECT_FALSE(Has(plain.Code(), "    #asm(\"sei\")"));
    EXPECT_FALSE(Has(plain.Code(), " TIMSK=0x01;"));
}

TEST(AvrFlowchartProgram, Timer0SetUpByChip) {
    // The Timer0 overflow enable is bit 1 of TIMSK on the AT90S8515 and bit 0 on the ATmega32,
    // hence 0x02 and 0x01.
    for (const auto& [chip, line] :
         {std::pair{"AT90S8515", " TIMSK=0x02;"}, std::pair{"ATmega32", " TIMSK=0x01;"}}) {
        FlowchartProject p(chip);
        // The last argument of Sequence is the page: 1 is the Timer0 routine, and without it the
        // cells go to the main page 0.
        p.On(Option::Timer0).Sequence({ActionCell("A=1")}).Sequence({ActionCell("B=1")}, 1);
        p.config.Timer0Prescaler = 7;
        p.config.Timer0Reload = 255;
        const Lines code = FlowchartFile(p).Code();
        EXPECT_TRUE(Has(code, line)) << chip;
        EXPECT_TRUE(Has(code, " TCCR0 = 0x07;")) << chip;
        // The reload in the routine and in init().
        EXPECT_EQ(std::count(code.begin(), code.end(), " TCNT0 = 0xFF;"), 2) << chip;
    }
}

// TCNT0 holds one byte, and TCCR0 takes the clock-source entry (1 "CK" to
// 7, the rising edge on T0) as it stands: entry 0 would stop the timer and
// its page would never run. A value outside its range, as a loaded file
// may hold it, is refused, naming it and its range; nothing is written.
TEST(AvrFlowchartProgram, ATimer0ValueOutsideItsRangeIsRefused) {
    struct Case {
        int reload, prescaler;
        const char* refusal;
    };
    const Case cases[] = {
        {256, 5,
         "Configuration Timer0 non effectu\xe9"
         "e : la valeur 256 est hors de la plage 0\x96"
         "255."},
        {999, 5,
         "Configuration Timer0 non effectu\xe9"
         "e : la valeur 999 est hors de la plage 0\x96"
         "255."},
        {100, 0,
         "Configuration Timer0 non effectu\xe9"
         "e : l'entr\xe9"
         "e 0 de la liste \xab Choix mode d'entr\xe9"
         "e \xbb est hors de la plage 1\x96"
         "7."},
        {100, 8,
         "Configuration Timer0 non effectu\xe9"
         "e : l'entr\xe9"
         "e 8 de la liste \xab Choix mode d'entr\xe9"
         "e \xbb est hors de la plage 1\x96"
         "7."},
        {0, 1, ""},
        {255, 7, ""},
    };
    for (const Case& c : cases) {
        FlowchartProject p("ATmega16");
        p.On(Option::Timer0).Sequence({ActionCell("A=1")}).Sequence({ActionCell("B=1")}, 1);
        p.config.Timer0Reload = c.reload;
        p.config.Timer0Prescaler = c.prescaler;
        FlowchartFileResult file = FlowchartFile(p);
        const std::string refusal = c.refusal;
        EXPECT_EQ(AvrFlowchartRefusal(p.Read()), refusal) << c.reload << "/" << c.prescaler;
        ASSERT_EQ(file.Errors.size(), refusal.empty() ? 0u : 1u) << c.reload << "/" << c.prescaler;
        if (refusal.empty()) continue;
        EXPECT_EQ(file.Errors[0].Message, refusal);
        EXPECT_TRUE(file.Code().empty());
        EXPECT_TRUE(file.Trace().empty());
        EXPECT_TRUE(file.FlowchartPages.empty());
    }
    FlowchartProject p("AT90S8515");
    p.On(Option::Timer0);
    p.config.Timer0Prescaler = 0;
    EXPECT_EQ(AvrFlowchartRefusal(p.Read(StandardTexts(Language::Spanish))),
              "Configuraci\xf3n Timer0 no efectuada: la entrada 0 de la lista \xab"
              "Elegir modo de "
              "Entrada\xbb est\xe1 fuera del rango 1\x96"
              "7.");
    // The list is named by the heading the dialog shows above it, in each
    // language.
    int headings = 0;
    for (Language language : {Language::French, Language::English, Language::Spanish}) {
        const std::string refusal = AvrFlowchartRefusal(p.Read(StandardTexts(language)));
        for (const InterfaceText& text : InterfaceTexts())
            if (text.Form == "TForm5" && text.Control == "Label3") {
                ++headings;
                const std::string& heading = *text.In(language);
                EXPECT_NE(refusal.find(heading.substr(0, heading.find("  "))), std::string::npos)
                    << refusal;
            }
    }
    EXPECT_EQ(headings, 3);
}

TEST(AvrFlowchartProgram, UserRoutinesAreFollowedByAnEmptyLineInTheShownTextOnly) {
    FlowchartProject p("ATmega16");
    p.config.RoutineNames[0] = "CARRE";
    p.config.RoutineBodies[0] = {"int CARRE(int x)", "{", "return x*x;", "}"};
    p.Sequence({ActionCell("A=1")});
    FlowchartFileResult file = FlowchartFile(p);
    // What follows the body: the empty line of the routine (shown text
    // only), then the one before init().
    auto after = [](const Lines& text) {
        // Two lines on from the return statement skips it and the closing brace; at most three
        // lines are then compared.
        auto body = std::find(text.begin(), text.end(), "return x*x;");
        return body + 2 < text.end() ? Lines(body + 2, std::min(body + 5, text.end())) : Lines{};
    };
    EXPECT_EQ(after(file.Code()), (Lines{"", "", "void init(void)"}));
    EXPECT_EQ(after(file.Trace()), (Lines{"", "void init(void)", "{"}));
    // The literal is cut after \xe9 because the f of "finie" is a hexadecimal digit and would be
    // read as part of the escape.
    EXPECT_TRUE(Has(file.AlgorithmText.Lines(), "Premiere fonction d\xe9"
                                                "finie par l'utilisateur :CARRE"));
}

TEST(AvrFlowchartProgram, TheMonitoredNamesAreThe8And16BitVariables) {
    FlowchartProject p("ATmega16");
    // The first argument selects the variable group. Groups 0 and 3 are monitored, in that order;
    // "big" in group 4 is left out.
    p.Variables(0, {"a"}).Variables(3, {"w1", "w2"}).Variables(4, {"big"});
    p.Sequence({ActionCell("A=1")});
    EXPECT_EQ(FlowchartFile(p).Tables.Names(), (Lines{"a", "w1", "w2"}));
}

// What an interrupt page reads or writes is volatile, on a line of its own
// after the others of its type; in a debug build so is what the link sends
// (the 8- and 16-bit variables). A name inside a character or a string is
// none. The algorithm lists the names as declared.
TEST(AvrFlowchartProgram, TheVariablesThatInterruptRoutinesShareAreVolatile) {
    FlowchartProject p("ATmega16");
    p.Variables(1, {"n", "m", "seuil"}).Variables(4, {"big", "total"}).On(Option::Int0, {1});
    p.Sequence({CalculationText({"m=n", "big=m", "", ""})});
    p.Sequence({CalculationText({"n=n+1", "total=seuil*2", "seuil='m'", ""})}, 2);
    for (bool debug : {false, true}) {
        FlowchartFileResult file = FlowchartFile(p, debug);
        const Lines expected =
            debug ? Lines{"volatile unsigned char n,m,seuil;", "long big;", "volatile long total;"}
                  : Lines{"unsigned char m;", "volatile unsigned char n,seuil;", "long big;",
                          "volatile long total;"};
        for (const Lines& text : {file.Code(), file.Trace()}) {
            const std::size_t first = IndexOf(text, expected[0]);
            EXPECT_EQ(Slice(text, first, expected.size()), expected) << "debug " << debug;
        }
        const Lines& algorithm = file.AlgorithmText.Lines();
        EXPECT_TRUE(std::any_of(algorithm.begin(), algorithm.end(), [](const std::string& line) {
            return line.ends_with(" : n,m,seuil");
        }));
        EXPECT_EQ(Has(file.Trace(), "volatile unsigned char OK;"), debug);
    }
}

// So is what the user routines that an interrupt page calls use, and what
// the routines these call use, a routine that calls itself included; a
// routine that only the main page calls shares nothing.
TEST(AvrFlowchartProgram, TheVariablesOfTheRoutinesAnInterruptPageCallsAreVolatile) {
    FlowchartProject p("ATmega16");
    p.Variables(1, {"n", "pas", "m", "k"}).On(Option::Int0, {1});
    p.config.RoutineNames[0] = "DOUBLE";
    p.config.RoutineBodies[0] = {"unsigned char DOUBLE(unsigned char x)", "{",
                                 "return x ? pas+DOUBLE(x-1) : 0;", "}"};
    p.config.RoutineNames[3] = "COMPTE";
    p.config.RoutineBodies[3] = {"void COMPTE(void)", "{", "n=DOUBLE(n);", "}"};
    p.config.RoutineNames[4] = "AUTRE";
    p.config.RoutineBodies[4] = {"void AUTRE(void)", "{", "k=k+1;", "}"};
    p.Sequence({CalculationText({"m=n+pas", "", "", ""}), ProcedureText("AUTRE")});
    p.Sequence({ProcedureText("COMPTE")}, 2);
    FlowchartFileResult file = FlowchartFile(p);
    for (const Lines& text : {file.Code(), file.Trace()}) {
        const std::size_t first = IndexOf(text, "unsigned char m,k;");
        EXPECT_EQ(Slice(text, first, 2),
                  (Lines{"unsigned char m,k;", "volatile unsigned char n,pas;"}));
    }
}

TEST(AvrFlowchartProgram, InterruptPagesCountTheirTabs) {
    FlowchartProject p("ATmega16");
    p.On(Option::Timer0).On(Option::Rs232, {4});
    p.config.Timer0Prescaler = 3;
    p.Sequence({ActionCell("A=1")});
    p.Sequence({ActionCell("B=1")}, 1);
    p.Sequence({ActionCell("C=1")}, 4);
    FlowchartFileResult file = FlowchartFile(p);
    // The interrupt pages come first and the main page 0 last. Tab counts the interrupt pages in
    // use, so page 4 gets tab 2 and not 4.
    ASSERT_EQ(file.FlowchartPages.size(), 3u);
    EXPECT_EQ(file.FlowchartPages[0].Page, 1);
    EXPECT_EQ(file.FlowchartPages[0].Tab, 1);
    EXPECT_EQ(file.FlowchartPages[1].Page, 4);
    EXPECT_EQ(file.FlowchartPages[1].Tab, 2);
    EXPECT_EQ(file.FlowchartPages[2].Page, 0);
    EXPECT_TRUE(file.FlowchartPages[2].ReachedEnd);
    EXPECT_FALSE(file.Stopped());
}

TEST(AvrFlowchartProgram, AWalkErrorOnAnyPageStopsWithNothingToSave) {
    // Page 4 is translated before page 0: a fault on 4 ends the list there, while a fault on 0
    // shows only after page 4 went through.
    for (int faulty : {4, 0}) {
        FlowchartProject p("ATmega16");
        p.On(Option::Rs232, {4});
        p.Sequence({ActionCell("A=1")});
        p.Sequence({ActionCell("C=1")}, 4);
        // Blanking this cell cuts the sequence, so the walk reports the empty cell itself, column
        // 0 and row 2, as the place of the error.
        p.Put(0, 2, "", faulty); // nothing below the action
        FlowchartFileResult file = FlowchartFile(p);
        EXPECT_TRUE(file.Stopped()) << faulty;
        ASSERT_FALSE(file.FlowchartPages.empty());
        const TranslatedPage& last = file.FlowchartPages.back();
        EXPECT_EQ(last.Page, faulty);
        EXPECT_EQ(last.Error, FlowWalkError::Walk);
        EXPECT_EQ(last.Cell, (FlowCell{0, 2}));
        EXPECT_TRUE(file.Code().empty() && file.Trace().empty() && file.AlgorithmText.Count() == 0);
    }
}

// A rate the divisor makes far off is written as it is, and told.
TEST(AvrFlowchartProgram, AnRs232RateMadeFarOffIsWrittenAndTold) {
    for (int speed : {8, 4}) { // 56000 baud (UBRR 3: 62500) and 9600 at 4 MHz
        FlowchartProject p("ATmega16");
        p.config.ClockIndex = 6;
        p.On(Option::Rs232, {speed});
        p.Sequence({ActionCell("A=1")});
        p.Sequence({ActionCell("C=1")}, 4);
        FlowchartFileResult file = FlowchartFile(p);
        EXPECT_FALSE(file.Stopped()) << speed;
        EXPECT_EQ(file.Warnings.size(), speed == 8 ? 1u : 0u) << speed;
        EXPECT_EQ(AvrBaudWarning(p.Read()).has_value(), speed == 8);
        const std::string ubrr = speed == 8 ? " UBRRL = 0x03;" : " UBRRL = 0x19;";
        EXPECT_NE(std::find(file.Code().begin(), file.Code().end(), ubrr), file.Code().end());
    }
}

TEST(AvrFlowchartProgram, AnRs232RateTheChipCannotMakeIsRefused) {
    struct Case {
        const char* chip;
        int clock, speed;
        bool refused;
    };
    // The divisor is clock / (16 * baud) - 1 in whole numbers. 1 MHz at 115200 gives 0 - 1 = -1;
    // 12 MHz at 1200 gives 625 - 1 = 624, too large for the 8 bits of the AT90S8515 but not for
    // the ATmega16.
    for (const Case& k :
         {Case{"ATmega16", 0, 9, true},   // 115200 baud at 1 MHz
          Case{"AT90S8515", 15, 1, true}, // 1200 baud at 12 MHz: 624
          Case{"ATmega16", 15, 1, false}, Case{"ATmega16", 6, 0, true}}) { // no rate chosen
        FlowchartProject p(k.chip);
        p.config.ClockIndex = k.clock;
        p.On(Option::Rs232, {k.speed});
        p.Sequence({ActionCell("A=1")});
        p.Sequence({ActionCell("C=1")}, 4);
        FlowchartFileResult file = FlowchartFile(p);
        EXPECT_EQ(file.Stopped(), k.refused) << k.chip << k.clock << k.speed;
        EXPECT_EQ(file.Errors.size(), k.refused ? 1u : 0u);
        // A refusal comes before the pages are walked, so the list stays empty and the single
        // error is the refusal.
        EXPECT_EQ(file.FlowchartPages.empty(), k.refused);
    }
    FlowchartProject p("AT90S8515");
    p.config.ClockIndex = 15;
    p.On(Option::Rs232, {1});
    // The refusal can be asked for without generating the file; Read() without texts gives it in
    // French, with the clock in MHz to four decimals.
    EXPECT_EQ(AvrFlowchartRefusal(p.Read()),
              "RS232 : la vitesse de 1200 bauds ne peut pas \xea"
              "tre obtenue avec l'horloge de 12.0000 MHz. Choisissez une autre vitesse ou une "
              "autre horloge.");
}

// The divisor splits over UBRRH and UBRRL on the ATmega chips, and is exact
// for the serial crystal of 11.0592 MHz (the clock list's 11.059 MHz).
TEST(AvrFlowchartProgram, TheSerialDivisorByClockAndRate) {
    struct Case {
        int clock, speed;
        const char *high, *low;
    };
    // The high byte goes to UBRRH and the low byte to UBRRL: 624 = 2 * 256 + 112 gives 0x02 and
    // 0x70. For 9600 baud, 11059200 / 153600 is exactly 72, hence 71; the rounded 11059000 would
    // be cut to 71 and give 70.
    for (const Case& k : {Case{15, 1, " UBRRH = 0x02;", " UBRRL = 0x70;"},    // 12 MHz, 1200: 624
                          Case{14, 4, " UBRRH = 0x00;", " UBRRL = 0x47;"},    // 9600: 71
                          Case{14, 9, " UBRRH = 0x00;", " UBRRL = 0x05;"}}) { // 115200: 5
        FlowchartProject p("ATmega16");
        p.config.ClockIndex = k.clock;
        p.On(Option::Rs232, {k.speed});
        p.Sequence({ActionCell("A=1")});
        p.Sequence({ActionCell("C=1")}, 4);
        FlowchartFileResult file = FlowchartFile(p);
        EXPECT_TRUE(Has(file.Trace(), k.high)) << k.clock << " " << k.speed;
        EXPECT_TRUE(Has(file.Trace(), k.low)) << k.clock << " " << k.speed;
    }
}

} // namespace
} // namespace quorvel
