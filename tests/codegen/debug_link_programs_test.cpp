// Whole programs built with the debug link, one per family and project kind:
// the link's lines in their places, and the programs build with the tools of
// the tests (the PIC goldens are built by the host compile test).
#include <gtest/gtest.h>

#include "codegen/avr_generator.h"
#include "codegen/pic_generator.h"
#include "flowchart_program_fixture.h"
#include "golden.h"
#include "pic_projects.h"
#include "tests/support/avr_build.h"

namespace quorvel {
namespace {

LineBuffer Buffer(const std::vector<std::string>& lines) {
    LineBuffer buffer;
    buffer.Assign(lines);
    return buffer;
}

// Step 1 at (0, 0) records no position: it has no step line and is never
// reported; step 2 at (0, 2) is bit 1 of E1.
TestProject Sequence(std::string chip) {
    TestProject p(std::move(chip));
    p.Output(9, "LED").Output(10, "MOTEUR").Input(17, "BP").Input(18, "FC");
    p.InitialStep(0, 0, 1, {"LED"}).Transition(0, 1, "BP", "((BP))");
    p.Step(0, 2, 2, {"MOTEUR", "C1++"}).Transition(0, 3, "FC", "((FC))").Jump(0, 4, 1);
    return p;
}

TEST(DebugLinkPrograms, AvrGrafcetOnTheTimer2Group) {
    TestProject p = Sequence("ATmega16");
    GeneratorInput in = p.Read();
    in.DebugBuild = true;
    MonitoredTables tables;
    GeneratedTexts out = GenerateAvrSource(in, tables);
    ASSERT_FALSE(out.Stopped());
    ExpectGolden("avr_debug_grafcet_m16.c", out.CodeText);
    auto build = testtools::BuildCodeVisionProgram(out.CodeText.ToText(), "ATmega16");
    EXPECT_TRUE(build.Ok) << build.Diagnostics;
}

// Each chip's link timer, its registers and its interrupt vector.
TEST(DebugLinkPrograms, AGrafcetWithTheLinkBuildsForEveryAvrChip) {
    for (const char* chip : {"AT90S2313", "AT90S8515", "AT90S8535", "ATmega16", "ATmega32",
                             "ATmega323", "ATmega8515", "ATmega8535"}) {
        SCOPED_TRACE(chip);
        // Ports B and D only, which every chip has.
        TestProject p(chip);
        p.Output(9, "LED").Input(25, "BP");
        p.InitialStep(0, 1, 1, {"LED"}).Transition(0, 2, "BP", "((BP))");
        p.Step(0, 3, 2).Transition(0, 4, "_BP", "((!BP))").Jump(0, 5, 1);
        GeneratorInput in = p.Read();
        in.DebugBuild = true;
        MonitoredTables tables;
        GeneratedTexts out = GenerateAvrSource(in, tables);
        ASSERT_FALSE(out.Stopped());
        auto build = testtools::BuildCodeVisionProgram(out.CodeText.ToText(), chip);
        EXPECT_TRUE(build.Ok) << build.Diagnostics;
    }
}

TEST(DebugLinkPrograms, AvrFlowchartOnTheTimer1GroupWithoutPortsAAndC) {
    FlowchartProject p("AT90S2313");
    p.Output(9, "LED").Variables(1, {"n"}).Variables(5, {"grand"});
    p.Sequence({ActionCell("LED=1"), CalculationText({"n=n+1", "", "", ""})});
    FlowchartFileResult file = FlowchartFile(p, true);
    ASSERT_FALSE(file.Stopped());
    ExpectGolden("avr_debug_flow_2313.c", file.TraceCodeText);
    // The shown program carries neither the link nor the trace calls.
    for (const std::string& line : file.CodeText.Lines())
        EXPECT_EQ(line.find("lpt("), std::string::npos) << line;
    auto build = testtools::BuildCodeVisionProgram(file.TraceCodeText.ToText(), "AT90S2313");
    EXPECT_TRUE(build.Ok) << build.Diagnostics;
}

TEST(DebugLinkPrograms, PicGrafcetOnAChipWithPortE) {
    TestProject p = Sequence("PIC16F877");
    GeneratorInput in = p.Read();
    in.DebugBuild = true;
    PicGeneration result = GeneratePicProgram(in);
    ASSERT_EQ(result.Outcome, PicOutcome::Written) << result.Refusal;
    ExpectGolden("pic_debug_grafcet_877.c", Buffer(result.SavedText(1)));
}

TEST(DebugLinkPrograms, PicFlowchartOnAChipWithoutPortsCToE) {
    PicFlowProject p("PIC16F628");
    p.Output(16, "LED");
    p.config.Variables[1] = {"n"};
    p.Sequence(0, {ActionText({"LED=1", "", "", ""}), CalculationText({"n=n+1", "", "", ""})});
    GeneratorInput in = p.Read();
    in.DebugBuild = true;
    PicGeneration result = GeneratePicProgram(in);
    ASSERT_EQ(result.Outcome, PicOutcome::Written) << result.Refusal;
    ExpectGolden("pic_debug_flow_628.c", Buffer(result.SavedText(2)));
    EXPECT_EQ(std::count(result.CodeText.begin(), result.CodeText.end(), "if (TMR1IF)"), 0);
}

} // namespace
} // namespace quorvel
