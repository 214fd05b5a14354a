// The AVR dialect adapter and the avr-gcc build, proven on programs shaped
// like the generated ones.
#include <gtest/gtest.h>

#include "tests/support/avr_build.h"
#include "tests/support/avr_dialect.h"
#include "tests/support/c_text.h"
#include "tests/support_selftest/avr_programs.h"

namespace quorvel::testtools {
namespace {

// Adapts one ATmega16 program, splits source and result into lines and compares them by index, so
// that a compiler message about line N of the result can be looked up at line N of the source.
TEST(AvrDialect, KeepsLineForLine) {
    std::string source = AvrFrameProgram("ATmega16");
    std::string adapted = CodeVisionToAvrGcc(source, "ATmega16");
    std::vector<std::string> in = SplitSourceLines(source);
    std::vector<std::string> out = SplitSourceLines(adapted);
    // This has to be an ASSERT: the checks below use an index found in the source to read the
    // result, which holds only while both have the same number of lines.
    ASSERT_EQ(in.size(), out.size());
    // Gives the index of the first source line containing the text. The text must occur in the
    // source, because the no-match value, in.size(), is not an index of either vector.
    auto lineOf = [&](const std::string& text) {
        for (std::size_t i = 0; i < in.size(); ++i)
            if (in[i].find(text) != std::string::npos) return i;
        return in.size();
    };
    // The vector goes through a QV_VECTOR_ macro, which common.h resolves for the chip being
    // built, and the routine's own name survives only as a comment.
    EXPECT_EQ(out[lineOf("interrupt [TIM0_OVF]")], "ISR(QV_VECTOR_TIM0_OVF) /* timer0_ovf_isr */");
    EXPECT_EQ(out[lineOf("#asm(\"sei\")")], "__asm__ __volatile__(\"sei\");");
    // The assembler line is commented out instead of removed; dropping it would shift every line
    // after it.
    EXPECT_EQ(out[lineOf(".equ __lcd_port")], "//    .equ __lcd_port=0x18");
    // The spacing is compared too, including the trailing blanks. QV_BIT pastes the bit number
    // onto b, so PORTB.3 ends up as the field b3.
    EXPECT_EQ(out[lineOf("#define LED")], "#define LED                (QV_BIT(PORTB,3))   ");
    // A bit declaration needs no rewriting, since common.h makes bit a typedef of _Bool.
    EXPECT_EQ(out[lineOf("bit X1 ,X2 ;")], in[lineOf("bit X1 ,X2 ;")]) << "nothing added";
    EXPECT_EQ(out[lineOf("unsigned char texte[6];")], in[lineOf("unsigned char texte[6];")]);
    EXPECT_EQ(out[lineOf("void main(void)")], "int main(void)");
}

TEST(AvrDialect, LeavesCommentsAndStringsAlone) {
    // Each of the three names has the NAME.n form that is rewritten in code; here they sit in a
    // line comment, a string and a block comment.
    std::string adapted =
        CodeVisionToAvrGcc("// PORTB.3 \"x\"\nchar* t = \"PINA.0\"; /* DDRC.1 */\n", "ATmega16");
    EXPECT_NE(adapted.find("// PORTB.3"), std::string::npos);
    EXPECT_NE(adapted.find("\"PINA.0\""), std::string::npos);
    EXPECT_NE(adapted.find("/* DDRC.1 */"), std::string::npos);
}

TEST(AvrBuild, FrameProgramBuildsForEveryChip) {
    for (const std::string& chip : AvrChipNames()) {
        AvrBuildResult build = BuildCodeVisionProgram(AvrFrameProgram(chip), chip);
        EXPECT_TRUE(build.Ok) << chip << "\n" << build.Diagnostics;
        // Ok alone would let warnings through; empty diagnostics require the build to be silent as
        // well.
        EXPECT_EQ(build.Diagnostics, "") << chip;
    }
}

// Chip-dependent pieces: each builds on the chips of its group and is
// refused on the chips that lack what it uses.
struct ChipPiece {
    const char* Name;
    // File-scope code without chip include or main(); the test adds both.
    const char* Code;
    std::vector<std::string> BuildsOn;
    // May be empty. A chip in neither list is not tried: the timer1 link piece, for example, says
    // nothing about the ATmega32.
    std::vector<std::string> RefusedOn;
};

// The same three chips for which common.h defines the UART_ vectors. The uart and usart pieces use
// this list and the next one with the roles swapped.
const std::vector<std::string> kUartChips = {"AT90S8515", "AT90S2313", "AT90S8535"};
const std::vector<std::string> kUsartChips = {"ATmega8515", "ATmega8535", "ATmega32", "ATmega323",
                                              "ATmega16"};
const std::vector<std::string> kTimer2LinkChips = {"AT90S8535", "ATmega16", "ATmega32", "ATmega323",
                                                   "ATmega8535"};

// A piece is tied to its chips by the registers and vectors it names. The uart piece on an
// ATmega16, for instance, meets UART_RXC, which expands to no_UART_RXC_interrupt_on_this_chip[-1]
// and is rejected.
const ChipPiece kPieces[] = {
    {"uart", R"(unsigned char RX_RS232()
  {unsigned char reception;
   if ((USR &0x80)==0x80)
      reception=UDR;
   while ((USR &0x20)==0x00);
   return reception;
  }
interrupt [UART_RXC] void usart_rx_isr(void)
{
RX_RS232();
}
void init(void)
{
 UCR = 0x98;
 UBRR = 0x19;
}
)",
     kUartChips, kUsartChips},
    {"usart", R"(void TX_RS232(unsigned char valeur)
  {UDR=valeur;
   while ((UCSRA &0x20)==0x00);
  }
interrupt [USART_RXC] void usart_rx_isr(void)
{
TX_RS232(UDR);
}
void init(void)
{
 UCSRA = 0x00;
 UCSRB = 0x98;
 UCSRC = 0x86;
 UBRRH = 0x00;
 UBRRL = 0x19;
 GICR|= 0x40;
}
)",
     kUsartChips, kUartChips},
    {"timer1 link",
     R"(unsigned short map;
void lpt(unsigned short sortie)
{
unsigned char decalage; 
    decalage=0;
    while (decalage<16)
      { if (PINB.7)
         {if (((sortie>>decalage) & 0x01)==0x01)
           PORTB.6=1;
           else
           PORTB.6=0;
      while (PINB.7);
      decalage++;  
         }
       } 
}

interrupt [TIM1_OVF] void timer1_ovf_isr(void)
{unsigned short PA,PB,PC,PD;
TCNT1H=0xFF;
TCNT1L=0xD9;
if (PINB.5) 
   {PORTB.6=0;
    lpt(map); 
    PB=PINB;
    PD=PIND;
    lpt(PB<<8);
    lpt(PD<<8);
    while (PINB.5); 
   }
   else
   PORTB.6=1; 
}
void init(void)
{
 TCCR1A=0x00;
 TCCR1B=0x00;
 TCNT1H=0xFF;
 TCNT1L=0xD9;
 OCR1AL=0x00;
 OCR1AH=0x00;
 OCR1BL=0x00;
 OCR1BH=0x00;
 GIMSK = 0x40;
}
)",
     {"AT90S8515"},
     {"AT90S2313", "ATmega16", "ATmega8535"}},
    {"timer2 link",
     R"(interrupt [TIM2_OVF] void timer2_ovf_isr(void)
{unsigned short PA,PB,PC,PD;
TCNT2=0;
PA=PINA;
PC=PINC;
}
void init(void)
{
 ASSR=0x00;
 TCCR2=0x07;
 TCNT2=0x00;
 OCR2=0x00;
}
)",
     kTimer2LinkChips,
     {"AT90S8515", "AT90S2313", "ATmega8515"}},
    {"adc of ATmega16, ATmega32, ATmega8535",
     R"(unsigned short CAN(unsigned char entree)
{
ADMUX=entree;
ADCSRA|=0x40;
while ((ADCSRA & 0x10)==0);
ADCSRA|=0x10;
return ADCW;
}
)",
     {"ATmega16", "ATmega32", "ATmega8535"},
     {"AT90S8535", "ATmega323", "AT90S8515", "AT90S2313", "ATmega8515"}},
    {"adc of AT90S8535, ATmega323",
     R"(unsigned short CAN(unsigned char entree)
{
ADMUX=entree;
ADCSR|=0x40;
while ((ADCSR & 0x10)==0);
ADCSR|=0x10;
return ADCW;
}
)",
     {"AT90S8535", "ATmega323"},
     {"ATmega16", "ATmega32", "ATmega8535", "AT90S8515", "AT90S2313", "ATmega8515"}},
    {"pwm of AT90S2313",
     R"(void PWM1(unsigned long alpha1)
    {
    unsigned short maxi;
    maxi=0x00FF;
    OCR1=maxi-(((100-alpha1) * maxi)/100);
    }
)",
     {"AT90S2313"},
     {}},
};

TEST(AvrBuild, ChipDependentPiecesBuildWhereTheChipHasThem) {
    auto build = [](const ChipPiece& piece, const std::string& chip) {
        // The include comes first because the piece relies on its declarations. main() stays empty
        // and calls nothing from the piece: only compiling is tested. Line ends are converted
        // once, on the assembled text.
        std::string source =
            WithCrLf(AvrChipInclude(chip) + "\n" + piece.Code + "void main(void)\n{\n}\n");
        return BuildCodeVisionProgram(source, chip);
    };
    for (const ChipPiece& piece : kPieces) {
        for (const std::string& chip : piece.BuildsOn) {
            AvrBuildResult result = build(piece, chip);
            EXPECT_TRUE(result.Ok) << piece.Name << " on " << chip << "\n" << result.Diagnostics;
        }
        // Only the failure is checked, not its cause. The loop above shows that the same code is
        // valid elsewhere, so a mere typing error in a piece would show up there.
        for (const std::string& chip : piece.RefusedOn)
            EXPECT_FALSE(build(piece, chip).Ok) << piece.Name << " on " << chip;
    }
}

TEST(AvrBuild, RefusesWhatTheDialectsCompilerWouldRefuse) {
    struct Case {
        const char* Name;
        const char* Code;
        // Ties the failure to its intended cause, since a program can fail to build for other
        // reasons.
        const char* Message; // part of the diagnostics
    } cases[] = {
        {"undeclared function", "void main(void)\n{\nlcd_init(16);\n}\n", "lcd_init"},
        {"undeclared name", "void main(void)\n{\nPORTB.3=MOTOR;\n}\n", "MOTOR"},
        {"unknown vector", "interrupt [TIM9_OVF] void f(void)\n{\n}\n",
         "unknown interrupt vector TIM9_OVF"},
        {"vector the chip lacks", "interrupt [TIM2_OVF] void f(void)\n{\n}\n",
         "no_TIM2_OVF_interrupt_on_this_chip"},
        {"assembler block left open", "#asm\n .equ __lcd_port=0x18\n", "#asm without #endasm"},
    };
    // The chip matters for the vector cases: TIM9_OVF has no QV_VECTOR_ macro at all, while
    // TIM2_OVF has one that, on the ATmega8515 without Timer 2, expands to the rejected
    // declaration whose name is expected in the message.
    for (const Case& c : cases) {
        AvrBuildResult build =
            BuildCodeVisionProgram(AvrChipInclude("ATmega8515") + "\n" + c.Code, "ATmega8515");
        EXPECT_FALSE(build.Ok) << c.Name;
        EXPECT_NE(build.Diagnostics.find(c.Message), std::string::npos) << c.Name << "\n"
                                                                        << build.Diagnostics;
    }
}

// Checks two separate barriers: the comparison of the program's include with the requested chip,
// and the #error in the chip header.
TEST(AvrBuild, RefusesAProgramWrittenForAnotherChip) {
    AvrBuildResult build = BuildCodeVisionProgram(AvrFrameProgram("ATmega32"), "ATmega16");
    EXPECT_FALSE(build.Ok);
    EXPECT_NE(build.Diagnostics.find("includes <mega32.h> but is built for ATmega16"),
              std::string::npos)
        << build.Diagnostics;
    // Adapting for the ATmega32 matches the program, so the first barrier is passed. Compiling for
    // atmega16 then leaves __AVR_ATmega32__ undefined, and chip_ATmega32.h stops the build.
    build = CompileForAvr(CodeVisionToAvrGcc(AvrFrameProgram("ATmega32"), "ATmega32"), "atmega16");
    EXPECT_FALSE(build.Ok);
    EXPECT_NE(build.Diagnostics.find("written for the ATmega32"), std::string::npos);
}

} // namespace
} // namespace quorvel::testtools
