// Generated PIC programs run on the host, their main loop driven pass by
// pass with scripted inputs: the outputs follow the diagram, also for
// diagrams drawn as a student would on a PIC16F877.
#include <gtest/gtest.h>

#include "codegen/pic_generator.h"
#include "golden.h"
#include "pic_projects.h"
#include "tests/support/pic_host.h"

namespace quorvel {
namespace {

using testtools::BuildCc5xProgram;
using testtools::PicBuildResult;
using testtools::PicHostRun;

PicBuildResult Build(TestProject& project) {
    GeneratorInput in = project.Read();
    PicGeneration result = GeneratePicProgram(in);
    EXPECT_EQ(result.Outcome, PicOutcome::Written);
    return BuildCc5xProgram(TextOf(result.SavedText(in.ProjectKind)).ToText(), project.config.Chip);
}

// An endless loop on the main page: the push button on RB1 lights the LED
// on RB0; the Timer0 page counts its ticks, the INT0 page clears the count
// and the RX page stores the byte received.
TEST(PicHostRun, AFlowchartFollowsItsInputsAndServesItsInterruptPages) {
    PicFlowProject p("PIC16F877");
    p.Output(9, "LED").Input(10, "BP");
    p.config.Variables[3] = {"ticks"};
    p.config.Timer0Prescaler = 1;
    p.config.Timer0Reload = 100;
    p.Option(0).Option(1, {1}).Option(3, {4});
    p.Output(23, "TX").Input(24, "RX");
    const std::string H(kHorizontalMarker), V(kVerticalMarker), Bas(kBasMarker);
    p.Put(0, 0, 0, std::string(kBeginMarker))
        .Put(0, 0, 1, std::string(kJunctionMarker))
        .Put(0, 0, 2, LoopTestText("1", "((1==1))"))
        .Put(0, 1, 2, IfText("BP", "((BP==1))"))
        .Put(0, 2, 2, Bas)
        .Put(0, 1, 3, ActionText({"LED=1", "", "", ""}))
        .Put(0, 2, 3, ActionText({"LED=0", "", "", ""}))
        .Put(0, 1, 4, std::string(kJoinIfMarker))
        .Put(0, 2, 4, std::string(kFinIf2Marker))
        .Put(0, 1, 5, std::string(kFinWhileMarker))
        .Put(0, 2, 5, H)
        .Put(0, 3, 5, std::string(kFinIf2Marker))
        .Put(0, 3, 4, V)
        .Put(0, 3, 3, V)
        .Put(0, 3, 2, V)
        .Put(0, 3, 1, Bas)
        .Put(0, 2, 1, H)
        .Put(0, 1, 1, H)
        .Put(0, 0, 3, std::string(kEndMarker));
    p.Sequence(1, {CalculationText({"ticks=ticks+1", "", "", ""})});
    p.Sequence(2, {CalculationText({"ticks=0", "", "", ""})});
    p.Sequence(4, {CalculationText({"ticks=RX_RS232()", "", "", ""})});

    PicBuildResult build = Build(p);
    ASSERT_TRUE(build.Ok) << build.Diagnostics;
    PicHostRun run(build);
    ASSERT_TRUE(run.RunPasses(1)) << run.Error();
    EXPECT_FALSE(run.Pin('B', 0));
    run.SetInput('B', 1, true);
    ASSERT_TRUE(run.RunPasses(1)) << run.Error();
    EXPECT_TRUE(run.Pin('B', 0));
    run.SetInput('B', 1, false);
    ASSERT_TRUE(run.RunPasses(2)) << run.Error();
    EXPECT_FALSE(run.Pin('B', 0));

    EXPECT_TRUE(run.TimerTick());
    EXPECT_TRUE(run.TimerTick());
    EXPECT_EQ(run.Variable("ticks", 2), 2u);
    EXPECT_EQ(run.Register("TMR0"), 100u); // reloaded by the routine
    EXPECT_TRUE(run.ExternalInterrupt());
    EXPECT_EQ(run.Variable("ticks", 2), 0u);
    EXPECT_TRUE(run.SerialReceive(0x5A));
    EXPECT_EQ(run.Variable("ticks", 2), 0x5Au);
    ASSERT_TRUE(run.RunPasses(1)) << run.Error();
}

// Step 1 holds the lamp on; the push button moves on to step 2, whose
// timer brings the Grafcet back after three Timer0 ticks; the counter of
// the fast-counter input on RB0 counts up while step 1 is active.
TEST(PicHostRun, AGrafcetFollowsItsReceptivitiesTimersAndFastCounter) {
    TestProject p("PIC16F628");
    p.Input(9, "CR1").Input(10, "BP").Output(16, "LAMPE").Output(15, "MOTEUR");
    p.InitialStep(0, 0, 1, {"LAMPE", "I_CR1", "", ""});
    p.Transition(0, 1, "BP", "((BP))");
    p.Step(0, 2, 2, {"MOTEUR", "C1++", "", ""});
    p.Transition(0, 3, "TX2>=3", "((TX2>=3))");
    p.Jump(0, 4, 1);
    PicBuildResult build = Build(p);
    ASSERT_TRUE(build.Ok) << build.Diagnostics;
    PicHostRun run(build);

    ASSERT_TRUE(run.RunPasses(1)) << run.Error();
    EXPECT_TRUE(run.Pin('B', 7));
    EXPECT_FALSE(run.Pin('B', 6));
    EXPECT_TRUE(run.ExternalInterrupt());
    EXPECT_EQ(run.Variable("CR1", 2), 1u);

    run.SetInput('B', 1, true);
    ASSERT_TRUE(run.RunPasses(2)) << run.Error();
    run.SetInput('B', 1, false);
    EXPECT_FALSE(run.Pin('B', 7));
    EXPECT_TRUE(run.Pin('B', 6));
    EXPECT_EQ(run.Variable("C1", 2), 1u); // once, on the activation of step 2

    // The outputs of a pass follow the steps as the previous pass left them.
    for (int tick = 0; tick < 3; ++tick) {
        ASSERT_TRUE(run.TimerTick());
        ASSERT_TRUE(run.RunPasses(1)) << run.Error();
        EXPECT_TRUE(run.Pin('B', 6)) << "tick " << tick;
    }
    EXPECT_EQ(run.Variable("TX2", 2), 3u);
    ASSERT_TRUE(run.RunPasses(1)) << run.Error();
    EXPECT_FALSE(run.Pin('B', 6));
    EXPECT_TRUE(run.Pin('B', 7));
    EXPECT_TRUE(run.TimerTick());
    EXPECT_EQ(run.Variable("TX2", 2), 0u); // cleared while its step is inactive
    EXPECT_EQ(run.Variable("C1", 2), 1u);
}

// RA0 to RA3 of the 627 and 628 belong to the comparators from reset: a
// push button there is read only because init() turns them off.
TEST(PicHostRun, APushButtonOnRA0OfThe628IsRead) {
    TestProject p("PIC16F628");
    p.Input(1, "BP").Output(16, "LAMPE");
    p.InitialStep(0, 0, 1, {"LAMPE", "", "", ""}).Transition(0, 1, "BP", "((BP))");
    p.Step(0, 2, 2).Transition(0, 3, "_BP", "((_BP))").Jump(0, 4, 1);
    PicBuildResult build = Build(p);
    ASSERT_TRUE(build.Ok) << build.Diagnostics;
    PicHostRun run(build);
    ASSERT_TRUE(run.RunPasses(2)) << run.Error();
    EXPECT_TRUE(run.Pin('B', 7));
    run.SetInput('A', 0, true);
    ASSERT_TRUE(run.RunPasses(2)) << run.Error();
    EXPECT_FALSE(run.Pin('B', 7)) << "BP on RA0 led to step 2";
    EXPECT_EQ(run.Register("CMCON") & 0x07, 0x07);
}

// Step 1 goes on to step 2 (green light) with GAUCHE, or to step 3 (red
// light, one count) with DROITE; step 2 ends with FIN, step 3 after two
// Timer0 ticks.
TestProject ChoiceBetweenTwoSequences() {
    TestProject p("PIC16F877");
    p.Input(17, "GAUCHE").Input(18, "DROITE").Input(19, "FIN");
    p.Output(25, "VERT").Output(26, "ROUGE");
    p.InitialStep(0, 0, 1).Cell(0, 1, "Droite*").Transition(0, 2, "GAUCHE", "((GAUCHE))");
    p.Step(0, 3, 2, {"VERT", "", "", ""}).Transition(0, 4, "FIN", "((FIN))").Jump(0, 5, 1);
    p.Cell(1, 1, "Bas gauche*").Transition(1, 2, "DROITE", "((DROITE))");
    p.Step(1, 3, 3, {"ROUGE", "C1++", "", ""});
    p.Transition(1, 4, "TX3>=2", "((TX3>=2))").Jump(1, 5, 1);
    return p;
}

TEST(PicHostRun, AGrafcetTakesOneBranchOfAChoiceAndComesBack) {
    TestProject p = ChoiceBetweenTwoSequences();
    PicBuildResult build = Build(p);
    ASSERT_TRUE(build.Ok) << build.Diagnostics;
    PicHostRun run(build);
    auto lights = [&run] { return std::pair(run.Pin('D', 0), run.Pin('D', 1)); };

    ASSERT_TRUE(run.RunPasses(2)) << run.Error();
    EXPECT_EQ(lights(), std::pair(false, false));

    // The left branch, then back by its receptivity.
    run.SetInput('C', 0, true);
    ASSERT_TRUE(run.RunPasses(2)) << run.Error();
    run.SetInput('C', 0, false);
    EXPECT_EQ(lights(), std::pair(true, false));
    EXPECT_EQ(run.Variable("C1", 2), 0u);
    run.SetInput('C', 2, true);
    ASSERT_TRUE(run.RunPasses(2)) << run.Error();
    run.SetInput('C', 2, false);
    EXPECT_EQ(lights(), std::pair(false, false));

    // Both receptivities true at once: the choice takes one branch only.
    run.SetInput('C', 0, true);
    run.SetInput('C', 1, true);
    ASSERT_TRUE(run.RunPasses(2)) << run.Error();
    run.SetInput('C', 0, false);
    run.SetInput('C', 1, false);
    EXPECT_NE(run.Pin('D', 0), run.Pin('D', 1));
    run.SetInput('C', 2, true);
    ASSERT_TRUE(run.RunPasses(2)) << run.Error();
    run.SetInput('C', 2, false);
    EXPECT_EQ(lights(), std::pair(false, false));

    // The right branch counts once and ends on its step timer.
    run.SetInput('C', 1, true);
    ASSERT_TRUE(run.RunPasses(2)) << run.Error();
    run.SetInput('C', 1, false);
    EXPECT_EQ(lights(), std::pair(false, true));
    std::uint32_t counted = *run.Variable("C1", 2);
    ASSERT_TRUE(run.RunPasses(3)) << run.Error();
    EXPECT_EQ(run.Variable("C1", 2), counted); // a pulse, not a level
    ASSERT_TRUE(run.TimerTick());
    ASSERT_TRUE(run.RunPasses(1)) << run.Error();
    EXPECT_EQ(lights(), std::pair(false, true));
    ASSERT_TRUE(run.TimerTick());
    ASSERT_TRUE(run.RunPasses(2)) << run.Error();
    EXPECT_EQ(lights(), std::pair(false, false));
}

// Step 3 held as " 3" in a file edited by hand, and named so by the
// receptivity on its timer: the step, its timer and its light are step 3's.
TEST(PicHostRun, AStepNumberHeldWithABlankBeforeItIsReadWithoutIt) {
    TestProject p = ChoiceBetweenTwoSequences();
    p.Overwrite(1, 3, 20, " 3");
    p.Transition(1, 4, "TX 3>=2", "((TX 3 >=2))");
    PicBuildResult build = Build(p);
    ASSERT_TRUE(build.Ok) << build.Diagnostics;
    PicHostRun run(build);
    run.SetInput('C', 1, true);
    ASSERT_TRUE(run.RunPasses(2)) << run.Error();
    run.SetInput('C', 1, false);
    EXPECT_TRUE(run.Pin('D', 1));
    ASSERT_TRUE(run.TimerTick());
    ASSERT_TRUE(run.TimerTick());
    EXPECT_EQ(run.Variable("TX3", 2), 2u);
    ASSERT_TRUE(run.RunPasses(2)) << run.Error();
    EXPECT_FALSE(run.Pin('D', 1));
}

// A step "123" of a loaded file would declare X12 and set X123, a jump to a
// step the page lacks would set a bit never declared: refused, marked on
// the cell, and nothing to save.
TEST(PicHostRun, StepNumbersNoStepBitIsDeclaredForAreRefused) {
    const std::pair<void (*)(TestProject&), Diagnostic> cases[] = {
        {[](TestProject& p) { p.Overwrite(1, 3, 20, "123"); },
         {"Erreur Compilation: num\xe9ro d'\xe9tape de plus de deux chiffres", 0, 1, 3}},
        {[](TestProject& p) { p.Jump(1, 5, 50); },
         {"Erreur Compilation: saut vers une \xe9tape absente de la page", 0, 1, 5}}};
    for (const auto& [edit, refused] : cases) {
        TestProject p = ChoiceBetweenTwoSequences();
        edit(p);
        GeneratorInput in = p.Read();
        PicGeneration result = GeneratePicProgram(in);
        EXPECT_EQ(result.Outcome, PicOutcome::StructureFault) << refused.Message;
        EXPECT_EQ(result.StructureFaults, std::vector<Diagnostic>{refused});
        EXPECT_TRUE(result.SavedText(in.ProjectKind).empty()) << refused.Message;
    }
}

// The program counts while it waits for the limit switch FC, then lights
// LAMPE when the selector BP is up and ALARME otherwise, and ends.
PicFlowProject WaitThenChoose() {
    PicFlowProject p("PIC16F877");
    p.Output(9, "LAMPE").Output(10, "ALARME").Input(17, "FC").Input(18, "BP");
    p.config.Variables[1] = {"cpt"};
    const std::string H(kHorizontalMarker), V(kVerticalMarker), Bas(kBasMarker), F2(kFinIf2Marker);
    p.Put(0, 0, 0, std::string(kBeginMarker))
        .Put(0, 0, 1, std::string(kJunctionMarker))
        .Put(0, 0, 2, LoopTestText("FC=0", "((FC==0))"))
        .Put(0, 1, 2, CalculationText({"cpt=cpt+1", "", "", ""}))
        .Put(0, 1, 3, std::string(kFinWhileMarker))
        .Put(0, 2, 3, F2)
        .Put(0, 2, 2, V)
        .Put(0, 2, 1, Bas)
        .Put(0, 1, 1, H)
        .Put(0, 0, 3, ActionText({"ALARME=0", "", "", ""}))
        .Put(0, 0, 4, IfText("BP", "((BP==1))"))
        .Put(0, 1, 4, Bas)
        .Put(0, 0, 5, ActionText({"LAMPE=1", "", "", ""}))
        .Put(0, 1, 5, ActionText({"ALARME=1", "", "", ""}))
        .Put(0, 0, 6, std::string(kJoinIfMarker))
        .Put(0, 1, 6, F2)
        .Put(0, 0, 7, std::string(kEndMarker));
    return p;
}

TEST(PicHostRun, AFlowchartWaitsInItsLoopThenFollowsTheSelector) {
    struct Case {
        bool selector;
        bool lampe, alarme;
    };
    for (const Case& c : {Case{true, true, false}, Case{false, false, true}}) {
        SCOPED_TRACE(c.selector ? "selector up" : "selector down");
        PicFlowProject p = WaitThenChoose();
        PicBuildResult build = Build(p);
        ASSERT_TRUE(build.Ok) << build.Diagnostics;
        PicHostRun run(build);
        run.SetInput('C', 1, c.selector);
        ASSERT_TRUE(run.RunPasses(4)) << run.Error();
        EXPECT_FALSE(run.Pin('B', 0));
        EXPECT_FALSE(run.Pin('B', 1));
        std::uint32_t waited = *run.Variable("cpt");
        EXPECT_GE(waited, 3u);
        run.SetInput('C', 0, true);
        ASSERT_TRUE(run.RunToEnd(10)) << run.Error();
        EXPECT_EQ(run.Pin('B', 0), c.lampe);
        EXPECT_EQ(run.Pin('B', 1), c.alarme);
        EXPECT_LE(*run.Variable("cpt"), waited + 1); // the count stops with the wait
    }
}

// lcd_command leaves the low nibble of its last value on bits 4 to 7 of the
// LCD's port register. On port B these are the pins that the pin table
// reserves as DB4 to DB7; on port A of the PIC16F877 the table reserves
// RA5 and RE0 to RE2, which the routines never drive: the program writes
// RA4 to RA7 instead, which is why the dialogs refuse that choice.
TEST(PicHostRun, TheLcdDataBitsAreBits4To7OfItsPortRegister) {
    for (int port : {1, 0}) {
        SCOPED_TRACE(port == 1 ? "PORTB" : "PORTA");
        PicFlowProject p("PIC16F877");
        const int first = 8 * port + 1;
        p.Output(first, "RS2").Output(first + 1, "RD2").Output(first + 2, "EN");
        for (int bit = 4; bit < 8; ++bit)
            p.Output(first + bit, "DB" + std::to_string(bit));
        p.Option(7, {port + 1, 3});
        p.Sequence(0, {ProcedureText("lcd_aff_nbr(5)")}); // sends 0x35
        PicBuildResult build = Build(p);
        ASSERT_TRUE(build.Ok) << build.Diagnostics;
        PicHostRun run(build);
        ASSERT_TRUE(run.RunToEnd(10)) << run.Error();
        const int low = 0x5;
        if (port == 1) {
            EXPECT_EQ(run.Register("PORTB") >> 4, low);
            continue;
        }
        EXPECT_EQ(run.Register("PORTA") >> 4, low);
        EXPECT_EQ(run.Register("PORTE") & 0x07, 0) << "DB5 to DB7 of the pin table, never written";
        EXPECT_FALSE(run.Pin('A', 5)) << "DB4 of the pin table carries DB5";
    }
}

// Keyb() reads the keypad's columns Y1 to Y4 on bits 4 to 7 of its port
// register. A key joining row X4 to column Y2 holds Y2 high on the last
// scan: key 3. The pin table puts Y2 on RB5 for port B, on RE0 for port A
// of the PIC16F877, where Keyb() never looks: no key is seen.
TEST(PicHostRun, TheKeypadColumnsAreBits4To7OfItsPortRegister) {
    for (int port : {1, 0}) {
        SCOPED_TRACE(port == 1 ? "PORTB" : "PORTA");
        PicFlowProject p("PIC16F877");
        const int first = 8 * port + 1;
        for (int bit = 0; bit < 4; ++bit) {
            p.Output(first + bit, "X" + std::to_string(bit + 1));
            p.Input(first + 4 + bit, "Y" + std::to_string(bit + 1));
        }
        p.config.Variables[1] = {"touche"};
        p.Option(9, {port + 1});
        const std::string H(kHorizontalMarker), V(kVerticalMarker), Bas(kBasMarker);
        p.Put(0, 0, 0, std::string(kBeginMarker))
            .Put(0, 0, 1, std::string(kJunctionMarker))
            .Put(0, 0, 2, LoopTestText("1", "((1==1))"))
            .Put(0, 1, 2, CalculationText({"touche=Keyb()", "", "", ""}))
            .Put(0, 1, 3, std::string(kFinWhileMarker))
            .Put(0, 2, 3, std::string(kFinIf2Marker))
            .Put(0, 2, 2, V)
            .Put(0, 2, 1, Bas)
            .Put(0, 1, 1, H)
            .Put(0, 0, 3, std::string(kEndMarker));
        PicBuildResult build = Build(p);
        ASSERT_TRUE(build.Ok) << build.Diagnostics;
        PicHostRun run(build);
        if (port == 1)
            run.SetInput('B', 5, true);
        else
            run.SetInput('E', 0, true);
        ASSERT_TRUE(run.RunPasses(2)) << run.Error();
        EXPECT_EQ(run.Variable("touche"), port == 1 ? 3u : 16u);
    }
}

} // namespace
} // namespace quorvel
