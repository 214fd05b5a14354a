// Random projects through both families' generators: the cell texts the
// editors write, put in random places with random fields, and random
// choices in the dialogs (list indexes out of range too, as a foreign file
// may leave them). Each is written, refused or stopped at its faults;
// nothing is read outside a table, nothing throws. And well-formed projects
// of random shape with the options the dialog offers: each file written
// builds for its chip.
#include <gtest/gtest.h>

#include <random>

#include "codegen/avr_frame.h"
#include "codegen/avr_generator.h"
#include "codegen/pic_generator.h"
#include "config/chip_table.h"
#include "config/form5.h"
#include "editor/cell_texts.h"
#include "editor/flowchart_cells.h"
#include "editor/for_record.h"
#include "platform/fake/fake_services.h"
#include "tests/codegen/golden_file.h"
#include "tests/codegen/random_cells.h"
#include "tests/codegen/test_project.h"
#include "tests/support/avr_build.h"
#include "tests/support/pic_host.h"

namespace quorvel {
namespace {

using namespace randomcells;

// Mostly a column that reads as a diagram, then cells anywhere.
void FillPages(Dice& dice, TestProject& p, bool grafcet, int factor) {
    if (grafcet && dice.Chance(50)) { // a sequence that loops back to its first step
        // The length is even, so the loop below ends on a transition and the jump falls on the row
        // after it. With length 4 and first 10, steps 10, 11 and 12 stand on rows 0, 2 and 4,
        // transitions on 1, 3 and 5, and the jump back to X10 on row 6. The longest loop, 36, puts
        // its jump on row 38, within the 40 rows.
        int c = dice.Between(0, 19), length = 2 * dice.Between(1, 18), first = dice.Between(1, 50);
        p.InitialStep(c, 0, first, Four(dice));
        for (int k = 1; k <= length + 1; ++k)
            if (k % 2)
                p.Transition(c, k, "t", dice.Pick(kGoodConditions));
            else
                p.Step(c, k, first + k / 2, Four(dice));
        p.Jump(c, length + 2, first);
        return;
    }
    if (grafcet) {
        int c = dice.Between(0, 19), r = dice.Between(0, 4);
        p.InitialStep(c, r, dice.Between(1, 96), Four(dice));
        // The kind of cell follows the parity of the row and not the distance from the initial
        // step. When r is odd, the first cell below the initial step is another step, with no
        // transition between them. Conditions come from the list that includes malformed ones.
        for (int k = r + 1; k < 40 && dice.Chance(90); ++k)
            p.Cell(c, k,
                   k % 2 ? TransitionCellText("t", dice.Pick(kConditions))
                         : StepCellText(false, {dice.Between(1, 96), Four(dice), ""}));
        // Up to 80 cells go anywhere on the page, also over the column just drawn, so even a good
        // sequence may be broken up.
        for (int n = dice.Between(0, 80); n > 0; --n)
            p.Cell(dice.Between(0, 19), dice.Between(0, 39), GrafcetCell(dice));
        return;
    }
    const int columns = FlowPageColumns(factor), rows = FlowPageRows(factor);
    for (int page = 0; page < 6; ++page) {
        // Page 0 is always filled; each of the other five is left out six times in ten.
        if (page > 0 && dice.Chance(60)) continue;
        FlowPage cells(p.doc, page, factor);
        int c = dice.Between(0, columns - 1), r = 0;
        cells.Set(c, r, FixedToolText(FlowTool::Begin));
        // When the loop stops, r is the first row not written, at most rows - 1, so the end symbol
        // still fits on the page. One page in five goes without it.
        while (++r < rows - 1 && dice.Chance(85))
            cells.Set(c, r, FlowchartCell(dice));
        if (dice.Chance(80)) cells.Set(c, r, FixedToolText(FlowTool::End));
        if (dice.Chance(20)) WriteLoop(cells, c, dice.Between(0, rows - 1), dice.Pick(kConditions));
        if (dice.Chance(20)) {
            // The bounds and the name may be ones no record can be built from; the result is then
            // empty and nothing is written.
            auto record =
                BuildForRecord(dice.Between(-5, 300), dice.Between(-5, 300), dice.Pick(kNames));
            if (record)
                WriteForGroup(cells, dice.Between(0, columns - 1), dice.Between(0, rows - 1),
                              *record);
        }
        for (int n = dice.Between(0, 30); n > 0; --n)
            cells.Set(dice.Between(-1, columns), dice.Between(-1, rows), FlowchartCell(dice));
    }
}

ListChoice AnyChoice(Dice& dice) {
    // Index and text are drawn apart, so they may contradict each other or belong to another list.
    // The picked text is copied into the result before the temporary vector it refers to is gone.
    return {dice.Between(-1, 20),
            dice.Pick(std::vector<std::string>{"", "PORTA", "PORTB", "PORTC", "PORTD", "Bit 3",
                                               "9600", "8", "1024", "x", "16 caract\xe8res"})};
}

void ChooseAtRandom(Dice& dice, GeneratorInput& in) {
    PeripheralChoices& o = in.Peripherals;
    // The clock may be 0 or negative, so a generator that divides by it without a check would fail
    // here.
    o.CpuClockHz = dice.Pick(std::vector<int>{0, 1, 1000000, 4000000, 11059200, 20000000, -1});
    o.Timer0 = dice.Chance(40);
    o.Timer0Prescaler = AnyChoice(dice);
    o.Timer0Reload = dice.Between(-10, 300);
    o.Int0 = dice.Chance(40);
    o.Int0Mode = AnyChoice(dice);
    o.Int1 = dice.Chance(40);
    o.Int1Mode = AnyChoice(dice);
    o.Rs232 = dice.Chance(40);
    o.Rs232Speed = AnyChoice(dice);
    o.I2c = dice.Chance(30);
    o.I2cPort = AnyChoice(dice);
    o.I2cSda = AnyChoice(dice);
    o.I2cScl = AnyChoice(dice);
    o.Pwm1 = dice.Chance(30);
    o.Pwm2 = dice.Chance(30);
    o.PwmClock = AnyChoice(dice);
    o.PwmResolution = AnyChoice(dice);
    o.Lcd = dice.Chance(30);
    o.LcdPort = AnyChoice(dice);
    o.LcdCharacters = AnyChoice(dice);
    o.Watchdog = dice.Chance(30);
    o.WatchdogPeriod = AnyChoice(dice);
    o.Keypad = dice.Chance(30);
    o.KeypadPort = AnyChoice(dice);
    ProjectChoices& project = in.Project;
    project.ClockIndex = dice.Between(-2, 20);
    for (bool& channel : project.Analogue)
        channel = dice.Chance(20);
    project.FastCounter1Avr = dice.Chance(20);
    project.FastCounter2Avr = dice.Chance(20);
    project.FastCounter1Pic = dice.Chance(20);
    project.Library = dice.Chance(20);
    project.LibraryName = dice.Pick(kNames);
    for (RoutineChoice& routine : project.Routines)
        routine = {dice.Chance(30), dice.Chance(80), dice.Pick(kNames)};
    // Names are added to those already read from the project, so a list may hold duplicates,
    // blanks and texts that are no identifiers.
    for (auto& variables : project.Variables)
        for (int n = dice.Between(0, 3); n > 0; --n)
            variables.push_back(dice.Pick(kNames));
    in.Board = static_cast<BoardChoice>(dice.Between(0, 3));
    in.DebugBuild = dice.Chance(50);
    // The counts are drawn without looking at the document, so they may disagree with the steps
    // and pins actually drawn. A generator must not take them as the size of a table.
    in.StepCount = static_cast<std::uint8_t>(dice.Between(0, 255));
    in.OutputCount = static_cast<std::uint8_t>(dice.Between(0, 40));
    in.InputCount = static_cast<std::uint8_t>(dice.Between(0, 40));
}

TEST(RandomProjects, AreWrittenRefusedOrStoppedAtTheirFaults) {
    Dice dice(20261226);
    const std::vector<std::string> avr = ChipNames("AT"), pic = ChipNames("PI");
    int written = 0;
    for (int round = 0; round < 600; ++round) {
        // Four rounds make a cycle: Grafcet on AVR, flowchart on AVR, Grafcet on PIC, flowchart on
        // PIC. The 600 rounds give 150 of each.
        const bool grafcet = round % 2 == 0, onPic = round % 4 >= 2;
        TestProject p(dice.Pick(onPic ? pic : avr), grafcet);
        for (int row = 1; row <= 32; ++row)
            if (dice.Chance(40))
                (dice.Chance(50) ? p.Output(row, dice.Pick(kNames))
                                 : p.Input(row, dice.Pick(kNames)));
        p.config.PageFormat20x40 = dice.Chance(50);
        // FillPages must lay out flowchart pages with the factor that matches the page format kept
        // in config, so the format is drawn first.
        const int factor = p.config.PageFormat20x40 ? 1 : 2;
        FillPages(dice, p, grafcet, factor);
        GeneratorInput in = p.Read();
        // Three projects in ten keep the choices read from their configuration. The random ones
        // must come after Read, since they overwrite fields of its result.
        if (dice.Chance(70)) ChooseAtRandom(dice, in);
        if (onPic) {
            in.ChipFamily = "PI";
            PicGeneration out;
            // Only exceptions are caught here, with the round reported; a crash would end the
            // whole test program. A refusal is a normal outcome and just leaves the count as it
            // is.
            ASSERT_NO_THROW(out = GeneratePicProgram(in)) << "round " << round;
            written += out.Outcome == PicOutcome::Written;
        } else {
            MonitoredTables tables;
            GeneratedTexts out;
            ASSERT_NO_THROW(out = GenerateAvrSource(in, tables)) << "round " << round;
            written += out.Errors.empty();
        }
    }
    // Without this, a generator that refused each project would pass the test.
    EXPECT_GT(written, 0); // some of them make whole programs
}

// Well-formed projects of random shape, on every chip, with random
// peripherals: whenever the generator writes the file, the file builds for
// its chip (avr-gcc through the dialect adapter, or the host compiler for
// the PIC dialect).
// The options the peripherals dialog offers for the chip.
std::array<bool, kPeripheralOptions> OfferedOptions(const std::string& chip) {
    FakeServices fake;
    TForm5 dialog(fake.services);
    // The family is the first two letters of the chip's name, AT or PI. The boxes' Visible flags
    // are read after this call, because they are what tells which options the chip gets; the box
    // order is that of config.Options.
    dialog.ShowOptionsFor(chip, chip.substr(0, 2));
    std::array<bool, kPeripheralOptions> offered{};
    for (std::size_t k = 0; k < offered.size(); ++k)
        offered[k] = dialog.OptionBoxes()[k]->Visible;
    return offered;
}

TestProject WellFormed(Dice& dice, const std::string& chip, bool grafcet) {
    TestProject p(chip, grafcet);
    // Port B's upper half, which every chip has and no peripheral takes.
    p.Output(13, "LED").Output(14, "MOTEUR").Input(15, "BP").Input(16, "FC");
    p.config.ClockIndex = dice.Between(1, 8);
    // The LCD and the keypad are left out: their dialog names the pins their
    // routines drive.
    const std::array<bool, kPeripheralOptions> offered = OfferedOptions(chip);
    for (std::size_t k : {0, 1, 2, 3, 4, 5, 6, 8}) {
        // No die is rolled for an option the chip lacks, so the draws after this point depend on
        // the chip. The three indexes below are drawn whether the option is on or not.
        p.config.Options[k] = offered[k] && dice.Chance(25);
        for (int& index : p.config.OptionIndexes[k])
            index = dice.Between(1, 4);
    }
    p.config.Timer0Prescaler = dice.Between(1, 5);
    p.config.Timer0Reload = dice.Between(0, 255);
    const std::vector<std::string> outputs = {"LED", "MOTEUR"}, actions = {"LED", "MOTEUR", ""};
    auto someActions = [&] {
        // Only the first two slots are used. Either may be empty, and both may name the same
        // output.
        return std::array<std::string, 4>{dice.Pick(actions), dice.Pick(actions), "", ""};
    };
    if (grafcet) {
        const std::vector<std::string> conditions = {"((BP))", "((_BP))", "((BP)&&(FC))",
                                                     "((BP)||(_FC))", "((TX1>30))"};
        // The same layout as the looping sequence in FillPages, with at most 9 steps. Numbering
        // starts at 1 so that the condition on TX1 always refers to a step in the drawing.
        int c = dice.Between(0, 19), length = 2 * dice.Between(1, 8);
        p.InitialStep(c, 0, 1, someActions());
        for (int k = 1; k <= length + 1; ++k)
            if (k % 2)
                p.Transition(c, k, "t", dice.Pick(conditions));
            else
                p.Step(c, k, 1 + k / 2, someActions());
        p.Jump(c, length + 2, 1);
        return p;
    }
    // The calculations below use n, so it has to be declared or the generated file would not
    // compile.
    p.config.Variables[0] = {"n"};
    const std::vector<std::string> statements = {"n=n+1", "LED=BP", "MOTEUR=!FC", "n=0"};
    for (int page = 0; page < 6; ++page) {
        FlowPage cells(p.doc, page, 1);
        int r = 0;
        cells.Set(0, r, FixedToolText(FlowTool::Begin));
        // Up to six statements follow the begin symbol, each on the next row, so the end symbol is
        // on row 7 at the latest. With none, the page is just its begin and end symbols.
        for (int n = dice.Between(0, 6); n > 0; --n)
            switch (dice.Between(0, 3)) {
            case 0:
                cells.Set(0, ++r, ActionText({dice.Pick(outputs) + "=1", "", "", ""}));
                break;
            case 1:
                cells.Set(0, ++r, CalculationText({dice.Pick(statements), "", "", ""}));
                break;
            case 2:
                cells.Set(0, ++r,
                          ProcedureText("delay_ms(" + std::to_string(dice.Between(1, 500)) + ")"));
                break;
            default:
                cells.Set(0, ++r, FixedToolText(FlowTool::Vertical));
            }
        cells.Set(0, ++r, FixedToolText(FlowTool::End));
    }
    return p;
}

TEST(RandomProjects, ThatAreWrittenBuildForTheirChip) {
    Dice dice(1226);
    const std::vector<std::string> avr = ChipNames("AT"), pic = ChipNames("PI");
    int built = 0;
    for (int round = 0; round < 64; ++round) {
        const bool grafcet = round % 2 == 0, onPic = round % 4 >= 2;
        std::string chip = dice.Pick(onPic ? pic : avr);
        if (grafcet && chip == "PIC16F54")
            chip = "PIC16F84A"; // no interrupts for the Grafcet's clock
        TestProject p = WellFormed(dice, chip, grafcet);
        GeneratorInput in = p.Read();
        // The debug build is drawn only where the debug link is accepted for this chip and these
        // choices, so that it does not cause a refusal by itself.
        const bool refused = onPic ? PicDebugLinkRefused(chip, grafcet, in.Board)
                                   : AvrDebugLinkRefused(in.HeaderChip(), in.Peripherals);
        in.DebugBuild = !refused && dice.Chance(30);
        std::string text;
        if (onPic) {
            PicGeneration out = GeneratePicProgram(in);
            // A project that is not written is skipped without a failure; only the final count
            // limits how often that may happen.
            if (out.Outcome != PicOutcome::Written) continue;
            text = CrLfText(out.SavedText(in.ProjectKind));
            auto build = testtools::BuildCc5xProgram(text, chip);
            // An EXPECT lets the remaining rounds run after a failed build. The message carries
            // the chip, the round, the diagnostics and the whole text, enough to study the failure
            // without running it again.
            EXPECT_TRUE(build.Ok) << chip << " round " << round << "\n"
                                  << build.Diagnostics << text;
            built += build.Ok;
        } else {
            MonitoredTables tables;
            GeneratedTexts out = GenerateAvrSource(in, tables);
            if (!out.Errors.empty()) continue;
            // A Grafcet is built from CodeText, a flowchart from TraceCodeText.
            text = (grafcet ? out.CodeText : out.TraceCodeText).ToText();
            auto build = testtools::BuildCodeVisionProgram(text, chip);
            EXPECT_TRUE(build.Ok) << chip << " round " << round << "\n"
                                  << build.Diagnostics << text;
            built += build.Ok;
        }
    }
    // At least 41 of the 64 rounds must end in a built file, so no more than 23 may be skipped
    // before the test fails.
    EXPECT_GT(built, 40) << "most of them are written and built";
}

} // namespace
} // namespace quorvel
