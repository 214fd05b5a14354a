// Random Grafcets of one or two looping sequences side by side, generated
// for both families and run with their two inputs held in random states:
// after each state every sequence rests on the step the drawing leads it to,
// and exactly the outputs of the resting steps are on.
#include <gtest/gtest.h>

#include <optional>
#include <random>

#include "codegen/avr_generator.h"
#include "codegen/pic_generator.h"
#include "tests/codegen/golden_file.h"
#include "tests/codegen/test_project.h"
#include "tests/support/avr_build.h"
#include "tests/support/avr_simulation.h"
#include "tests/support/pic_host.h"

namespace quorvel {
namespace {

struct Condition {
    const char* Code;
    bool (*Holds)(bool a, bool b);
};

const Condition kConditions[] = {
    {"((CAPA))", [](bool a, bool) { return a; }},
    {"((_CAPA))", [](bool a, bool) { return !a; }},
    {"((CAPB))", [](bool, bool b) { return b; }},
    {"((_CAPB))", [](bool, bool b) { return !b; }},
    {"((CAPA)&&(CAPB))", [](bool a, bool b) { return a && b; }},
    {"((CAPA)||(CAPB))", [](bool a, bool b) { return a || b; }},
    {"((_CAPA)&&(CAPB))", [](bool a, bool b) { return !a && b; }},
    {"((CAPA)&&(_CAPB))", [](bool a, bool b) { return a && !b; }},
};
const char* const kOutputs[] = {"LED", "MOT", "VAN"}; // rows 9 to 11: port B bits 0 to 2

// Step i (number First + i) sets the outputs of its bits and is left by
// transition i; the last transition leads back to the first step.
struct Sequence {
    int First = 1;
    std::vector<unsigned> Outputs;
    std::vector<int> Transitions; // indexes in kConditions
    int Steps() const { return static_cast<int>(Outputs.size()); }
};
using Grafcet = std::vector<Sequence>; // in columns 0 and 6

Grafcet RandomGrafcet(std::mt19937& random) {
    Grafcet g(std::uniform_int_distribution<int>(1, 2)(random));
    for (std::size_t j = 0; j < g.size(); ++j) {
        Sequence& q = g[j];
        q.First = j == 0 ? 1 : 30;
        int steps = std::uniform_int_distribution<int>(2, 8)(random);
        for (int i = 0; i < steps; ++i) {
            q.Outputs.push_back(std::uniform_int_distribution<unsigned>(0, 7)(random));
            q.Transitions.push_back(std::uniform_int_distribution<int>(0, 7)(random));
        }
    }
    return g;
}

TestProject Drawn(const Grafcet& g, const std::string& chip) {
    TestProject p(chip);
    p.Output(9, kOutputs[0]).Output(10, kOutputs[1]).Output(11, kOutputs[2]);
    p.Input(29, "CAPA").Input(30, "CAPB"); // port D bits 4 and 5
    for (std::size_t j = 0; j < g.size(); ++j) {
        const Sequence& q = g[j];
        const int c = 6 * static_cast<int>(j);
        for (int i = 0; i < q.Steps(); ++i) {
            std::array<std::string, 4> actions;
            for (int k = 0, slot = 0; k < 3; ++k)
                if (q.Outputs[i] >> k & 1) actions[slot++] = kOutputs[k];
            if (i == 0)
                p.InitialStep(c, 0, q.First, actions);
            else
                p.Step(c, 2 * i, q.First + i, actions);
            p.Transition(c, 2 * i + 1, "t", kConditions[q.Transitions[i]].Code);
        }
        p.Jump(c, 2 * q.Steps(), q.First);
    }
    return p;
}

// The step the sequence comes to rest on from step s with the inputs held,
// or nothing when every transition of the loop holds and it never rests.
std::optional<int> RestingStep(const Sequence& q, int s, bool a, bool b) {
    for (int moves = 0; moves <= q.Steps(); ++moves) {
        if (!kConditions[q.Transitions[s]].Holds(a, b)) return s;
        s = (s + 1) % q.Steps();
    }
    return std::nullopt;
}

// Plays random input states on a running program; `hold` applies a state
// and runs the program a while, `output` reads an output, `stepBit` the bit
// of a step number.
template <class Hold, class Output, class StepBit>
void PlayRandomInputs(std::mt19937& random, const Grafcet& g, Hold hold, Output output,
                      StepBit stepBit, const std::string& what) {
    std::vector<int> at(g.size(), 0);
    std::string history;
    int state = 0;
    for (int turn = 0; turn < 16; ++turn) {
        // One input changes at a time: the program reads an input where a
        // condition names it, so two changing together may be seen half done.
        int flipped = state ^ (1 << std::uniform_int_distribution<int>(0, 1)(random));
        bool a = flipped & 1, b = flipped & 2;
        std::vector<int> next(g.size());
        bool rests = true;
        for (std::size_t j = 0; j < g.size(); ++j) {
            std::optional<int> s = RestingStep(g[j], at[j], a, b);
            rests = rests && s;
            next[j] = s.value_or(0);
        }
        if (!rests) continue; // a sequence would never rest: not a state to test
        state = flipped;
        at = next;
        hold(a, b);
        unsigned on = 0;
        for (std::size_t j = 0; j < g.size(); ++j)
            on |= g[j].Outputs[static_cast<std::size_t>(at[j])];
        // The inputs so far and the steps they led to, for a failure's message.
        history += "\n  inputs " + std::to_string(a) + std::to_string(b) + ": steps";
        for (std::size_t j = 0; j < g.size(); ++j)
            history += " " + std::to_string(g[j].First + at[j]);
        for (std::size_t j = 0; j < g.size(); ++j)
            for (int i = 0; i < g[j].Steps(); ++i)
                ASSERT_EQ(stepBit(g[j].First + i), i == at[j])
                    << what << "step " << g[j].First + i << " at turn " << turn << history;
        for (int k = 0; k < 3; ++k)
            ASSERT_EQ(output(k), (on >> k & 1) != 0)
                << what << "output " << kOutputs[k] << " at turn " << turn << history;
    }
}

TEST(RandomGrafcetBehaviour, OnAnAvrChipTheProgramRestsWhereTheDrawingLeads) {
    std::mt19937 random(1226);
    for (int round = 0; round < 12; ++round) {
        Grafcet g = RandomGrafcet(random);
        TestProject p = Drawn(g, "ATmega16");
        MonitoredTables tables;
        GeneratedTexts out = GenerateAvrSource(p.Read(), tables);
        ASSERT_FALSE(out.Stopped()) << out.Errors[0].Message;
        auto build = testtools::BuildCodeVisionProgram(out.CodeText.ToText(), "ATmega16");
        ASSERT_TRUE(build.Ok) << build.Diagnostics;
        testtools::AvrSimulation sim(build.ElfPath, "atmega16", 4000000);
        ASSERT_TRUE(sim.Ok()) << sim.Error();
        sim.SetInput('D', 4, false);
        sim.SetInput('D', 5, false);
        PlayRandomInputs(
            random, g,
            [&](bool a, bool b) {
                sim.SetInput('D', 4, a);
                sim.SetInput('D', 5, b);
                ASSERT_TRUE(sim.RunMicroseconds(1500));
            },
            [&](int k) { return sim.Output('B', k); },
            [&](int n) { return sim.Variable("X" + std::to_string(n)).value_or(2) == 1; },
            out.CodeText.ToText() + "round " + std::to_string(round) + ": ");
    }
}

TEST(RandomGrafcetBehaviour, OnAPicChipTheProgramRestsWhereTheDrawingLeads) {
    std::mt19937 random(2612);
    for (int round = 0; round < 12; ++round) {
        Grafcet g = RandomGrafcet(random);
        TestProject p = Drawn(g, "PIC16F877");
        GeneratorInput in = p.Read();
        in.ChipFamily = "PI";
        PicGeneration out = GeneratePicProgram(in);
        ASSERT_EQ(out.Outcome, PicOutcome::Written) << out.Refusal;
        const std::string text = CrLfText(out.CodeText);
        auto build = testtools::BuildCc5xProgram(text, "PIC16F877");
        ASSERT_TRUE(build.Ok) << build.Diagnostics;
        testtools::PicHostRun run(build);
        ASSERT_TRUE(run.Ok()) << run.Error();
        PlayRandomInputs(
            random, g,
            [&](bool a, bool b) {
                run.SetInput('D', 4, a);
                run.SetInput('D', 5, b);
                ASSERT_TRUE(run.RunPasses(20)) << run.Error();
            },
            [&](int k) { return run.Pin('B', k); },
            [&](int n) { return run.Variable("X" + std::to_string(n)).value_or(2) == 1; },
            text + "round " + std::to_string(round) + ": ");
    }
}

} // namespace
} // namespace quorvel
