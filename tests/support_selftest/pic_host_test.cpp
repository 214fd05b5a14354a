// The PIC dialect adapter and the host runner, proven on a Grafcet-shaped
// CC5X program: a lamp on RC2 that follows a button on RB0, a step timer
// counted by the Timer 0 routine, and an analogue reading.
#include <gtest/gtest.h>

#include "tests/support/c_text.h"
#include "tests/support/pic_dialect.h"
#include "tests/support/pic_host.h"
#include "tests/support_selftest/avr_programs.h"

namespace quorvel::testtools {
namespace {

// Builds a two-step program whose main loop sets the lamp from X2 first and evaluates the
// transitions afterwards, so a step change shows on the lamp one pass later. Leaving step 2 needs
// the button released and TX2 above 2. TX1 and TX2 are counted in the interrupt routine, each only
// while its step is active and otherwise reset to 0. The tests below rely on this order and these
// limits.
std::string PicGrafcetProgram(const std::string& chip) {
    return WithCrLf("#pragma chip " + chip +
                    R"(
#include <int16CXX.H>

//D)"
                    "\xE9"
                    R"(finition des sorties
#pragma bit LED         @ PORTC.2  
//D)"
                    "\xE9"
                    R"(finition des entr)"
                    "\xE9"
                    R"(es
#pragma bit BP          @ PORTB.0  
#define _BP             BP==0 

//Liste des variables
bit PX1 ,PX2 ;    //Variables )"
                    "\xE9"
                    R"(tapes
bit X1 ,X2 ;    //Variables )"
                    "\xE9"
                    R"(tapes
uns16 C1,C2,C3,C4,C5,C6;    //Variables compteur
uns16 TX1  ,TX2  ;    //Variables tempo
uns16 CAN0;

uns16 CAN(uns8 entree);
#pragma origin 4
interrupt int_server(void)
{
int_save_registers
if (T0IF)
{
 TMR0 = 0xD9;
 T0IF = 0;
CAN0=CAN(0);

if (X1 ) TX1  ++;    else TX1  =0;
if (X2 ) TX2  ++;    else TX2  =0;
}
int_restore_registers
}

// Conversion CAN
uns16 CAN(uns8 entree)
{
uns16 i;
uns8 registre;
registre=entree * 8;
registre=registre+1;
ADCON0=registre;
GO=1;
while (GO);
i=ADRESH * 256;
i=ADRESL + i;
return i;
}

void init(void)
{
 TRISA=0x01;
 PORTA=0x00;
 TRISB=0x01;
 PORTB=0x00;
 TRISC=0x00;
 PORTC=0x00;
 TMR0 = 0xD9;
 OPTION = 0x07;
 GIE = 1;
 PEIE = 1;
 RBIE = 0;
 T0IF = 0;
 T0IE = 1;
 INTE = 0;
 ADCON1=0x8E;
}

//Programme Principal
void main(void)
{
init();

C1=0;C2=0;C3=0;C4=0;C5=0;C6=0;
X1 =1;
X2 =0;

while(1)
   {
if ((X2 ))
   LED   =1;
   else
   LED   =0;
PX1 =X1 ;
PX2 =X2 ;

if ((X1 ) && ((BP)))
   {X1 =0;X2 =1;}
if ((X2 ) && ((_BP)&&(TX2  >2)))
   {X2 =0;X1 =1;}
   };
}
)");
}

TEST(PicDialect, KeepsLineForLineAndHooksTheLoops) {
    std::string source = PicGrafcetProgram("PIC16F877");
    std::vector<std::string> in = SplitSourceLines(source);
    std::vector<std::string> out = SplitSourceLines(Cc5xToHostC(source, "PIC16F877"));
    // The adapted text may be longer than the source, but source line i must still be found at
    // out[i].
    ASSERT_GE(out.size(), in.size());
    // The fallback text equals none of the expected lines, so a search that finds nothing fails
    // its comparison.
    auto adapted = [&](const std::string& text) {
        for (std::size_t i = 0; i < in.size(); ++i)
            if (in[i].find(text) != std::string::npos) return out[i];
        return std::string("(no such line)");
    };
    EXPECT_EQ(adapted("#pragma chip"), "#include \"quorvel_cc5x/chip_PIC16F877.h\"");
    EXPECT_EQ(adapted("#include <int16CXX.H>"), "#include \"quorvel_cc5x/interrupt.h\"");
    EXPECT_EQ(adapted("#pragma bit LED"), "#define LED QV_BIT(PORTC,2)");
    EXPECT_EQ(adapted("#pragma origin"), "/* origin 4 */");
    EXPECT_EQ(adapted("interrupt int_server"), "void int_server(void)");
    // The comma operator calls the hook before each evaluation of the condition, whose value still
    // decides the loop. The endless main loop gets QV_PASS and a loop that waits for something
    // gets QV_WAIT, which lets the host count the two separately.
    EXPECT_EQ(adapted("while(1)"), "while(QV_PASS(__LINE__), (1))");
    EXPECT_EQ(adapted("while (GO);"), "while (QV_WAIT(__LINE__), (GO));");
}

// Follows one full cycle of the two steps: press, hold in step 2, release, three ticks, back to
// step 1.
TEST(PicHost, LampFollowsTheButtonThroughTheSteps) {
    PicBuildResult build = BuildCc5xProgram(PicGrafcetProgram("PIC16F877"), "PIC16F877");
    ASSERT_TRUE(build.Ok) << build.Diagnostics;
    PicHostRun run(build);
    ASSERT_TRUE(run.Ok()) << run.Error();

    // The button has not been pressed, so the program stays in step 1 and the lamp stays off.
    ASSERT_TRUE(run.RunPasses(3));
    EXPECT_FALSE(run.Pin('C', 2));
    EXPECT_EQ(run.Register("TRISC"), 0x00);

    run.SetInput('B', 0, true);
    // The first of these passes only moves the program to step 2, after the lamp has been set; the
    // second one lights it.
    ASSERT_TRUE(run.RunPasses(3));
    EXPECT_TRUE(run.Pin('C', 2));
    // The count runs on across calls: 3 + 3.
    EXPECT_EQ(run.PassCount(), 6);

    // Released: the lamp stays on until step 2 has lasted three ticks.
    run.SetInput('B', 0, false);
    // No tick has happened yet, so TX2 is 0 and the condition TX2 > 2 holds the program in step 2.
    ASSERT_TRUE(run.RunPasses(2));
    EXPECT_TRUE(run.Pin('C', 2));
    // Step 2 is active, so each tick adds one to TX2: 1, 2, 3. Three is the first value above 2.
    for (int tick = 0; tick < 3; ++tick)
        ASSERT_TRUE(run.TimerTick());
    EXPECT_EQ(run.Variable("TX2", 2), 3u);
    EXPECT_FALSE(run.Register("INTCON") & 0x04) << "the routine clears T0IF";
    // Two passes are needed: the first still sets the lamp on and then returns to step 1, the
    // second turns it off.
    ASSERT_TRUE(run.RunPasses(2));
    EXPECT_FALSE(run.Pin('C', 2));
}

TEST(PicHost, InterruptsRunOnlyWhenTheProgramEnabledThem) {
    PicBuildResult build = BuildCc5xProgram(PicGrafcetProgram("PIC16F877"), "PIC16F877");
    ASSERT_TRUE(build.Ok) << build.Diagnostics;
    PicHostRun run(build);
    // The value must be set before the tick, because the interrupt routine does the conversion.
    run.SetAnalogue(0, 700);
    // No pass was requested before this tick, yet TX1 must become 1. That needs T0IE and GIE from
    // init() and X1=1 from main, so the start of the program has to run before the interrupt is
    // served.
    ASSERT_TRUE(run.TimerTick()) << run.Error();
    // The program puts the result together from two registers: 700 is 2 * 256 + 188, so ADRESH
    // must hold 2 and ADRESL 188.
    EXPECT_EQ(run.Variable("CAN0", 2), 700u) << "right-justified by ADCON1=0x8E";
    EXPECT_EQ(run.Variable("TX1", 2), 1u);

    // A false return means that the routine did not run; raising the flag is separate from serving
    // it.
    EXPECT_FALSE(run.ExternalInterrupt()) << "INTE is 0";
    EXPECT_TRUE(run.Register("INTCON") & 0x02) << "the flag is still raised";
    // Only this one bit is cleared and GIE stays as it was, so the refusal of the next tick comes
    // from T0IE alone. TX1 keeps its 1 as proof that the routine did not run.
    run.SetRegister("INTCON", run.Register("INTCON") & ~0x20); // T0IE off
    EXPECT_FALSE(run.TimerTick());
    EXPECT_EQ(run.Variable("TX1", 2), 1u);
}

// The same build is run twice, once with CLOCK never driven and once with a hook that drives it.
TEST(PicHost, AWaitThatNeverEndsStopsTheRun) {
    std::string source = WithCrLf(R"(#pragma chip PIC16F84A
#pragma bit CLOCK       @ PORTB.6  
uns8 seen;
void main(void)
{
 TRISB=0x40;
while (1)
   {
   while (CLOCK==0)
      {
      }
   seen++;
   }
}
)");
    PicBuildResult build = BuildCc5xProgram(source, "PIC16F84A");
    ASSERT_TRUE(build.Ok) << build.Diagnostics;
    PicHostRun stuck(build);
    // Lowers the limit on turns of a wait so that the endless loop ends quickly, with the state
    // Stuck instead of a hang.
    stuck.WaitLimit = 1000;
    EXPECT_FALSE(stuck.RunPasses(1));
    EXPECT_EQ(stuck.GetState(), PicHostRun::State::Stuck);
    // Lines are counted from 1 in the dialect source, where the ninth is while (CLOCK==0). This
    // works because the adapter keeps the line numbers.
    EXPECT_EQ(stuck.Error(), "the program waits for ever at line 9");

    PicHostRun clocked(build);
    int turns = 0;
    // Raises the pin on every tenth turn and lowers it on the others. The hook runs before the
    // condition is read, so turn 10 ends the first wait, turn 11 starts the next one with the pin
    // low, and four passes give seen = 4.
    clocked.OnWait([&](int) { clocked.SetInput('B', 6, ++turns % 10 == 0); });
    ASSERT_TRUE(clocked.RunPasses(4)) << clocked.Error();
    EXPECT_EQ(clocked.Variable("seen"), 4u);
}

// The routine clears T0IF and then waits for CLOCK, which leaves a window for a second tick while
// it is still active.
TEST(PicHost, TheInterruptRoutineDoesNotNest) {
    std::string source = WithCrLf(R"(#pragma chip PIC16F877
#include <int16CXX.H>
#pragma bit CLOCK       @ PORTB.6  
uns8 entered;
#pragma origin 4
interrupt int_server(void)
{
int_save_registers
if (T0IF)
{
 T0IF = 0;
 entered++;
 while (CLOCK==0)
   {
   }
}
int_restore_registers
}
void main(void)
{
 TRISB=0x40;
 GIE = 1;
 T0IE = 1;
while (1)
   {
   }
}
)");
    PicBuildResult build = BuildCc5xProgram(source, "PIC16F877");
    ASSERT_TRUE(build.Ok) << build.Diagnostics;
    PicHostRun run(build);
    int turns = 0;
    // Runs inside the routine's own wait, so the inner TimerTick comes from within the outer one.
    // The fifth turn sets the pin and lets the routine finish.
    run.OnWait([&](int) {
        EXPECT_FALSE(run.TimerTick()); // T0IF is raised again, the routine is busy
        run.SetInput('B', 6, ++turns == 5);
    });
    EXPECT_TRUE(run.TimerTick()) << run.Error();
    // A nested run would have counted entered up to 2 or more.
    EXPECT_EQ(run.Variable("entered"), 1u);
    EXPECT_EQ(turns, 5);
}

// Without an endless loop there are no passes to count: RunToEnd is the call that fits, and
// RunPasses must report false once main has returned.
TEST(PicHost, ProgramWithoutMainLoopRunsToItsEnd) {
    PicBuildResult build = BuildCc5xProgram(
        "#pragma chip PIC16F628\r\nvoid main(void)\r\n{\r\n TRISB=0x00;\r\n PORTB=0x5A;\r\n}\r\n",
        "PIC16F628");
    ASSERT_TRUE(build.Ok) << build.Diagnostics;
    PicHostRun run(build);
    EXPECT_TRUE(run.RunToEnd());
    EXPECT_EQ(run.Register("PORTB"), 0x5A);
    EXPECT_FALSE(run.RunPasses(1));
    EXPECT_FALSE(run.Interrupt()) << "no interrupt routine";
}

// Each chip declares only the registers it has.
TEST(PicHost, ChipsDeclareTheirOwnRegisters) {
    struct Piece {
        // Statements for the body of main; the build below adds the chip line and the braces. They
        // carry their own CR LF because WithCrLf is not used here.
        const char* Code;
        // As the first piece shows, the list may be all of PicChipNames(), and RefusedOn may be
        // empty when no chip is expected to refuse.
        std::vector<std::string> BuildsOn, RefusedOn;
    } pieces[] = {
        {" TMR0 = 0xD9;\r\n OPTION = 0x07;\r\n TRISA=0x00;\r\n TRISB=0xFF;\r\n",
         PicChipNames(),
         {}},
        {" GIE = 1;\r\n T0IE = 1;\r\n RBIE = 0;\r\n",
         {"PIC16F84A", "PIC16F628", "PIC16F877A"},
         {"PIC16F54"}},
        {" EEIE = 0;\r\n", {"PIC16F84A"}, {"PIC16F54", "PIC16F877"}},
        {" PEIE = 1;\r\n T1CON=0x31;\r\n TMR1H=0xD8;\r\n PIE1=0x01;\r\n",
         {"PIC16F627", "PIC16F872", "PIC16F877A"},
         {"PIC16F84A"}},
        {" SPBRG = 0x19;\r\n TXSTA = 0x24;\r\n RCIE = 1;\r\n RCSTA = 0x90;\r\n TXREG=RCREG;\r\n",
         {"PIC16F628", "PIC16F870", "PIC16F876", "PIC16F877A"},
         {"PIC16F84A", "PIC16F872"}},
        {" ADCON1=0x06;\r\n GO=1;\r\n", {"PIC16F870", "PIC16F877"}, {"PIC16F628", "PIC16F84A"}},
        {" TRISC=0x00;\r\n PORTC=0x00;\r\n", {"PIC16F870", "PIC16F876"}, {"PIC16F628"}},
        {" TRISD=0x00;\r\n TRISE=0x00;\r\n PORTE.2=1;\r\n",
         {"PIC16F871", "PIC16F874", "PIC16F877", "PIC16F877A"},
         {"PIC16F876", "PIC16F873"}},
        {" CMCON=0x07;\r\n", {"PIC16F627", "PIC16F877A"}, {"PIC16F877"}},
    };
    for (const Piece& piece : pieces) {
        auto build = [&](const std::string& chip) {
            return BuildCc5xProgram("#pragma chip " + chip + "\r\nvoid main(void)\r\n{\r\n" +
                                        piece.Code + "}\r\n",
                                    chip);
        };
        for (const std::string& chip : piece.BuildsOn) {
            PicBuildResult result = build(chip);
            EXPECT_TRUE(result.Ok) << chip << ":\n" << piece.Code << result.Diagnostics;
        }
        for (const std::string& chip : piece.RefusedOn)
            EXPECT_FALSE(build(chip).Ok) << chip << ":\n" << piece.Code;
    }
}

TEST(PicHost, RefusesWhatTheDialectsCompilerWouldRefuse) {
    struct Case {
        const char* Name;
        std::string Source;
        // Part of the diagnostics that must appear, so that a case cannot pass by failing for
        // another reason.
        const char* Message;
    } cases[] = {
        {"another chip", "#pragma chip PIC16F628\r\nvoid main(void)\r\n{\r\n}\r\n",
         "written for the PIC16F628 but is built for PIC16F877"},
        {"no chip line", "void main(void)\r\n{\r\n}\r\n", "no #pragma chip line"},
        {"bit without address",
         "#pragma chip PIC16F877\r\n#pragma bit LED          \r\nvoid main(void)\r\n{\r\n}\r\n",
         "the bit LED has no address"},
        {"undeclared function",
         "#pragma chip PIC16F877\r\nvoid main(void)\r\n{\r\nlcd_init(16);\r\n}\r\n", "lcd_init"},
        {"implicit int",
         "#pragma chip PIC16F877\r\nf(void)\r\n{\r\n}\r\nvoid main(void)\r\n{\r\n}\r\n",
         "implicit-int"},
        {"routine registers without their include",
         "#pragma chip PIC16F877\r\ninterrupt int_server(void)\r\n{\r\nint_save_registers\r\n}\r\n"
         "void main(void)\r\n{\r\n}\r\n",
         "int_save_registers"},
    };
    // Everything is built for the PIC16F877, and the first case fails because its own chip line
    // names another chip. The implicit-int text is the name of the compiler diagnostic, one of
    // those in kStrictCDiagnostics.
    for (const Case& c : cases) {
        PicBuildResult build = BuildCc5xProgram(c.Source, "PIC16F877");
        EXPECT_FALSE(build.Ok) << c.Name;
        EXPECT_NE(build.Diagnostics.find(c.Message), std::string::npos) << c.Name << "\n"
                                                                        << build.Diagnostics;
    }
}

} // namespace
} // namespace quorvel::testtools
