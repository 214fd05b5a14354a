#include "codegen/avr_flowchart_program.h"

#include <algorithm>
#include <array>
#include <unordered_set>

#include "codegen/avr_debug_link.h"
#include "codegen/avr_flowchart_tables.h"
#include "codegen/avr_frame.h"
#include "codegen/c_text.h"
#include "codegen/compile_messages.h"
#include "config/clock_table.h"
#include "document/columns.h"
#include "document/configuration_lines.h"
#include "document/project_document.h"

namespace quorvel {
namespace {

// A list's index as a register value: the clock-source lists give their
// register bits by their item number.
std::string IndexHex(const ListChoice& list) {
    // A negative index, meaning no choice, becomes 00, which selects no clock and leaves the timer
    // stopped. Item 3 gives "03", so the order of the list must stay that of the register codes.
    return Hex2(static_cast<unsigned>(list.Index < 0 ? 0 : list.Index));
}

// The clock of the project's clock list, which the divisor is worked out for.
std::int32_t ClockHz(const GeneratorInput& in) {
    // A missing clock entry gives 0, which AvrBaudDivisor turns down, so an RS232 project without
    // a clock ends in a refusal and not in a division result.
    const ClockEntry* clock = ClockAt(in.Project.ClockIndex);
    return clock ? clock->Hz : 0;
}

class FlowchartWriter {
  public:
    FlowchartWriter(const GeneratorInput& in, GeneratedTexts& out, MonitoredTables& tables)
        : in_(in), out_(out), tables_(tables), chip_(in.Project.Chip), p_(in.Peripherals) {}

    void Write() {
        PinDefines();
        TranslateInterruptPages();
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
        // For an input on port B, bit 3, the register text becomes "(PINB.3)" with no comparison,
        // so the name stands for the level itself.
        C(DefineLine("#define " + pin.Mnemonic, reg + pin.Port + "." + bit + ")"));
        // The algorithm line says PORT for inputs as well as outputs. The byte 0xB0 is the degree
        // sign in Latin-1, so this text is in a single-byte encoding and not UTF-8.
        A(std::string("    PORT") + pin.Port + "    Bit N\xb0" + bit + "    " + pin.Mnemonic);
    }

    // ---- typed variables ----
    void Variables() {
        static constexpr std::array<const char*, 6> types = {
            "char ", "unsigned char ", "short ", "unsigned short ", "long ", "unsigned long "};
        FillFlowchartNames(tables_, in_.Doc());
        C("//" + T(HeadingVariables));
        A(T(HeadingVariables));
        std::array<std::vector<std::string>, kVariableTypes> declared;
        for (std::size_t type = 0; type < kVariableTypes; ++type) {
            const std::string& line = in_.Line(VariableLinesFirst + type);
            for (std::size_t slot = 0; slot < kVariableSlots; ++slot) {
                std::string name =
                    VariableName(FieldAt(line, slot == 0 ? 1 : 10 * slot, kVariableNameWidth));
                if (!name.empty()) declared[type].push_back(std::move(name));
            }
        }
        const NameSet shared = SharedNames(declared);
        for (std::size_t type = 0; type < kVariableTypes; ++type) {
            const std::vector<std::string>& names = declared[type];
            if (names.empty()) continue;
            std::vector<std::string> plain, volatiles;
            for (const std::string& name : names)
                (shared.count(name) ? volatiles : plain).push_back(name);
            if (!plain.empty()) C(types[type] + Joined(plain) + ";");
            if (!volatiles.empty()) C("volatile " + (types[type] + Joined(volatiles)) + ";");
            A(T(static_cast<LanguageEntry>(AlgoSigned8Variables + type)) + Joined(names));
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
        // The index j picks the routine, its block of lines and its algorithm entry together, so
        // skipped routines must still count.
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
        // An unknown resolution writes no line here, and Tccr1aLine() likewise leaves out the mode
        // in init(), so the two follow the same list.
        if (auto maxi = PwmMaxiLine(p_.PwmResolution.Index)) C(*maxi);
        const std::string reg = n == 2 ? "OCR1B" : At90s2313() ? "OCR1" : "OCR1A";
        // The duty cycle alpha is a percentage. With 8 bits and alpha 25 the compare value is
        // 255-((75*255)/100) = 255-191 = 64; alpha 0 gives 0 and alpha 100 gives 255. The unsigned
        // long parameter makes the product 32 bits wide, as 100*1023 would overflow 16 bits.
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
        // The wait after the write lasts until status bit 0x20 reports an empty data register, so
        // the next call can write UDR without losing a character.
        C({"void TX_RS232(unsigned char valeur)", "  {UDR=valeur;"});
        C(wait);
        C({"  }", ""});
    }

    void KeypadRoutine() {
        // The keys are read on the port's input levels, as the input defines do.
        const std::string& port = p_.KeypadPort.Text;
        // "PORTB" becomes "PINB"; a text that does not begin with PORT is passed on unchanged.
        const std::string pins = port.starts_with("PORT") ? "PIN" + port.substr(4) : port;
        C({"unsigned char Keyb()", " {unsigned char touche;"});
        // The scan lines also close the brace opened above.
        for (const std::string& line : KeypadScanLines(pins))
            C(line);
    }

    // ---- the interrupt pages ----
    struct InterruptPage {
        bool on;
        AvrInterruptPage page;
        int kind;
        LanguageEntry entry;
    };
    std::array<InterruptPage, 4> InterruptPages() const {
        return {{
            {p_.Timer0, AvrInterruptPage::Timer0, 1, AlgoTimer0Interrupt},
            {p_.Int0, AvrInterruptPage::Int0, 2, AlgoInt0Interrupt},
            {p_.Int1, AvrInterruptPage::Int1, 3, AlgoInt1Interrupt},
            {p_.Rs232, AvrInterruptPage::RxRs232, 4, AlgoRxInterrupt},
        }};
    }

    // The interrupt pages are translated before the declarations, which
    // need to know what the routines share with the main program; the walk
    // stops at the first page that fails.
    void TranslateInterruptPages() {
        for (const InterruptPage& page : InterruptPages()) {
            if (!page.on) continue;
            interruptTexts_.push_back(WalkOf(page.kind));
            if (interruptTexts_.back().Walk.Error != FlowWalkError::None) return;
        }
    }

    using NameSet = std::unordered_set<std::string_view>;

    // What the interrupt routines read or write is volatile, so that they
    // and the main program see each other's changes: of the declared
    // variables, those their pages name, those of the user routines that
    // the pages call (and that these call in turn) and, in a debug build,
    // those the link sends. The views are of the declared names.
    template <typename Declared> NameSet SharedNames(const Declared& declared) const {
        NameSet names;
        // Most names a page uses are no variable's or routine's: their
        // first letter or their length tells so without hashing them.
        std::array<bool, 256> firsts{};
        std::size_t longest = 0;
        auto know = [&](std::string_view name) {
            firsts[static_cast<unsigned char>(name[0])] = true;
            longest = std::max(longest, name.size());
        };
        for (const auto& ofType : declared)
            for (const std::string& name : ofType) {
                names.insert(name);
                know(name);
            }
        // The user routines written into the file, by name, each followed
        // once.
        std::vector<std::size_t> routines, toScan;
        for (std::size_t j = 0; j < in_.Project.Routines.size(); ++j)
            if (AvrRoutineInUse(in_, j)) {
                routines.push_back(j);
                know(in_.Project.Routines[j].Name);
            }
        NameSet shared;
        auto share = [&](std::string_view name) {
            if (name.size() > longest || !firsts[static_cast<unsigned char>(name[0])]) return;
            auto found = names.find(name);
            if (found != names.end())
                shared.insert(*found);
            else if (!routines.empty())
                Follow(name, routines, toScan);
        };
        for (const PageWalk& walked : interruptTexts_)
            walked.Code.ForEachLine([&](std::string_view line) { ForEachNameUsed(line, share); });
        while (!toScan.empty()) {
            const std::size_t routine = toScan.back();
            toScan.pop_back();
            for (const std::string& line : AvrRoutineBody(in_, routine))
                ForEachNameUsed(line, share);
        }
        if (in_.DebugBuild)
            for (const std::string& name : tables_.Names())
                share(name);
        return shared;
    }

    static constexpr std::size_t kNoRoutine = static_cast<std::size_t>(-1);

    // Moves the routine of that name, if it is one of `routines` not yet
    // followed, to `toScan`. Out of line, so as to keep the name scan's
    // loop as tight as without routines.
    [[gnu::noinline]] void Follow(std::string_view name, std::vector<std::size_t>& routines,
                                  std::vector<std::size_t>& toScan) const {
        for (std::size_t& j : routines)
            if (j != kNoRoutine && in_.Project.Routines[j].Name == name) {
                toScan.push_back(j);
                j = kNoRoutine;
            }
    }

    bool InterruptRoutines() {
        int tab = 0;
        std::size_t translated = 0;
        for (const InterruptPage& page : InterruptPages()) {
            if (!page.on) continue;
            A(T(page.entry));
            A("   " + T(WordBegin));
            C(AvrInterruptHead(page.page, chip_));
            C("{");
            if (page.page == AvrInterruptPage::Timer0) C(Timer0ReloadLine());
            if (!Append(page.kind, ++tab, interruptTexts_[translated++])) return false;
            if (page.page != AvrInterruptPage::Int0) C("");
            A("   " + T(WordEnd));
            A("");
        }
        return true;
    }

    // The reload is within 0-255: AvrFlowchartRefusal refuses any other.
    std::string Timer0ReloadLine() const {
        return " TCNT0 = 0x" + Hex2(static_cast<unsigned>(p_.Timer0Reload)) + ";";
    }

    // An interrupt page walked into texts of its own, kept until its routine
    // is written.
    struct PageWalk {
        FlowWalkOutcome Walk;
        TextLines Code, Trace, Algorithm;
    };

    PageWalk WalkOf(int page) const {
        PageWalk walked;
        walked.Walk =
            AppendFlowchartPage(Request(page), {walked.Code, walked.Trace, walked.Algorithm});
        return walked;
    }

    FlowchartPageRequest Request(int page) const {
        return {in_.Doc(), page, in_.PageFormatFactor, in_.DebugBuild && page == 0, *in_.Texts};
    }

    // The page's lines to the three texts; false when its walk failed.
    bool Append(int page, int tab, const PageWalk& walked) {
        if (!Record(page, tab, walked.Walk)) return false;
        out_.CodeText.Append(walked.Code);
        out_.TraceCodeText.Append(walked.Trace);
        out_.AlgorithmText.Append(walked.Algorithm);
        return true;
    }

    // The main page's walk appends straight to the program's texts.
    bool Translate(int page, int tab) {
        return Record(page, tab,
                      AppendFlowchartPage(Request(page),
                                          {out_.CodeText, out_.TraceCodeText, out_.AlgorithmText}));
    }

    bool Record(int page, int tab, const FlowWalkOutcome& walk) {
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
            // TIMSK is assigned once, so the one value must hold the bits of both timers; a second
            // assignment would switch the first interrupt off again.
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

    // Timer1 is stopped first, then the counter, the compare values and the mode are set, and the
    // clock is selected last, so counting starts with everything in place.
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
        // INT0 is bit 6 and INT1 bit 7 of both the enable and the flag register, so one mask
        // serves for both. The edge codes use separate bit pairs and can be added: INT0 rising and
        // INT1 falling give 3+8 = 0x0B.
        const unsigned mask = (p_.Int0 ? 0x40u : 0u) + (p_.Int1 ? 0x80u : 0u);
        const int edges = (p_.Int0 ? Int0EdgeBits(p_.Int0Mode.Index) : 0) +
                          (p_.Int1 ? Int1EdgeBits(p_.Int1Mode.Index) : 0);
        // GICR holds other control bits besides the interrupt enables, so it is changed with |=
        // while GIMSK is simply assigned.
        C((AvrChipUsesGicr(chip_) ? " GICR|= 0x" : " GIMSK = 0x") + Hex2(mask) + ";");
        C(" MCUCR = 0x" + Hex2(static_cast<unsigned>(edges)) + ";");
        // Writing ones to GIFR clears the flags. It follows the MCUCR line because a change of
        // edge mode can itself raise a flag, which would fire once interrupts are enabled.
        C(" GIFR = 0x" + Hex2(mask) + ";");
        C("");
    }

    void Rs232Setup() {
        A(T(AlgoRs232Config));
        // The refusal has made sure that the divisor fits the register.
        const unsigned d = static_cast<unsigned>(
            AvrBaudDivisor(ClockHz(in_), BaudRate(p_.Rs232Speed.Index).value_or(0), chip_)
                .value_or(0));
        // 16 MHz at 1200 baud gives a divisor of 832, written as UBRRH 0x03 and UBRRL 0x40.
        // Several of these chips have UBRRH and UCSRC at one address, told apart by bit 7: 0x86
        // has it set, and the high byte, at most 0x0F, has it clear.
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
        // Interrupts are enabled after init() has returned, so no handler runs while the registers
        // are half set. The debug link alone is reason enough, as it works by a timer interrupt.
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
        // As with the handlers, the end of main() has to come from the translated page. The error
        // is already in the page record, so the return only leaves out the closing algorithm
        // lines.
        if (!Translate(0, 0)) return;
        A("   " + T(WordEnd));
        A("");
    }

    const GeneratorInput& in_;
    GeneratedTexts& out_;
    MonitoredTables& tables_;
    const std::string& chip_;
    const PeripheralChoices& p_;
    std::vector<PageWalk> interruptTexts_; // the enabled pages in order
};

} // namespace

std::string AvrFlowchartRefusal(const GeneratorInput& in) {
    const PeripheralChoices& p = in.Peripherals;
    // TCCR0 takes the clock-source entry itself: 0 stops the timer, and an
    // entry above 7 sets its mode bits; TCNT0 holds one byte.
    if (p.Timer0)
        if (auto fault = Timer0SetupFault(*in.Texts, p.Timer0Reload, p.Timer0Prescaler.Index,
                                          Timer0Field::AvrClockSource))
            return *fault;
    if (!p.Rs232) return {};
    std::optional<std::int32_t> baud = BaudRate(p.Rs232Speed.Index);
    if (!baud) return in.Text(MsgRs232NotConfigured);
    if (AvrBaudDivisor(ClockHz(in), *baud, in.Project.Chip)) return {};
    return BaudRefusedText(in.Texts->Current(), *baud, ClockHz(in));
}

std::optional<std::string> AvrBaudWarning(const GeneratorInput& in) {
    const PeripheralChoices& p = in.Peripherals;
    if (!p.Rs232) return std::nullopt;
    std::optional<std::int32_t> baud = BaudRate(p.Rs232Speed.Index);
    std::optional<std::int32_t> divisor =
        baud ? AvrBaudDivisor(ClockHz(in), *baud, in.Project.Chip) : std::nullopt;
    if (!divisor) return std::nullopt;
    return BaudRateOffText(in.Texts->Current(), *baud, ClockHz(in), 16, *divisor);
}

void AppendAvrFlowchartProgram(const GeneratorInput& in, MonitoredTables& tables,
                               GeneratedTexts& out) {
    if (std::string refusal = AvrFlowchartRefusal(in); !refusal.empty()) {
        out.Errors.push_back({refusal, 0, 0, 0});
        return;
    }
    if (auto warning = AvrBaudWarning(in)) out.Warnings.push_back(*warning);
    FlowchartWriter(in, out, tables).Write();
}

} // namespace quorvel
