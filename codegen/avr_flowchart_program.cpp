#include "codegen/avr_flowchart_program.h"

#include <array>

#include "codegen/avr_debug_link.h"
#include "codegen/avr_flowchart_tables.h"
#include "codegen/avr_frame.h"
#include "config/clock_table.h"
#include "document/columns.h"
#include "document/configuration_lines.h"
#include "document/project_document.h"

namespace quorvel {
namespace {

// A list's index as a register value: the clock-source lists give their
// register bits by their item number.
std::string IndexHex(const ListChoice& list) {
    return Hex2(static_cast<unsigned>(list.Index < 0 ? 0 : list.Index));
}

// The clock of the project's clock list, which the divisor is worked out for.
std::int32_t ClockHz(const GeneratorInput& in) {
    const ClockEntry* clock = ClockAt(in.Project.ClockIndex);
    return clock ? clock->Hz : 0;
}

class FlowchartWriter {
  public:
    FlowchartWriter(const GeneratorInput& in, GeneratedTexts& out, MonitoredTables& tables)
        : in_(in), out_(out), tables_(tables), chip_(in.Project.Chip), p_(in.Peripherals) {}

    void Write() {
        PinDefines();
        Variables();
        LibraryRoutines();
        if (in_.DebugBuild)
            Trace(AvrLinkRoutines(
                {chip_, LinkProgram::Flowchart, T(CommentFlowDebugRoutine), tables_.Names(), {}}));
        if (!InterruptRoutines()) return;
        Init();
        Main();
    }

  private:
    // ---- the three texts ----
    void C(const std::string& line) {
        out_.CodeText.Append(line);
        out_.TraceCodeText.Append(line);
    }
    void C(std::initializer_list<const char*> lines) {
        for (const char* line : lines)
            C(std::string(line));
    }
    // A piece of the frame, written to each C text in turn.
    void C(void (*piece)(const GeneratorInput&, TextLines&)) {
        piece(in_, out_.CodeText);
        piece(in_, out_.TraceCodeText);
    }
    void A(const std::string& line) { out_.AlgorithmText.Append(line); }
    // Lines of the saved file only: the debug link.
    void Trace(const std::vector<std::string>& lines) {
        for (const std::string& line : lines)
            out_.TraceCodeText.Append(line);
    }
    const std::string& T(LanguageEntry entry) const { return in_.Text(entry); }
    void Empty3() {
        C(std::string());
        A(std::string());
    }
    bool At90s2313() const { return chip_ == "AT90S2313"; }

    // ---- pins ----
    void PinDefines() {
        C("//" + T(HeadingOutputs));
        A(T(HeadingOutputs));
        for (const PinRowText& pin : AvrOutputRows(in_))
            PinDefine(pin, "(PORT");
        Empty3();
        C("//" + T(HeadingInputs));
        A(T(HeadingInputs));
        for (const PinRowText& pin : AvrInputRows(in_))
            PinDefine(pin, "(PIN");
        Empty3();
    }
    void PinDefine(const PinRowText& pin, const std::string& reg) {
        const std::string bit = std::to_string(pin.Bit);
        C(DefineLine("#define " + pin.Mnemonic, reg + pin.Port + "." + bit + ")"));
        A(std::string("    PORT") + pin.Port + "    Bit N\xb0" + bit + "    " + pin.Mnemonic);
    }

    // ---- typed variables ----
    void Variables() {
        static constexpr std::array<const char*, 6> types = {
            "char ", "unsigned char ", "short ", "unsigned short ", "long ", "unsigned long "};
        FillFlowchartNames(tables_, in_.Doc());
        C("//" + T(HeadingVariables));
        A(T(HeadingVariables));
        for (std::size_t type = 0; type < kVariableTypes; ++type) {
            const std::string& line = in_.Line(VariableLinesFirst + type);
            std::string names;
            for (std::size_t slot = 0; slot < kVariableSlots; ++slot) {
                std::string name =
                    VariableName(FieldAt(line, slot == 0 ? 1 : 10 * slot, kVariableNameWidth));
                if (!name.empty()) names += (names.empty() ? "" : ",") + name;
            }
            if (names.empty()) continue;
            C(types[type] + names + ";");
            A(T(static_cast<LanguageEntry>(AlgoSigned8Variables + type)) + names);
        }
        if (in_.DebugBuild) Trace(AvrFlowLinkDeclarations());
        Empty3();
    }

    // ---- the routines the configuration asks for ----
    void LibraryRoutines() {
        if (AnyAnalogue(in_)) {
            A(T(AlgoAdcProcedure));
            A("");
            C(AppendAvrAdcRoutine);
        }
        UserRoutines();
        if (p_.Lcd) {
            A(T(AlgoLcdNumberProcedure));
            A("");
            C({"void lcd_aff_nbr(unsigned short nombre)", "   {unsigned char texte[6];",
               "    itoa(nombre,texte);", "    lcd_puts(texte);", "   }", ""});
        }
        if (p_.Pwm1) PwmRoutine(1, AlgoPwm1Procedure);
        if (p_.Pwm2) PwmRoutine(2, AlgoPwm2Procedure);
        if (p_.Rs232) Rs232Routines();
        if (p_.Keypad) KeypadRoutine();
    }

    // No heading comment, and the empty line after each body in the shown
    // text only.
    void UserRoutines() {
        for (std::size_t j = 0; j < in_.Project.Routines.size(); ++j) {
            if (!AvrRoutineInUse(in_, j)) continue;
            for (const std::string& line : AvrRoutineBody(in_, j))
                C(line);
            out_.CodeText.Append("");
            A(T(static_cast<LanguageEntry>(AlgoUserFunction1 + j)) + in_.Project.Routines[j].Name);
            A("");
        }
    }

    void PwmRoutine(int n, LanguageEntry entry) {
        A(T(entry));
        A("");
        const std::string k = std::to_string(n);
        C("void PWM" + k + "(unsigned long alpha" + k + ")");
        C({"    {", "    unsigned short maxi;"});
        if (auto maxi = PwmMaxiLine(p_.PwmResolution.Index)) C(*maxi);
        const std::string reg = n == 2 ? "OCR1B" : At90s2313() ? "OCR1" : "OCR1A";
        C("    " + reg + "=maxi-(((100-alpha" + k + ") * maxi)/100);");
        C({"    }", ""});
    }

    void Rs232Routines() {
        const std::string status(AvrSerialStatus(chip_));
        const std::string wait = "   while ((" + status + " &0x20)==0x00);";
        // Nothing received gives 0, not what the stack held.
        C({"unsigned char RX_RS232()", "  {unsigned char reception=0;"});
        C("   if ((" + status + " &0x80)==0x80)");
        C("      reception=UDR;");
        C(wait);
        C({"   return reception;", "  }", ""});
        C({"void TX_RS232(unsigned char valeur)", "  {UDR=valeur;"});
        C(wait);
        C({"  }", ""});
    }

    void KeypadRoutine() {
        // The keys are read on the port's input levels, as the input defines do.
        const std::string& port = p_.KeypadPort.Text;
        const std::string pins = port.starts_with("PORT") ? "PIN" + port.substr(4) : port;
        C({"unsigned char Keyb()", " {unsigned char touche;"});
        for (const std::string& line : KeypadScanLines(pins))
            C(line);
    }

    // ---- the interrupt pages ----
    bool InterruptRoutines() {
        struct Page {
            bool on;
            AvrInterruptPage page;
            int kind;
            LanguageEntry entry;
        };
        const std::array<Page, 4> pages = {{
            {p_.Timer0, AvrInterruptPage::Timer0, 1, AlgoTimer0Interrupt},
            {p_.Int0, AvrInterruptPage::Int0, 2, AlgoInt0Interrupt},
            {p_.Int1, AvrInterruptPage::Int1, 3, AlgoInt1Interrupt},
            {p_.Rs232, AvrInterruptPage::RxRs232, 4, AlgoRxInterrupt},
        }};
        int tab = 0;
        for (const Page& page : pages) {
            if (!page.on) continue;
            A(T(page.entry));
            A("   " + T(WordBegin));
            C(AvrInterruptHead(page.page, chip_));
            C("{");
            if (page.page == AvrInterruptPage::Timer0) C(Timer0ReloadLine());
            if (!Translate(page.kind, ++tab)) return false;
            if (page.page != AvrInterruptPage::Int0) C("");
            A("   " + T(WordEnd));
            A("");
        }
        return true;
    }

    std::string Timer0ReloadLine() const {
        return " TCNT0 = 0x" + Hex2(static_cast<unsigned>(p_.Timer0Reload & 0xFF)) + ";";
    }

    bool Translate(int page, int tab) {
        FlowWalkOutcome walk = AppendFlowchartPage(
            {in_.Doc(), page, in_.PageFormatFactor, in_.DebugBuild && page == 0, *in_.Texts},
            {out_.CodeText, out_.TraceCodeText, out_.AlgorithmText});
        out_.FlowchartPages.push_back(
            {page, tab, walk.Error, walk.Marked, walk.Cell, walk.ReachedEnd});
        return walk.Error == FlowWalkError::None;
    }

    // ---- init() ----
    void Init() {
        A(T(AlgoInitProcedure));
        A(T(AlgoPortsConfig));
        C({"", "void init(void)", "{"});
        C(AppendAvrPortLines);
        C("");
        if (in_.DebugBuild) Trace(AvrLinkTimerSetup(chip_));
        if (p_.Timer0) {
            A(T(AlgoTimer0Config));
            C(" TCCR0 = 0x" + IndexHex(p_.Timer0Prescaler) + ";");
            C(Timer0ReloadLine());
        }
        if (p_.Timer0 || in_.DebugBuild) {
            unsigned timsk = (p_.Timer0 ? AvrTimer0OverflowBit(in_) : 0u) +
                             (in_.DebugBuild ? AvrLinkTimskBit(chip_) : 0u);
            C(" TIMSK=0x" + Hex2(timsk) + ";");
            C("");
        }
        if (p_.Pwm1 || p_.Pwm2) Timer1Setup();
        if (p_.Int0 || p_.Int1) ExternalInterrupts();
        if (AnyAnalogue(in_)) {
            A(T(AlgoAdcConfig));
            C(AppendAvrAdcEnable);
        }
        if (p_.Rs232) Rs232Setup();
        C("}");
    }

    void Timer1Setup() {
        A(T(AlgoTimer1Config));
        C({" TCCR1B = 0x00;", " TCNT1  = 0x0000;"});
        if (At90s2313())
            C(" OCR1   = 0x0000;");
        else
            C({" OCR1A  = 0x0000;", " OCR1B  = 0x0000;"});
        C({" ICR1L   = 0x00;", " ICR1H   = 0x00;"});
        if (auto mode = Tccr1aLine(p_.PwmResolution.Index)) C(*mode);
        C(" TCCR1B = 0x" + IndexHex(p_.PwmClock) + ";");
        C("");
    }

    void ExternalInterrupts() {
        A(T(AlgoExtIntConfig));
        const unsigned mask = (p_.Int0 ? 0x40u : 0u) + (p_.Int1 ? 0x80u : 0u);
        const int edges = (p_.Int0 ? Int0EdgeBits(p_.Int0Mode.Index) : 0) +
                          (p_.Int1 ? Int1EdgeBits(p_.Int1Mode.Index) : 0);
        C((AvrChipUsesGicr(chip_) ? " GICR|= 0x" : " GIMSK = 0x") + Hex2(mask) + ";");
        C(" MCUCR = 0x" + Hex2(static_cast<unsigned>(edges)) + ";");
        C(" GIFR = 0x" + Hex2(mask) + ";");
        C("");
    }

    void Rs232Setup() {
        A(T(AlgoRs232Config));
        // The refusal has made sure that the divisor fits the register.
        const unsigned d = static_cast<unsigned>(
            AvrBaudDivisor(ClockHz(in_), BaudRate(p_.Rs232Speed.Index).value_or(0), chip_)
                .value_or(0));
        if (AvrHasUsart(chip_)) {
            C({" UCSRA = 0x00;", " UCSRB = 0x98;", " UCSRC = 0x86;"});
            C(" UBRRH = 0x" + Hex2(d / 256) + ";");
            C(" UBRRL = 0x" + Hex2(d % 256) + ";");
        } else {
            C(" UCR = 0x98;");
            C(" UBRR = 0x" + Hex2(d) + ";");
        }
        C("");
    }

    // ---- main() ----
    void Main() {
        A("");
        A(T(TabMainProgram));
        A("   " + T(WordBegin));
        A(T(AlgoInitCall));
        C("");
        C("//" + T(TabMainProgram));
        C({"void main(void)", "{", "    init();"});
        if (p_.Timer0 || p_.Int0 || p_.Int1 || p_.Rs232 || p_.Pwm1 || p_.Pwm2 || p_.Lcd ||
            p_.Watchdog || p_.Keypad || in_.DebugBuild) {
            A(T(AlgoInterruptEnable));
            A("");
            C("    #asm(\"sei\")");
        }
        if (p_.I2c) {
            C("    i2c_init();");
            A(T(AlgoI2cInit));
        }
        if (p_.Lcd) {
            if (auto init = LcdInitLine(p_.LcdCharacters.Index)) C(*init);
            A(T(AlgoLcdInit));
        }
        if (p_.Watchdog) {
            if (auto period = WatchdogLine(p_.WatchdogPeriod.Index)) C(*period);
            A(T(AlgoWatchdogConfig));
        }
        C("");
        if (!Translate(0, 0)) return;
        A("   " + T(WordEnd));
        A("");
    }

    const GeneratorInput& in_;
    GeneratedTexts& out_;
    MonitoredTables& tables_;
    const std::string& chip_;
    const PeripheralChoices& p_;
};

} // namespace

std::string AvrFlowchartRefusal(const GeneratorInput& in) {
    const PeripheralChoices& p = in.Peripherals;
    if (!p.Rs232) return {};
    std::optional<std::int32_t> baud = BaudRate(p.Rs232Speed.Index);
    if (!baud) return in.Text(MsgRs232NotConfigured);
    if (AvrBaudDivisor(ClockHz(in), *baud, in.Project.Chip)) return {};
    return BaudRefusedText(in.Texts->Current(), *baud, ClockHz(in));
}

void AppendAvrFlowchartProgram(const GeneratorInput& in, MonitoredTables& tables,
                               GeneratedTexts& out) {
    if (std::string refusal = AvrFlowchartRefusal(in); !refusal.empty()) {
        out.Errors.push_back({refusal, 0, 0, 0});
        return;
    }
    FlowchartWriter(in, out, tables).Write();
}

} // namespace quorvel
