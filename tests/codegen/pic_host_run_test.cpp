// Generated PIC programs run on the host, their main loop driven pass by
// pass with scripted inputs: the outputs follow the diagram.
#include <gtest/gtest.h>

#include "codegen/pic_generator.h"
#include "golden_file.h"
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
    return BuildCc5xProgram(CrLfText(result.SavedText(in.ProjectKind)), project.config.Chip);
}

// An endless loop on the main page: the push button on RB1 lights the LED
// on RB0, and the Timer0 page counts its ticks.
TEST(PicHostRun, AFlowchartFollowsItsInputsAndCountsTimer0Ticks) {
    PicFlowProject p("PIC16F877");
    p.Output(9, "LED").Input(10, "BP");
    p.config.Variables[3] = {"ticks"};
    p.config.Timer0Prescaler = 1;
    p.config.Timer0Reload = 100;
    p.Option(0);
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
}

} // namespace
} // namespace quorvel
