#include <gtest/gtest.h>

#include "codegen/pic_generator.h"
#include "config/robot_board.h"
#include "golden.h"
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
    ExpectGolden("pic_flow_877_interrupt_pages.c", TextOf(result.TraceCodeText));
    ExpectGolden("pic_flow_877_interrupt_pages.txt", TextOf(result.AlgorithmText));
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
    ExpectGolden("pic_flow_876_lcd_keypad.c", TextOf(PicFile(p)));
}

// At 12 MHz 1200 baud needs the low-speed form; channel 4 chooses the
// converter set-up; the receive page reads a channel.
TEST(PicGolden, FlowchartSlowSerialRateOnThe873) {
    PicFlowProject p("PIC16F873");
    p.config.ClockIndex = 15;
    p.Output(23, "TX").Input(24, "RX").Input(5, "CAN4").Input(1, "CAN0").Output(9, "LED");
    p.Option(3, {1});
    p.Sequence(4, {Calcul("TX_RS232(CAN(0))")});
    p.Sequence(0, {Calcul("TX_RS232(CAN(4))"), Action("LED=1")});
    ExpectGolden("pic_flow_873_slow_serial.c", TextOf(PicFile(p)));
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
    ExpectGolden("pic_flow_628_timer0_int0.c", TextOf(PicFile(p)));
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
    ExpectGolden("pic_flow_84a_keypad.c", TextOf(PicFile(p)));
}

// No include, no interrupt routine and no interrupt enable.
TEST(PicGolden, FlowchartWithoutPeripheralsOnThe54) {
    PicFlowProject p("PIC16F54");
    p.Output(1, "LED").Input(9, "BP");
    p.Sequence(0, {Action("LED=1")});
    ExpectGolden("pic_flow_54_plain.c", TextOf(PicFile(p)));
}

// Step 1 lights the output; the input's edges move the Grafcet on and back.
void TwoStepCycle(TestProject& p, const std::string& output, const std::string& input) {
    p.InitialStep(0, 0, 1, {output, "", "", ""});
    p.Transition(0, 1, input, "((" + input + "))");
    p.Step(0, 2, 2);
    p.Transition(0, 3, "_" + input, "((_" + input + "))");
    p.Jump(0, 4, 1);
}

// No reload at 20 MHz.
TEST(PicGolden, GrafcetOnThe84AAt20MHz) {
    TestProject p("PIC16F84A");
    p.config.ClockIndex = 16;
    p.Output(1, "LED").Input(9, "BP");
    TwoStepCycle(p, "LED", "BP");
    ExpectGolden("pic_grafcet_84a_20mhz.c", TextOf(PicFile(p)));
}

// The PIC16F54 has no interrupt to count the step timers in: nothing is
// written, and the message says why in the language of the interface.
TEST(PicGolden, AGrafcetOnThe54IsRefused) {
    TestProject p("PIC16F54");
    p.Output(1, "LED").Input(9, "BP");
    TwoStepCycle(p, "LED", "BP");
    const std::pair<Language, std::string> cases[] = {
        {Language::French, "Le PIC16F54 n'a pas d'interruption : un grafcet a besoin de "
                           "l'interruption du Timer0. Choisissez un autre circuit."},
        {Language::English, "The PIC16F54 has no interrupt: a Grafcet needs the Timer0 "
                            "interrupt. Choose another chip."},
        {Language::Spanish, "El PIC16F54 no tiene interrupciones: un grafcet necesita la "
                            "interrupci\xf3n del Timer0. Elija otro circuito."},
    };
    for (const auto& [language, text] : cases) {
        GeneratorInput in = p.Read();
        in.Texts = &StandardTexts(language);
        PicGeneration result = GeneratePicProgram(in);
        EXPECT_EQ(result.Outcome, PicOutcome::Refused);
        EXPECT_EQ(result.Refusal, text);
        EXPECT_TRUE(result.CodeText.empty());
    }
}

// The PIC16F628 would test the receive flag of a serial port that nothing
// sets up: the RX RS232 page is refused, and nothing is written.
TEST(PicGolden, AnRxPageOnThe628IsRefused) {
    PicFlowProject p("PIC16F628");
    p.Output(16, "LED");
    p.Option(3, {4});
    p.Sequence(0, {Action("LED=0")});
    p.Sequence(4, {Action("LED=1")});
    GeneratorInput in = p.Read();
    PicGeneration result = GeneratePicProgram(in);
    EXPECT_EQ(result.Outcome, PicOutcome::Refused);
    EXPECT_NE(result.Refusal.find("PIC16F628"), std::string::npos) << result.Refusal;
    EXPECT_TRUE(result.CodeText.empty());
    EXPECT_TRUE(result.TraceCodeText.empty());
    EXPECT_TRUE(result.AlgorithmText.empty());
}

// Names of one to six letters keep their columns; the RA4 field comes last;
// a counter input is declared elsewhere.
TEST(PicGolden, GrafcetPinsAndTheirPaddingOnThe84A) {
    TestProject p("PIC16F84A");
    p.Output(9, "LED1").Output(10, "A").Output(11, "MOTEUR");
    p.Input(12, "B").Input(13, "BP1").Input(14, "CRX");
    p.config.RA4 = {false, "BTN"};
    TwoStepCycle(p, "LED1", "BP1");
    PicGeneration result = Generate(p);
    ExpectGolden("pic_grafcet_84a_pins.c", TextOf(result.CodeText));
    ExpectGolden("pic_grafcet_84a_pins.txt", TextOf(result.AlgorithmText));
}

// Steps 1, 2 and 10: the step timers are declared, counted and monitored in
// text order; an output of two steps; a counter; the fast counter on RB0.
TEST(PicGolden, GrafcetTimersCountersAndTheFastCounterOnThe628) {
    TestProject p("PIC16F628");
    p.Input(9, "CR1").Input(10, "BP").Output(16, "LED").Output(15, "SIRENE");
    p.InitialStep(0, 0, 1, {"LED", "I_CR1", "", ""});
    p.Transition(0, 1, "BP", "((BP))");
    p.Step(0, 2, 2, {"C1++", "SIRENE", "", ""});
    p.Transition(0, 3, "TX2>100", "((TX2>100))");
    p.Step(0, 4, 10, {"LED", "", "", ""}, "C2=CR1");
    p.Transition(0, 5, "C1>=3", "((C1>=3))");
    p.Jump(0, 6, 1);
    PicGeneration result = Generate(p);
    ExpectGolden("pic_grafcet_628_timers.c", TextOf(result.CodeText));
    EXPECT_EQ(result.Tables.Names(), (std::vector<std::string>{"C1", "C2", "C3", "C4", "C5", "C6",
                                                               "TX1  ", "TX10 ", "TX2  "}));
}

// Channels 0 and 6: channel 6 chooses the converter set-up; two user
// routines.
TEST(PicGolden, GrafcetConverterAndRoutinesOnThe877) {
    TestProject p("PIC16F877");
    p.Input(1, "CAN0").Input(7, "CAN6").Output(25, "LAMPE");
    p.config.RoutineNames[0] = "moitie";
    p.config.RoutineBodies[0] = {"uns16 moitie(uns16 v)", "{", "return v/2;", "}"};
    p.config.RoutineNames[3] = "attendre";
    p.config.RoutineBodies[3] = {"void attendre(void)", "{", "C3=C3+1;", "}"};
    p.InitialStep(0, 0, 1, {"LAMPE", "", "", ""}, "attendre()");
    p.Transition(0, 1, "CAN0>512", "((moitie(CAN0)>256))");
    p.Step(0, 2, 2);
    p.Transition(0, 3, "CAN6<100", "((CAN6<100))");
    p.Jump(0, 4, 1);
    ExpectGolden("pic_grafcet_877_converter.c", TextOf(PicFile(p)));
}

// The robot board of the VESTRA mode: ten sensor slots (slot 5 on the RA4
// field, slot 10 on RB0) and three motor pairs on the PIC16F877.
TEST(PicGolden, GrafcetRobotBoardPinsOnThe877) {
    TestProject p("PIC16F877");
    for (int slot = 1; slot <= kSensorSlots; ++slot) {
        std::string name = SensorMnemonic(slot, 1 + (slot - 1) % 3);
        if (SensorPinRow(slot) == kRa4Row)
            p.config.RA4 = {false, name};
        else
            p.Input(SensorPinRow(slot), name);
    }
    for (int pair = 1; pair <= kMotorPairs; ++pair)
        for (const MotorOutput& motor : MotorPairOutputs(pair))
            p.Output(motor.Row, motor.Mnemonic);
    p.InitialStep(0, 0, 1);
    p.Transition(0, 1, "INFR1", "((INFR1))");
    p.Step(0, 2, 2, {"MOTE11", "MOTE21", "", ""});
    p.Transition(0, 3, "_MECA2.HALL3", "((_MECA2)&&(HALL3))");
    p.Jump(0, 4, 1);
    ExpectGolden("pic_grafcet_877_robot_board.c", TextOf(PicFile(p)));
}

} // namespace
} // namespace quorvel
