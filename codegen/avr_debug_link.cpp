/*
 * Builds the board's half of the debug link as lines of C, for a given chip and kind of program.
 * AvrLinkTimerOf makes the choice that the set-up, the TIMSK bit and the interrupt handler share,
 * so that all three name the same timer. The handler calls lpt(), which is therefore emitted
 * before it, and in a flowchart it shares map and OK with step(), so AvrFlowLinkDeclarations must
 * come earlier in the program.
 */
#include "codegen/avr_debug_link.h"

#include "codegen/avr_frame.h"

namespace quorvel {
namespace {

// Asked only once Timer1 is chosen: of its three chips, AT90S2313 has no second compare register
// to clear.
bool HasOcr1B(std::string_view chip) {
    return chip == "AT90S8515" || chip == "ATmega8515";
}

// Sends the lowest bit first, one for each high level on PB7; waiting for the fall keeps one pulse
// from counting twice. 0x0005 goes out as 1, 0, 1, then thirteen zeros.
const std::vector<std::string> kLptRoutine = {
    "void lpt(unsigned short sortie)",
    "{",
    "unsigned char decalage; ",
    "    decalage=0;",
    "    while (decalage<16)",
    "      { if (PINB.7)",
    "         {if (((sortie>>decalage) & 0x01)==0x01)",
    "           PORTB.6=1;",
    "           else",
    "           PORTB.6=0;",
    "      while (PINB.7);",
    "      decalage++;  ",
    "         }",
    "       } ",
    "}",
    "",
};

const std::vector<std::string> kStepRoutine = {
    "void step(unsigned short envoi)",
    "     {",
    "      OK=0;",
    "      map=envoi;",
    "      while (OK==0);",
    "     }",
    "",
};

// Absent ports are sent as zeros, so the frame keeps its layout. PA=0x12 and PB=0x34 go out as
// 0x3412.
std::vector<std::string> PortWordLines(std::string_view chip) {
    bool noAC = !AvrChipHasPortsAC(chip);
    return {
        noAC ? "    PA=0x00;" : "    PA=PINA;",
        "    PB=PINB;",
        noAC ? "    PC=0x00;" : "    PC=PINC;",
        "    PD=PIND;",
        "    lpt(PA+(PB<<8));",
        "    lpt(PC+(PD<<8));",
    };
}

} // namespace

AvrLinkTimer AvrLinkTimerOf(std::string_view chip) {
    if (chip == "AT90S8515" || chip == "AT90S2313" || chip == "ATmega8515")
        return AvrLinkTimer::Timer1;
    return AvrLinkTimer::Timer2;
}

// Bits 0 to 4 are kept: 0xFF becomes 0x5F.
std::uint8_t AvrLinkDdrb(std::uint8_t ddrb) {
    return static_cast<std::uint8_t>((ddrb & 0x1F) | 0x40);
}

std::uint8_t AvrLinkTimskBit(std::string_view chip) {
    return AvrLinkTimerOf(chip) == AvrLinkTimer::Timer1 ? 0x80 : 0x40;
}

std::vector<std::string> AvrLinkTimerSetup(std::string_view chip) {
    if (AvrLinkTimerOf(chip) == AvrLinkTimer::Timer2)
        return {
            " ASSR=0x00;", " TCCR2=0x07;", " TCNT2=0x00;", " OCR2=0x00;", "", " PORTB.6=1;", ""};
    std::vector<std::string> lines = {" TCCR1A=0x00;", " TCCR1B=0x00;", " TCNT1H=0xFF;",
                                      " TCNT1L=0xD9;", " OCR1AL=0x00;", " OCR1AH=0x00;"};
    if (HasOcr1B(chip)) Append(lines, {" OCR1BL=0x00;", " OCR1BH=0x00;"});
    // The prescaler comes last, so counting starts from the preloaded 0xFFD9, 39 counts before
    // overflow.
    Append(lines, {" TCCR1A=0x00;", " TCCR1B=0x05;", "", " PORTB.6=1;", ""});
    return lines;
}

std::vector<std::string> AvrFlowLinkDeclarations() {
    // The link's handler reads map and sets OK, which step() waits on.
    return {"volatile unsigned short map;", "volatile unsigned char OK;"};
}

std::vector<std::string> AvrLinkRoutines(const DebugLinkInput& input) {
    const bool grafcet = input.Program == LinkProgram::Grafcet;
    const bool timer1 = AvrLinkTimerOf(input.Chip) == AvrLinkTimer::Timer1;
    std::vector<std::string> lines = {input.RoutineComment};
    Append(lines, kLptRoutine);
    lines.push_back(timer1 ? "interrupt [TIM1_OVF] void timer1_ovf_isr(void)"
                           : "interrupt [TIM2_OVF] void timer2_ovf_isr(void)");
    lines.push_back("{unsigned short PA,PB,PC,PD;");
    if (grafcet) lines.push_back(" unsigned short E1,E2,E3,E4,E5,E6;");
    // Timer1 overflows to zero, so each interrupt must load the short count again.
    if (timer1)
        Append(lines, {"TCNT1H=0xFF;", "TCNT1L=0xD9;"});
    else
        lines.push_back("TCNT2=0;");
    Append(lines, {"if (PINB.5) ", "   {PORTB.6=0;"});
    if (grafcet)
        Append(lines, StepWordFrame(input.PlacedSteps));
    else
        Append(lines, {"    OK=1; ", "    lpt(map); "});
    Append(lines, PortWordLines(input.Chip));
    Append(lines, MonitoredSlotLines(input.SlotNames));
    // Waiting for PB5 to fall gives one frame per request.
    if (grafcet)
        Append(lines, {"    while (PINB.5);", "   }", "   else", "   PORTB.6=1;", "}"});
    else
        Append(lines, {"    while (PINB.5); ", "   }", "   else", "   PORTB.6=1; ", "}"});
    if (!grafcet) Append(lines, kStepRoutine);
    return lines;
}

} // namespace quorvel
