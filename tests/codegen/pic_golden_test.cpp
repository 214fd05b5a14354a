#include <gtest/gtest.h>

#include "codegen/pic_generator.h"
#include "golden_file.h"
#include "pic_projects.h"

namespace quorvel {
namespace {

std::string Action(const std::string& a, const std::string& b = "") {
    return ActionText({a, b, "", ""});
}

std::string Calcul(const std::string& a) {
    return CalculationText({a, "", "", ""});
}

PicGeneration Generate(TestProject& project) {
    GeneratorInput in = project.Read();
    PicGeneration result = GeneratePicProgram(in);
    EXPECT_EQ(result.Outcome, PicOutcome::Written) << result.Refusal;
    return result;
}

// The saved file of a generation that must succeed.
std::vector<std::string> PicFile(TestProject& project) {
    return Generate(project).SavedText(project.config.Grafcet ? 1 : 2);
}

TEST(PicGolden, FlowchartInterruptPagesOnThe877) {
    PicFlowProject p("PIC16F877");
    p.Output(9, "LED").Input(10, "BP").Output(25, "VOYANT").Input(6, "FC");
    p.config.RA4 = {true, "RELAIS"};
    p.config.Variables[0] = {"a"};
    p.config.Variables[3] = {"cpt", "duree"};
    p.config.Timer0Prescaler = 6;
    p.config.Timer0Reload = 56;
    p.Option(0).Option(1, {1}).Option(3, {4});
    p.Sequence(1, {Calcul("cpt=cpt+1")});
    p.Sequence(2, {Action("LED=1")});
    p.Sequence(4, {Calcul("a=RX_RS232()")});
    p.Sequence(0, {Action("LED=0", "VOYANT=1")});
    PicGeneration result = Generate(p);
    EXPECT_TRUE(MatchesGolden("pic_flow_877_interrupt_pages.c", result.TraceCodeText));
    EXPECT_TRUE(MatchesGolden("pic_flow_877_interrupt_pages.txt", result.AlgorithmText));
}

std::string Call(const std::string& call) {
    return ProcedureText(call);
}

// The LCD on port B and the keypad on port C, with the pins the dialogs
// reserve for them, and two analogue channels.
TEST(PicGolden, FlowchartLcdKeypadAndConverterOnThe876) {
    PicFlowProject p("PIC16F876");
    p.config.ClockIndex = 11; // 8 MHz
    p.Output(9, "RS2").Output(10, "RD2").Output(11, "EN");
    for (int bit = 4; bit < 8; ++bit)
        p.Output(9 + bit, "DB" + std::to_string(bit));
    for (int bit = 0; bit < 4; ++bit)
        p.Output(17 + bit, "X" + std::to_string(bit + 1));
    for (int bit = 0; bit < 4; ++bit)
        p.Input(21 + bit, "Y" + std::to_string(bit + 1));
    p.Input(1, "CAN0").Input(2, "CAN1").Output(3, "LED");
    p.config.Variables[2] = {"mesure"};
    p.config.Variables[1] = {"touche"};
    p.config.RoutineNames[3] = "affiche";
    p.config.RoutineBodies[3] = {"void affiche(void)", "{", "lcd_aff_nbr(mesure);", "}"};
    p.Option(7, {2, 3}).Option(9, {3});
    p.Sequence(0, {Calcul("mesure=CAN(1)"), Call("affiche()"), Calcul("touche=Keyb()"),
                   Call("delay_ms(100)")});
    EXPECT_TRUE(MatchesGolden("pic_flow_876_lcd_keypad.c", PicFile(p)));
}

// At 12 MHz 1200 baud needs the low-speed form; channel 4 chooses the
// converter set-up.
TEST(PicGolden, FlowchartSlowSerialRateOnThe873) {
    PicFlowProject p("PIC16F873");
    p.config.ClockIndex = 15;
    p.Output(23, "TX").Input(24, "RX").Input(5, "CAN4").Input(1, "CAN0").Output(9, "LED");
    p.Option(3, {1});
    p.Sequence(4, {Action("LED=1")});
    p.Sequence(0, {Calcul("TX_RS232(CAN(4))")});
    EXPECT_TRUE(MatchesGolden("pic_flow_873_slow_serial.c", PicFile(p)));
}

// Port A has eight pins; Timer0 and INT0 on a falling edge.
TEST(PicGolden, FlowchartTimer0AndFallingEdgeOnThe628) {
    PicFlowProject p("PIC16F628");
    p.Output(6, "RA5").Output(8, "RA7").Input(5, "RA4").Input(9, "INT0").Output(16, "LED");
    p.config.Timer0Prescaler = 8;
    p.config.Timer0Reload = 255;
    p.Option(0).Option(1, {2});
    p.Sequence(1, {Action("RA5=1")});
    p.Sequence(2, {Action("RA7=1")});
    p.Sequence(0, {Action("LED=1")});
    EXPECT_TRUE(MatchesGolden("pic_flow_628_timer0_int0.c", PicFile(p)));
}

// The keypad alone asks for the interrupt enables of the small chip.
TEST(PicGolden, FlowchartKeypadAndEveryVariableTypeOnThe84A) {
    PicFlowProject p("PIC16F84A");
    for (int bit = 0; bit < 4; ++bit)
        p.Output(9 + bit, "X" + std::to_string(bit + 1));
    for (int bit = 0; bit < 4; ++bit)
        p.Input(13 + bit, "Y" + std::to_string(bit + 1));
    p.Output(1, "LED");
    const char* names[] = {"a", "b", "c", "d", "e", "f"};
    for (std::size_t t = 0; t < 6; ++t)
        p.config.Variables[t] = {names[t]};
    p.Option(9, {2});
    p.Sequence(0, {Calcul("b=Keyb()"), Action("LED=1")});
    EXPECT_TRUE(MatchesGolden("pic_flow_84a_keypad.c", PicFile(p)));
}

// No include, no interrupt routine and no interrupt enable.
TEST(PicGolden, FlowchartWithoutPeripheralsOnThe54) {
    PicFlowProject p("PIC16F54");
    p.Output(1, "LED").Input(9, "BP");
    p.Sequence(0, {Action("LED=1")});
    EXPECT_TRUE(MatchesGolden("pic_flow_54_plain.c", PicFile(p)));
}

} // namespace
} // namespace quorvel
