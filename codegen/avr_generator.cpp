/*
 * Builds the C source for an AVR chip by appending lines section by section to one text. The entry
 * point resets the monitored tables, writes the header and hands over to the Grafcet or the
 * flowchart program according to the project kind. The Grafcet sections depend on their order: the
 * declarations also fill the monitored tables, and the debug routines read them afterwards. If the
 * result is stopped, the three program texts are emptied, while errors and warnings stay in it.
 */
#include "codegen/avr_generator.h"
#include "codegen/avr_debug_link.h"

#include "codegen/avr_flowchart_program.h"
#include "codegen/avr_frame.h"
#include "codegen/c_text.h"
#include "codegen/grafcet_cycle.h"
#include "codegen/grafcet_page.h"
#include "codegen/grafcet_structure_check.h"
#include "document/columns.h"
#include "document/project_document.h"

namespace quorvel {
namespace {

// The five-letter test takes initial and ordinary step cells alike, in line order, both bounds
// included. AppendDeclarations and AppendMainSetUp both go through here, so the bits set up in
// main() are bits that were declared.
std::vector<std::string> StepCells(const GeneratorInput& in) {
    std::vector<std::string> steps;
    for (std::size_t line = MainPageCellsFirst; line <= MainPageCellsLast; ++line)
        if (in.Line(line).compare(0, 5, "Etape") == 0) steps.push_back(in.Line(line));
    return steps;
}

// The first StepCount items of the timer list.
std::vector<std::string> StepTimers(const GeneratorInput& in) {
    // A list longer than StepCount is cut and a shorter one is taken whole. The declarations and
    // the Timer0 routine share this list, so a timer counted there has its variable.
    std::vector<std::string> timers;
    for (const std::string& item : in.Lists.Timers)
        if (timers.size() < in.StepCount) timers.push_back(StepTimerName(item));
    return timers;
}

// With no step there is nothing to declare: no "bit ;" line.
void AppendStepBits(const GeneratorInput& in, const std::vector<std::string>& numbers,
                    const std::string& qualifier, const std::string& prefix, TextLines& code) {
    if (numbers.empty()) return;
    code.Append(qualifier + "bit " + Joined(numbers, prefix) + ";" + in.Text(CommentStepVariables));
}

// Each step number gives two bits, one with the prefix PX and one with X; the Timer0 routine tests
// the X bits, so of the two just those are volatile.
void AppendDeclarations(const GeneratorInput& in, MonitoredTables& tables, TextLines& code) {
    std::vector<std::string> numbers;
    for (const std::string& step : StepCells(in))
        numbers.push_back(ShortStepNumber(step));
    // What an interrupt routine reads or writes is volatile, so that the
    // main loop and the routines see each other's changes: the step bits
    // (read by the timers' count), the step timers, the fast counters and
    // their direction bits, the analogue values, and in a debug build the
    // counters that the link sends.
    const std::string shared = "volatile ";
    code.Append(in.Text(CommentVariableList));
    AppendStepBits(in, numbers, "", "PX", code);
    RecordStepPositions(tables, in.Doc());
    AppendStepBits(in, numbers, shared, "X", code);
    code.Append((in.DebugBuild ? shared : "") + "unsigned short C1,C2,C3,C4,C5,C6;" +
                in.Text(CommentCounterVariables));
    const std::vector<std::string> timers = StepTimers(in);
    if (!timers.empty())
        code.Append(shared + "unsigned short " + Joined(timers) + ";" +
                    in.Text(CommentTimerVariables));
    FillGrafcetNames(tables, timers, timers.size(), in.Project.Analogue);
    const bool cr1 = in.Project.FastCounter1Avr, cr2 = in.Project.FastCounter2Avr;
    if (cr1 && cr2) {
        code.Append(shared + "unsigned short CR1,CR2;");
        code.Append(shared + "bit I_CR1,I_CR2,D_CR1,D_CR2;");
    } else if (cr1 || cr2) {
        const std::string n = cr1 ? "1" : "2";
        code.Append(shared + "unsigned short CR" + n + ";");
        code.Append(shared + "bit I_CR" + n + ",D_CR" + n + ";");
    }
    if (std::vector<std::string> channels = AnalogueNames(in); !channels.empty())
        code.Append(shared + "unsigned short " + Joined(channels) + ";");
    code.Append("");
}

void AppendDebugRoutines(const GeneratorInput& in, const MonitoredTables& tables, TextLines& code) {
    if (!in.DebugBuild) return;
    // Needs the tables as AppendDeclarations left them: the slot names and the steps whose
    // recorded position is not (0, 0).
    DebugLinkInput link{in.Project.Chip, LinkProgram::Grafcet, in.Text(CommentDebugRoutine),
                        tables.Names(), PlacedStepsOf(tables.StepColumn, tables.StepRow)};
    for (const std::string& line : AvrLinkRoutines(link))
        code.Append(line);
}

void AppendTimer0Routine(const GeneratorInput& in, TextLines& code) {
    code.Append("interrupt [TIM0_OVF] void timer0_ovf_isr(void)");
    code.Append("{");
    // The reload comes first, so the time taken by the conversions below counts towards the next
    // period and does not lengthen it.
    AppendAvrTimer0Reload(in, code);
    for (std::size_t k = 0; k < 8; ++k)
        if (in.Project.Analogue[k])
            code.Append("CAN" + std::to_string(k) + "=CAN(" + std::to_string(k) + ");");
    code.Append("");
    for (const std::string& timer : StepTimers(in)) {
        // Up to three characters after the first name the step bit: a timer tX12 gives the test on
        // X12. The line counts interrupts while the step is active and clears the timer once it is
        // not.
        const std::string step = timer.substr(1, 3);
        code.Append("if (" + step + ") " + timer + "++;    else " + timer + "=0;");
    }
    code.Append("}");
    code.Append("");
}

void AppendFastCounterRoutines(const GeneratorInput& in, TextLines& code) {
    // The two tests are independent: with both direction bits set, an interrupt adds one and takes
    // it away again, and with neither set the counter holds.
    auto routine = [&](const char* head, const std::string& n) {
        for (const std::string& line :
             {std::string(head), std::string("{"), "if (I_CR" + n + ") CR" + n + "++;",
              "if (D_CR" + n + ") CR" + n + "--;", std::string("}"), std::string()})
            code.Append(line);
    };
    if (in.Project.FastCounter1Avr) routine("interrupt [EXT_INT0] void ext_int0_isr(void)", "1");
    if (in.Project.FastCounter2Avr) routine("interrupt [EXT_INT1] void ext_int1_isr(void)", "2");
}

void AppendDebugTimerSetup(const GeneratorInput& in, TextLines& code) {
    if (!in.DebugBuild) return;
    for (const std::string& line : AvrLinkTimerSetup(in.Project.Chip))
        code.Append(line);
}

void AppendInit(const GeneratorInput& in, TextLines& code) {
    code.Append("void init(void)");
    code.Append("{");
    AppendAvrPortLines(in, code);
    code.Append("");
    // Timer0 is stopped while its count is loaded and started by the second write; the interrupt
    // mask comes last, when ports, converter and debug timer are set up.
    code.Append(" TCCR0 = 0x00;");
    AppendAvrTimer0Reload(in, code);
    code.Append(" TCCR0 = 0x05;");
    code.Append("");
    AppendAvrExternalInterrupts(in, code);
    AppendAvrAdcEnable(in, code);
    AppendDebugTimerSetup(in, code);
    AppendAvrTimsk(in, code);
    code.Append("}");
    code.Append("");
}

// Leaves main() open: TranslateGrafcetCycle appends the rest and must therefore follow directly.
void AppendMainSetUp(const GeneratorInput& in, TextLines& code) {
    for (const std::string& line :
         {"//" + in.Text(TabMainProgram), std::string("void main(void)"), std::string("{"),
          std::string("init();"), std::string("#asm(\"sei\")"), std::string(),
          std::string("C1=0;C2=0;C3=0;C4=0;C5=0;C6=0;")})
        code.Append(line);
    if (in.Project.FastCounter1Avr) code.Append("CR1=0;");
    if (in.Project.FastCounter2Avr) code.Append("CR2=0;");
    for (const std::string& step : StepCells(in)) {
        // An initial step starts at 1 and an ordinary one at 0; a step cell of neither form gets
        // no line.
        const bool initial = step.compare(0, 14, "Etape initiale") == 0;
        const bool ordinary = step.compare(0, 6, "Etape*") == 0;
        if (initial || ordinary)
            code.Append("X" + ShortStepNumber(step) + (initial ? "=1;" : "=0;"));
    }
    code.Append("");
}

} // namespace

void AppendAvrGrafcetProgram(const GeneratorInput& in, MonitoredTables& tables,
                             GeneratedTexts& out) {
    TextLines& code = out.CodeText;
    AppendAvrOutputDefines(in, code);
    AppendAvrInputDefines(in, code);
    AppendDeclarations(in, tables, code);
    AppendAvrAdcRoutine(in, code);
    AppendDebugRoutines(in, tables, code);
    AppendTimer0Routine(in, code);
    AppendFastCounterRoutines(in, code);
    AppendInit(in, code);
    AppendAvrUserRoutines(in, code);
    AppendMainSetUp(in, code);
    TranslateGrafcetCycle(in, AvrCycleForms(), code);
}

GeneratedTexts GenerateAvrSource(const GeneratorInput& in, MonitoredTables& tables) {
    tables.Reset();
    GeneratedTexts out;
    AppendAvrFileHeader(in, out);
    if (in.ProjectKind == 1) {
        // When the check stops the result, no program is appended and the tables stay as Reset
        // left them.
        out.Errors = CheckGrafcetStructure(in.Doc(), *in.Texts);
        if (!out.Stopped()) AppendAvrGrafcetProgram(in, tables, out);
    } else if (in.ProjectKind == 2) {
        AppendAvrFlowchartProgram(in, tables, out);
    }
    if (tables.NamesDropped) out.Warnings.push_back(MonitoredNamesDroppedText(in.Texts->Current()));
    // Runs for both project kinds, so a stop inside the flowchart program also empties what had
    // been written, header included.
    if (out.Stopped()) {
        out.CodeText.Clear();
        out.TraceCodeText.Clear();
        out.AlgorithmText.Clear();
    }
    return out;
}

} // namespace quorvel
