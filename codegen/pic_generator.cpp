/*
 * Turns one generator input into the code, trace and algorithm texts of a PIC program, with the
 * tables, faults and warnings that go with them. GeneratePicProgram fills in the stages its caller
 * left empty, stops on a refused value, writes the header and then takes the Grafcet or the
 * flowchart path by ProjectKind, 1 or 2. Both paths append to one PicTexts, which moves into the
 * result only while the outcome is still Written. The stages hold references to the input and to
 * vectors of the result, so they are for use within that one call.
 */
#include "codegen/pic_generator.h"

#include <algorithm>

#include "codegen/avr_frame.h"
#include "codegen/compile_messages.h"
#include "codegen/debug_link_text.h"
#include "codegen/grafcet_cycle.h"
#include "codegen/grafcet_page.h"
#include "codegen/grafcet_structure_check.h"
#include "codegen/pic_chip.h"
#include "config/clock_table.h"

namespace quorvel {

bool PicDebugLinkRefused(std::string_view chip, bool grafcetChecked, BoardChoice board) {
    return IsPic84Group(chip) || (grafcetChecked && board == BoardChoice::Wifi) ||
           board == BoardChoice::Other;
}

std::vector<std::string> PicStepTimers(const GeneratorInput& in) {
    std::vector<std::string> timers;
    for (const std::string& item : in.Lists.Timers)
        timers.push_back(StepTimerName(item));
    std::sort(timers.begin(), timers.end());
    // The cut comes after the sort, so the names dropped are the last in text order, not the last
    // of the list: with a StepCount of 2, the names c, a, b leave a and b.
    if (timers.size() > in.StepCount) timers.resize(in.StepCount);
    return timers;
}

std::vector<UserRoutine> UserRoutinesOf(const GeneratorInput& in) {
    std::vector<UserRoutine> routines;
    // The row is the index in the project, not the place in the result: with only routines 0 and 4
    // in use, the two entries carry rows 0 and 4, which keeps functions and procedures apart.
    for (std::size_t j = 0; j < in.Project.Routines.size(); ++j)
        if (AvrRoutineInUse(in, j))
            routines.push_back(
                {static_cast<int>(j), in.Project.Routines[j].Name, AvrRoutineBody(in, j)});
    return routines;
}

// MonitoredNames and PlacedSteps stay empty here, as they come from the monitored tables;
// GenerateGrafcet sets them once those are filled.
PicGrafcetSetup PicGrafcetSetupOf(const GeneratorInput& in) {
    PicGrafcetSetup s;
    s.Chip = in.Project.Chip;
    s.ClockIndex = in.Project.ClockIndex;
    s.Channels = in.Project.Analogue;
    s.FastCounter = in.Project.FastCounter1Pic;
    s.StepTimers = PicStepTimers(in);
    s.DebugLink = in.DebugBuild;
    s.Pins = ReadPicPins(in.Doc());
    return s;
}

PicFlowchartSetup PicFlowchartSetupOf(const GeneratorInput& in) {
    const PeripheralChoices& p = in.Peripherals;
    PicFlowchartSetup s;
    s.Chip = in.Project.Chip;
    s.ClockIndex = in.Project.ClockIndex;
    s.Channels = in.Project.Analogue;
    s.Pins = ReadPicPins(in.Doc());
    s.DebugLink = in.DebugBuild;
    // These braces fill unnamed structs by position, so their order must follow the field order in
    // PicFlowchartSetup; two swapped int fields would still compile.
    s.Timer0 = {p.Timer0, p.Timer0Reload, p.Timer0Prescaler.Index};
    s.Int0 = {p.Int0, p.Int0Mode.Index};
    s.Rs232 = {p.Rs232, p.Rs232Speed.Index};
    s.Lcd = {p.Lcd, p.LcdPort.Text, p.LcdCharacters.Index};
    s.Keypad = {p.Keypad, p.KeypadPort.Text};
    return s;
}

PicPageTranslator PicPageStage(const GeneratorInput& in, std::vector<TranslatedPage>& pages) {
    return [&in, &pages](int base, int tab, PicTexts& out) {
        // The main page is number 0 by its own case. Another base is divided: 1600 gives 1600 /
        // 800 - 1 = 1, and 2400 gives 2.
        int page = base == kMainPageBase ? 0 : base / 800 - 1;
        FlowchartPageRequest request{in.Doc(), page, in.PageFormatFactor,
                                     in.DebugBuild && page == 0, *in.Texts};
        FlowchartPageText text = TranslateFlowchartPage(request);
        // Recorded before the error is looked at, so that a page that fails is also in the list,
        // with its error and cell.
        pages.push_back({page, tab, text.Error, text.Marked, text.Cell, text.ReachedEnd});
        // The translation brings its own trace lines, so the texts are joined directly. Going
        // through C() would also copy the code lines to the trace, since GenerateFlowchart sets
        // CodeAlsoToTrace.
        out.Code.insert(out.Code.end(), text.Code.begin(), text.Code.end());
        out.Trace.insert(out.Trace.end(), text.Trace.begin(), text.Trace.end());
        out.Algorithm.insert(out.Algorithm.end(), text.Algorithm.begin(), text.Algorithm.end());
        return text.Error == FlowWalkError::None;
    };
}

PicStages PicGrafcetStages(const GeneratorInput& in, std::vector<Diagnostic>& faults) {
    PicStages stages;
    stages.GrafcetHasFault = [&in, &faults] {
        // Assigned rather than appended, so a second check replaces the faults of the first.
        faults = CheckGrafcetStructure(in.Doc(), *in.Texts);
        return !faults.empty();
    };
    // The cycle is written to a buffer of its own and goes to Code alone, as a Grafcet is saved
    // from that text.
    stages.TranslateCycle = [&in](PicTexts& out) {
        LineBuffer code;
        TranslateGrafcetCycle(in, PicCycleForms(), code);
        out.Code.insert(out.Code.end(), code.Lines().begin(), code.Lines().end());
    };
    return stages;
}

namespace {

void AppendHeader(const GeneratorInput& in, const std::string& chip, PicTexts& out) {
    // CodeAlsoToTrace is still off when the header is written, so C() would leave these lines out
    // of the trace, which is the text saved for a flowchart.
    auto both = [&](const std::string& line) {
        out.Code.push_back(line);
        out.Trace.push_back(line);
    };
    out.Algo(in.Text(AlgoFileHeading) + in.ProjectFileName);
    if (IsPicChipName(chip)) {
        both("#pragma chip " + chip);
        out.Algo(in.Text(AlgoChipChoice) + " " + chip);
    }
    // The PIC16F54 has no interrupts, so it does without the interrupt support header.
    if (chip != "PIC16F54") both("#include <int16CXX.H>");
    both("");
    out.Algo("");
    out.Algo(in.Text(AlgoLibraries));
    out.Algo("");
}

// A value read from the project file that no program can be written with.
std::optional<std::string> Refusal(const GeneratorInput& in) {
    if (in.ProjectKind == 2) return PicFlowchartSetupFault(PicFlowchartSetupOf(in), *in.Texts);
    // The clock is checked before the chip, so a Grafcet with both faults is refused for its
    // clock.
    if (in.ProjectKind == 1 && ClockAt(in.Project.ClockIndex) == nullptr)
        return "Horloge du projet inconnue (" + std::to_string(in.Project.ClockIndex) + ")";
    // The step timers count in the Timer0 interrupt, which this chip lacks.
    if (in.ProjectKind == 1 && in.HeaderChip() == "PIC16F54")
        return GrafcetNeedsInterruptText(in.Texts->Current(), in.HeaderChip());
    return std::nullopt;
}

void GenerateGrafcet(const GeneratorInput& in, const PicStages& stages, PicGeneration& result,
                     PicTexts& out) {
    // Checked before the tables are touched: after a structure fault they stay as Reset left them.
    if (stages.GrafcetHasFault()) {
        result.Outcome = PicOutcome::StructureFault;
        return;
    }
    PicGrafcetSetup setup = PicGrafcetSetupOf(in);
    RecordStepPositions(result.Tables, in.Doc());
    FillGrafcetNames(result.Tables, setup.StepTimers, setup.StepTimers.size(), in.Project.Analogue);
    setup.MonitoredNames = result.Tables.Names();
    setup.PlacedSteps = PlacedStepsOf(result.Tables.StepColumn, result.Tables.StepRow);
    // The setup is copied into the input, so the names and steps taken from the tables must be in
    // it by now.
    PicGrafcetInput input{in.Doc(),
                          *in.Texts,
                          setup,
                          UserRoutinesOf(in),
                          in.Peripherals.Keypad,
                          in.Peripherals.KeypadPort.Text};
    AppendPicGrafcetProgram(input, stages.TranslateCycle, out);
}

void GenerateFlowchart(const GeneratorInput& in, const PicStages& stages, PicGeneration& result,
                       PicTexts& out) {
    // The names must be in the tables before the setup takes its MonitoredNames from them below.
    FillFlowchartNames(result.Tables, in.Doc());
    const PeripheralChoices& p = in.Peripherals;
    PicFlowchartInput input{in.Doc(),
                            *in.Texts,
                            PicFlowchartSetupOf(in),
                            UserRoutinesOf(in),
                            in.Project.Library ? std::optional(in.Project.LibraryName)
                                               : std::nullopt,
                            p.Int1 || p.Pwm1 || p.Pwm2 || p.Watchdog};
    input.Setup.MonitoredNames = result.Tables.Names();
    // Set only now, with the header already in both texts; from here each line given to C() goes
    // to both.
    out.CodeAlsoToTrace = true;
    if (auto warning = PicBaudWarning(input.Setup, in.Texts->Current()))
        result.Warnings.push_back(*warning);
    // A page that cannot be walked may leave part of the program in out; the outcome set here
    // makes GeneratePicProgram drop it.
    if (!AppendPicFlowchartProgram(input, stages.TranslatePage, out))
        result.Outcome = PicOutcome::PageFault;
}

} // namespace

PicGeneration GeneratePicProgram(const GeneratorInput& in, PicStages stages) {
    PicGeneration result;
    PicStages system = PicGrafcetStages(in, result.StructureFaults);
    // A stage given by the caller replaces the system's own, and StructureFaults or Pages then
    // stay empty unless that stage fills them itself.
    if (!stages.GrafcetHasFault) stages.GrafcetHasFault = system.GrafcetHasFault;
    if (!stages.TranslateCycle) stages.TranslateCycle = system.TranslateCycle;
    if (!stages.TranslatePage) stages.TranslatePage = PicPageStage(in, result.Pages);
    result.Tables.Reset();
    // Tested before any text is written, so a refused result carries its message, reset tables and
    // no program lines.
    if (auto refusal = Refusal(in)) {
        result.Outcome = PicOutcome::Refused;
        result.Refusal = *refusal;
        return result;
    }
    PicTexts out;
    AppendHeader(in, in.HeaderChip(), out);
    if (in.ProjectKind == 1) GenerateGrafcet(in, stages, result, out);
    if (in.ProjectKind == 2) GenerateFlowchart(in, stages, result, out);
    // After a fault nothing is saved and the texts stay empty.
    if (result.Outcome != PicOutcome::Written) return result;
    result.CodeText = std::move(out.Code);
    result.TraceCodeText = std::move(out.Trace);
    result.AlgorithmText = std::move(out.Algorithm);
    return result;
}

} // namespace quorvel
