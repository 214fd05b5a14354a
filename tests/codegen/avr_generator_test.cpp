#include "codegen/avr_generator.h"

#include <gtest/gtest.h>

#include "golden.h"
#include "test_project.h"

namespace quorvel {
namespace {

GeneratedTexts Generate(const GeneratorInput& in) {
    MonitoredTables tables;
    return GenerateAvrSource(in, tables);
}

// The sequence of the worked example: step 1, then 2, back to 1 by a jump.
TestProject SingleSequence(std::string chip = "AT90S8535") {
    TestProject p(std::move(chip));
    p.Output(9, "LED").Output(10, "MOTEUR").Input(17, "BP").Input(18, "FC");
    p.InitialStep(0, 0, 1, {"LED"}).Transition(0, 1, "BP", "((BP))");
    p.Step(0, 2, 2, {"MOTEUR", "C1++"}).Transition(0, 3, "FC", "((FC))").Jump(0, 4, 1);
    return p;
}

TEST(AvrGeneratorTest, SingleSequence) {
    TestProject p = SingleSequence();
    GeneratedTexts out = Generate(p.Read());
    ASSERT_FALSE(out.Stopped());
    ExpectGolden("avr_single_sequence.c", out.CodeText);
}

} // namespace
} // namespace quorvel
