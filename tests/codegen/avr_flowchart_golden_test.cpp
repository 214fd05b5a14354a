/*
 * Builds small flowcharts cell by cell, has each turned into a C file, compares the text with a
 * stored golden file and then compiles it for the chip named beside it. Helpers lay out the loops
 * and conditionals, a table holds one drawing per golden file, and a last test compiles one large
 * program for each chip without a stored text. Cells are placed by column, row and page: page 0 is
 * the main program, and pages 1 to 4 hold those of Timer0, INT0, INT1 and serial reception.
 */
#include <gtest/gtest.h>

#include <functional>

#include "tests/codegen/flowchart_program_fixture.h"
#include "tests/codegen/golden.h"
#include "tests/support/avr_build.h"
#include "tests/support/avr_dialect.h"

namespace quorvel {
namespace {

const std::string H = "Orga horizontal", V = "Orga vertical", Bas = "Bas", F2 = "Fin if2",
                  J = "Fin if1", FW = "Fin while", W0 = "While0";

// A while loop at (c, r) (its junction on r - 1) whose body is one cell
// on column c + 1, with its return path on column c + 2.
void LoopAround(FlowchartProject& p, int c, int r, const std::string& code, const std::string& body,
                int page = 0) {
    // With c = 0 and r = 2 the test is at (0, 2) and the body at (1, 2). The path goes on down to
    // "Fin while" at (1, 3), across to (2, 3), up column 2 to (2, 1) and back along row 1 to
    // While0 at (0, 1). The way out is below the test, so the caller puts the next cell at (c, r +
    // 1).
    p.Put(c, r - 1, W0, page)
        .Put(c, r, LoopTestText(code, code), page)
        .Put(c + 1, r, body, page)
        .Put(c + 1, r + 1, FW, page)
        .Put(c + 2, r + 1, F2, page)
        .Put(c + 2, r, V, page)
        .Put(c + 2, r - 1, Bas, page)
        .Put(c + 1, r - 1, H, page);
}

// A for loop headed at (c, r) whose body is one cell, with its return path
// on column c + 2.
void ForAround(FlowchartProject& p, int c, int r, long from, long to, const std::string& body) {
    // Takes rows r to r + 5; the next cell goes at (c, r + 3), below the record. With r = 1 the
    // record is on row 3, the body on row 5 and the foot on row 6. The loop variable is always i,
    // so the project has to declare it. The record is dereferenced unchecked, so the bounds must
    // be ones BuildForRecord accepts.
    p.Put(c, r, "For1")
        .Put(c, r + 1, "For2")
        .Put(c, r + 2, *BuildForRecord(from, to, "i"))
        .Put(c + 1, r + 2, "For4")
        .Put(c + 1, r + 3, "For5")
        .Put(c + 1, r + 4, body)
        .Put(c + 1, r + 5, FW)
        .Put(c + 2, r + 5, F2)
        .Put(c + 2, r + 1, Bas)
        .Put(c + 1, r + 1, H);
    for (int row = r + 2; row <= r + 4; ++row)
        p.Put(c + 2, row, V);
}

// A conditional at (c, r) with its then-cell below it and, when given, an
// else-cell on its right branch.
void Conditional(FlowchartProject& p, int c, int r, const std::string& code,
                 const std::string& then, const std::string& otherwise) {
    // Without an else-cell the right branch is a plain vertical line down to the join. The figure
    // takes rows r to r + 2, so the next cell goes at (c, r + 3): row 4 when r is 1.
    p.Put(c, r, IfText(code, code))
        .Put(c + 1, r, Bas)
        .Put(c, r + 1, then)
        .Put(c + 1, r + 1, otherwise.empty() ? V : otherwise)
        .Put(c, r + 2, J)
        .Put(c + 1, r + 2, F2);
}

struct GoldenCase {
    const char* file;
    const char* chip;
    std::function<void(FlowchartProject&)> draw;
};

void LedAndButton(FlowchartProject& p) {
    p.Output(9, "LED").Output(10, "MOT").Input(27, "BP");
}

const std::vector<GoldenCase>& Cases() {
    // Built on the first call and kept, so the reference stays valid. One test takes the nested
    // case by its index 7; a case inserted before it would shift that.
    static const std::vector<GoldenCase> cases = {
        {"flow_sequence.c", "ATmega16",
         [](FlowchartProject& p) {
             LedAndButton(p);
             p.Sequence({ActionCell("LED=1", "MOT=0"), ActionCell("MOT=1")});
         }},
        {"flow_if.c", "AT90S8535",
         [](FlowchartProject& p) {
             LedAndButton(p);
             p.Put(0, 0, kBeginCell).Put(0, 4, "Fin_org");
             Conditional(p, 0, 1, "((BP==1))", ActionCell("LED=1"), "");
         }},
        {"flow_if_else.c", "ATmega32",
         [](FlowchartProject& p) {
             LedAndButton(p);
             p.Put(0, 0, kBeginCell).Put(0, 4, "Fin_org");
             Conditional(p, 0, 1, "((BP==1))", ActionCell("LED=1"), ActionCell("LED=0"));
         }},
        {"flow_while.c", "ATmega8535",
         [](FlowchartProject& p) {
             LedAndButton(p);
             p.Put(0, 0, kBeginCell).Put(0, 3, "Fin_org");
             LoopAround(p, 0, 2, "((BP==0))", ActionCell("LED=1"));
         }},
        {"flow_while_empty.c", "ATmega323",
         [](FlowchartProject& p) {
             LedAndButton(p);
             // There is no body cell: the path leaves the test at (0, 2) for (1, 2) and goes
             // straight up to (1, 1) beside While0, so the loop is one column narrower than
             // LoopAround draws it. The shown text BP and the code ((BP==0)) are separate
             // arguments.
             p.Put(0, 0, kBeginCell)
                 .Put(0, 1, W0)
                 .Put(0, 2, LoopTestText("BP", "((BP==0))"))
                 .Put(1, 2, F2)
                 .Put(1, 1, Bas)
                 .Put(0, 3, ActionCell("LED=1"))
                 .Put(0, 4, "Fin_org");
         }},
        {"flow_for_up.c", "ATmega8515",
         [](FlowchartProject& p) {
             p.Output(9, "LED").Variables(1, {"i", "n"});
             p.Put(0, 0, kBeginCell).Put(0, 4, "Fin_org");
             ForAround(p, 0, 1, 0, 10, CalculationText({"n=n+2", "", "", ""}));
         }},
        {"flow_for_down.c", "AT90S8515",
         [](FlowchartProject& p) {
             p.Output(9, "LED").Variables(1, {"i", "n"});
             p.Put(0, 0, kBeginCell).Put(0, 4, "Fin_org");
             ForAround(p, 0, 1, 9, 2, ActionCell("LED=1"));
         }},
        {"flow_nested.c", "ATmega16",
         [](FlowchartProject& p) {
             LedAndButton(p);
             // A conditional with an else branch inside an endless loop.
             p.Put(0, 0, kBeginCell).Put(0, 3, "Fin_org");
             // LoopAround takes a one-cell body, so this is laid out by hand. The conditional
             // fills columns 1 and 2 on rows 2 to 4, and the return path moves out to column 3.
             // The test is always true, so Fin_org at (0, 3) closes the drawing but is not
             // reached.
             p.Put(0, 1, W0)
                 .Put(0, 2, LoopTestText("1", "((1==1))"))
                 .Put(1, 2, IfText("BP", "((BP==1))"))
                 .Put(2, 2, Bas)
                 .Put(1, 3, ActionCell("LED=1"))
                 .Put(2, 3, ActionCell("LED=0"))
                 .Put(1, 4, J)
                 .Put(2, 4, F2)
                 .Put(1, 5, FW)
                 .Put(2, 5, H)
                 .Put(3, 5, F2)
                 .Put(3, 1, Bas)
                 .Put(2, 1, H)
                 .Put(1, 1, H);
             for (int r = 2; r <= 4; ++r)
                 p.Put(3, r, V);
         }},
        {"flow_procedure_delay.c", "ATmega16",
         [](FlowchartProject& p) {
             p.Output(9, "LED");
             p.config.RoutineNames[3] = "CLIGNE";
             p.config.RoutineBodies[3] = {"void CLIGNE(void)", "{", "LED=!LED;", "}"};
             p.Sequence({ProcedureText("CLIGNE"), ProcedureText("delay_ms(100)")});
         }},
        {"flow_calculation.c", "ATmega16",
         [](FlowchartProject& p) {
             p.Variables(0, {"a"}).Variables(1, {"b", "c"}).Variables(2, {"d"});
             p.Variables(3, {"e"}).Variables(4, {"f"}).Variables(5, {"g", "h"});
             // The empty third statement between filled ones, and the blanks in some, are part of
             // the case. By the arithmetic a is 1, b is 3 and g is 300.
             p.Sequence({CalculationText({"a = 1", "b=a+2", "", "g = b * 100"})});
         }},
        {"flow_timer0.c", "ATmega16",
         [](FlowchartProject& p) {
             p.Output(9, "LED").Variables(1, {"n"});
             p.On(Option::Timer0);
             p.config.Timer0Prescaler = 5;
             p.config.Timer0Reload = 100;
             p.Sequence({ActionCell("LED=1")});
             p.Sequence({CalculationText({"n=n+1", "", "", ""})}, 1);
         }},
        {"flow_int0_int1.c", "ATmega32",
         [](FlowchartProject& p) {
             // The inputs sit on PD2 and PD3, where the ATmega32 has its INT0 and INT1 pins; their
             // programs are on pages 2 and 3.
             p.Output(9, "LED").Input(27, "INT0").Input(28, "INT1");
             p.On(Option::Int0, {3}).On(Option::Int1, {1});
             p.Sequence({ActionCell("LED=0")});
             p.Sequence({ActionCell("LED=1")}, 2);
             p.Sequence({ActionCell("LED=0")}, 3);
         }},
        {"flow_int0_falling.c", "AT90S8515",
         [](FlowchartProject& p) {
             p.Output(9, "LED").Input(27, "INT0");
             p.On(Option::Int0, {2});
             p.Sequence({ActionCell("LED=0")});
             p.Sequence({ActionCell("LED=1")}, 2);
         }},
        {"flow_rx_rs232.c", "AT90S8535",
         [](FlowchartProject& p) {
             p.Input(25, "RX").Output(26, "TX").Variables(1, {"octet"});
             p.On(Option::Rs232, {4});
             p.Sequence({CalculationText({"octet=0", "", "", ""})});
             // The received byte is stored before it is sent back, so the order of the two cells
             // matters.
             p.Sequence({CalculationText({"octet=RX_RS232()", "", "", ""}),
                         ProcedureText("TX_RS232(octet)")},
                        4);
         }},
        {"flow_rs232_usart.c", "ATmega16",
         [](FlowchartProject& p) {
             p.config.ClockIndex = 11; // 8 MHz
             p.Input(25, "RX").Output(26, "TX");
             p.On(Option::Rs232, {6});
             p.Sequence({ProcedureText("TX_RS232(65)")});
             p.Sequence({ProcedureText("TX_RS232(RX_RS232())")}, 4);
         }},
        {"flow_adc.c", "ATmega8535",
         [](FlowchartProject& p) {
             p.Input(1, "CAN0").Input(4, "CAN3").Output(9, "LED").Variables(3, {"mesure"});
             p.config.PullUps = {true, true, false, false};
             p.Sequence({CalculationText({"mesure=CAN(3)", "", "", ""})});
         }},
        {"flow_lcd_keypad.c", "ATmega16",
         [](FlowchartProject& p) {
             const char* lcd[] = {"RS2", "RD2", "EN", "", "DB4", "DB5", "DB6", "DB7"};
             // The place in the table is the bit: RS2 goes to row 17, DB4 to row 21 and DB7 to row
             // 24. A place without a name gets no output.
             for (int bit = 0; bit < 8; ++bit)
                 if (*lcd[bit]) p.Output(17 + bit, lcd[bit]);
             for (int bit = 0; bit < 4; ++bit) {
                 p.Output(1 + bit, "X" + std::to_string(bit + 1));
                 p.Input(5 + bit, "Y" + std::to_string(bit + 1));
             }
             p.Variables(1, {"touche"});
             p.On(Option::Lcd, {3, 3}).On(Option::Keypad, {1});
             p.Sequence({CalculationText({"touche=Keyb()", "", "", ""}),
                         ProcedureText("lcd_aff_nbr(touche)")});
         }},
        {"flow_pwm.c", "ATmega16",
         [](FlowchartProject& p) {
             // PD5 and PD4, the compare outputs OC1A and OC1B of Timer1 on the ATmega16.
             p.Output(30, "S_PWM1").Output(29, "S_PWM2");
             p.On(Option::Pwm1, {2, 3}).On(Option::Pwm2, {2, 3});
             p.Sequence({ProcedureText("PWM1(25)"), ProcedureText("PWM2(75)")});
         }},
        {"flow_pwm_2313.c", "AT90S2313",
         [](FlowchartProject& p) {
             // PB3, the one Timer1 compare output of this chip, hence a single PWM here.
             p.Output(12, "S_PWM");
             p.On(Option::Pwm1, {5, 1});
             p.Sequence({ProcedureText("PWM1(50)")});
         }},
        {"flow_i2c_watchdog.c", "ATmega32",
         [](FlowchartProject& p) {
             p.Input(9, "SDA").Input(10, "SCL");
             p.On(Option::I2c, {2, 1, 2}).On(Option::Watchdog, {8});
             p.Sequence({ProcedureText("i2c_start()"), ProcedureText("i2c_stop()")});
         }},
        {"flow_tall_page.c", "ATmega16",
         [](FlowchartProject& p) {
             p.config.PageFormat20x40 = false;
             p.Output(9, "LED");
             // The drawing runs from row 38 to row 42, across the end of a page of 40 rows counted
             // from 0, so the short format must be off.
             p.Put(0, 38, kBeginCell)
                 .Put(0, 39, ActionCell("LED=1"))
                 .Put(0, 40, V)
                 .Put(0, 41, ActionCell("LED=0"))
                 .Put(0, 42, "Fin_org");
         }},
    };
    return cases;
}

TEST(AvrFlowchartGolden, EachFileAsWrittenAndBuiltForItsChip) {
    for (const GoldenCase& k : Cases()) {
        FlowchartProject p(k.chip);
        k.draw(p);
        FlowchartFileResult file = FlowchartFile(p);
        ASSERT_FALSE(file.Stopped()) << k.file;
        ExpectGolden(k.file, file.TraceCodeText);
        // The golden text shows that the output has not changed, the build that it is valid C: a
        // stored file with an error in it would pass the comparison and fail here.
        auto build = testtools::BuildCodeVisionProgram(file.TraceCodeText.ToText(), k.chip);
        EXPECT_TRUE(build.Ok) << k.file << "\n" << build.Diagnostics;
    }
}

TEST(AvrFlowchartGolden, TheAlgorithmOfAFileInTheProjectsLanguage) {
    FlowchartProject p("ATmega16");
    Cases()[7].draw(p); // the nested structures
    ExpectGolden("flow_nested_algorithm.txt", FlowchartFile(p).AlgorithmText);
}

// Every interrupt page and every peripheral the chip has, with a user
// function, built for each of the eight chips.
FlowchartProject FullProgram(const std::string& chip) {
    FlowchartProject p(chip);
    // The AT90S2313 has no ports A and C, where the keypad and the display go, and a single PWM
    // output.
    const bool small = chip == "AT90S2313";
    // Three of the chips have no analogue converter, so CAN7 is left out for them. Another such
    // chip would have to be named here.
    const bool converter = chip != "AT90S2313" && chip != "AT90S8515" && chip != "ATmega8515";
    p.Output(9, "LED").Input(25, "RX").Output(26, "TX").Input(27, "INT0").Input(28, "INT1");
    p.Variables(1, {"octet", "touche"}).Variables(3, {"mesure"});
    p.config.RoutineNames[0] = "DOUBLE";
    // Takes an argument and returns a value, so it can stand inside a calculation: mesure becomes
    // 2 * 3 = 6.
    p.config.RoutineBodies[0] = {"unsigned short DOUBLE(unsigned short x)", "{", "return 2*x;",
                                 "}"};
    p.On(Option::Timer0).On(Option::Int0, {1}).On(Option::Int1, {2}).On(Option::Rs232, {4});
    p.On(Option::Pwm1, {3, 2});
    p.config.Timer0Prescaler = 5;
    std::vector<std::string> main = {ProcedureText("PWM1(50)"),
                                     CalculationText({"mesure=DOUBLE(3)", "", "", ""})};
    if (!small) {
        p.On(Option::Pwm2, {3, 2}).On(Option::Lcd, {3, 3}).On(Option::Keypad, {1});
        for (int bit = 0; bit < 4; ++bit) {
            p.Output(1 + bit, "X" + std::to_string(bit + 1));
            p.Input(5 + bit, "Y" + std::to_string(bit + 1));
        }
        for (const auto& [row, name] : {std::pair{17, "RS2"}, {18, "RD2"}, {19, "EN"}})
            p.Output(row, name);
        main.push_back(CalculationText({"touche=Keyb()", "", "", ""}));
        main.push_back(ProcedureText("lcd_aff_nbr(touche)"));
    }
    if (converter) {
        p.Input(8, "CAN7");
        main.push_back(CalculationText({"mesure=CAN(7)", "", "", ""}));
    }
    p.Sequence(main);
    p.Sequence({ActionCell("LED=1")}, 1);
    p.Sequence({ActionCell("LED=0")}, 2);
    p.Sequence({ActionCell("LED=1")}, 3);
    p.Sequence({CalculationText({"octet=RX_RS232()", "", "", ""})}, 4);
    return p;
}

TEST(AvrFlowchartGolden, AFullProgramBuildsForEachOfTheEightChips) {
    for (const std::string& chip : testtools::AvrChipNames()) {
        FlowchartProject p = FullProgram(chip);
        FlowchartFileResult file = FlowchartFile(p);
        ASSERT_FALSE(file.Stopped()) << chip;
        auto build = testtools::BuildCodeVisionProgram(file.TraceCodeText.ToText(), chip);
        EXPECT_TRUE(build.Ok) << chip << "\n" << build.Diagnostics;
    }
}

} // namespace
} // namespace quorvel
