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

} // namespace
} // namespace quorvel
