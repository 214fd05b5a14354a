// The simavr runner, proven on the frame program: an output that follows an
// input through two Grafcet steps, and the Timer 0 routine counting.
#include <gtest/gtest.h>

#include "tests/support/avr_build.h"
#include "tests/support/avr_dialect.h"
#include "tests/support/avr_simulation.h"
#include "tests/support_selftest/avr_programs.h"

namespace quorvel::testtools {
namespace {

TEST(AvrSimulation, SimavrHasTheseChipsOfTheFamily) {
    std::vector<std::string> supported;
    for (const char* mcu : {"at90s2313", "at90s8515", "at90s8535", "atmega16", "atmega32",
                            "atmega323", "atmega8515", "atmega8535"})
        if (AvrSimulation::Supports(mcu)) supported.push_back(mcu);
    EXPECT_EQ(supported, (std::vector<std::string>{"atmega16", "atmega32"}));
}

TEST(AvrSimulation, OutputFollowsTheInputThroughTheSteps) {
    for (std::string chip : {"ATmega16", "ATmega32"}) {
        AvrBuildResult build = BuildCodeVisionProgram(AvrFrameProgram(chip), chip);
        ASSERT_TRUE(build.Ok) << build.Diagnostics;
        AvrSimulation sim(build.ElfPath, AvrMcuOfChip(chip));
        ASSERT_TRUE(sim.Ok()) << sim.Error();
        std::vector<bool> changes;
        sim.OnOutputChange('B', 3, [&](bool level) { changes.push_back(level); });
        // The pull-up of PD4 would read 1 with nothing driving the pin.
        sim.SetInput('D', 4, false);

        ASSERT_TRUE(sim.RunMicroseconds(2000));
        EXPECT_EQ(sim.DdrRegister('B'), 0x08);
        EXPECT_FALSE(sim.Output('B', 3));
        EXPECT_EQ(sim.Variable("X1"), 1u);

        sim.SetInput('D', 4, true);
        ASSERT_TRUE(sim.RunMicroseconds(5000));
        EXPECT_TRUE(sim.Output('B', 3));
        EXPECT_EQ(sim.Variable("X2"), 1u);

        sim.SetInput('D', 4, false);
        ASSERT_TRUE(sim.RunMicroseconds(5000));
        EXPECT_FALSE(sim.Output('B', 3));
        EXPECT_EQ(changes, (std::vector<bool>{true, false})) << chip;
    }
}

TEST(AvrSimulation, TimerRoutineCountsWhileItsStepIsActive) {
    AvrBuildResult build = BuildCodeVisionProgram(AvrFrameProgram("ATmega16"), "ATmega16");
    ASSERT_TRUE(build.Ok) << build.Diagnostics;
    AvrSimulation sim(build.ElfPath, "atmega16", 4000000);
    ASSERT_TRUE(sim.Ok()) << sim.Error();
    sim.SetInput('D', 4, false);
    // Reload 0xD9 and CK/1024: one overflow every 39 x 1024 cycles, about
    // 10 ms at 4 MHz (simavr counts 45 of them in 0.5 s);
    // step 1 is active from the start.
    ASSERT_TRUE(sim.RunMicroseconds(500000));
    std::optional<std::uint32_t> ticks = sim.Variable("TX1", 2);
    ASSERT_TRUE(ticks.has_value());
    EXPECT_GE(*ticks, 40u);
    EXPECT_LE(*ticks, 51u);
    EXPECT_EQ(sim.Variable("TX2", 2), 0u);
    EXPECT_EQ(sim.Variable("NoSuchName"), std::nullopt);
}

TEST(AvrSimulation, ReportsWhatCannotBeLoaded) {
    AvrSimulation missing("/nonexistent/program.elf", "atmega16");
    EXPECT_FALSE(missing.Ok());
    EXPECT_FALSE(missing.RunCycles(10));

    AvrBuildResult build = BuildCodeVisionProgram(AvrFrameProgram("ATmega8535"), "ATmega8535");
    ASSERT_TRUE(build.Ok) << build.Diagnostics;
    AvrSimulation unsupported(build.ElfPath, "atmega8535");
    EXPECT_FALSE(unsupported.Ok());
    EXPECT_EQ(unsupported.Error(), "simavr has no chip atmega8535");
}

} // namespace
} // namespace quorvel::testtools
