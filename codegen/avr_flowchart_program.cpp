#include "codegen/avr_flowchart_program.h"

#include <array>

#include "codegen/avr_flowchart_tables.h"
#include "document/columns.h"
#include "document/configuration_lines.h"
#include "document/project_document.h"

namespace quorvel {
namespace {

// A pin row of the table: rows 1 to 8 are port A bits 0 to 7, and so on.
struct PinRow {
    char Port;
    int Bit;
    std::string Direction; // "S " output, "E " input
    std::string Mnemonic;  // up to 6 characters
};

PinRow PinRowOf(const GeneratorInput& in, int row) {
    const std::string& line = in.Line(static_cast<std::size_t>(row));
    return {static_cast<char>('A' + (row - 1) / 8), (row - 1) % 8, FieldAt(line, 1, 2),
            FieldAt(line, 3, 6)};
}

bool Named(const PinRow& pin) {
    return !pin.Mnemonic.empty() && pin.Mnemonic != Blanks(6);
}

// "#define " and the name, then the text at column 20: what follows it are
// the blanks left of ten put after the name.
std::string DefineLine(const std::string& name, const std::string& text) {
    std::string line = "#define " + name + Blanks(10);
    InsertAtColumn(line, 20, text);
    return line;
}

bool AnyAnalogue(const GeneratorInput& in) {
    for (bool on : in.Project.Analogue)
        if (on) return true;
    return false;
}

// A list's index as a register value: the clock-source lists give their
// register bits by their item number.
std::string IndexHex(const ListChoice& list) {
    return Hex2(static_cast<std::uint32_t>(list.Index < 0 ? 0 : list.Index));
}

bool IsAt90s2313(const GeneratorInput& in) {
    return in.Project.Chip == "AT90S2313";
}

class FlowchartWriter {
  public:
    FlowchartWriter(const GeneratorInput& in, AvrProgramTexts& out, MonitoredTables& tables)
        : in_(in), out_(out), tables_(tables), chip_(in.Project.Chip), p_(in.Peripherals) {}

    AvrFlowchartOutcome Write() {
        PinDefines();
        Variables();
        LibraryRoutines();
        // debug link: the link routines lpt(), the link timer's interrupt
        // routine and step() go to the traced text here in a debug build.
        if (!InterruptRoutines()) return Stop();
        Init();
        if (!Main()) return Stop();
        return outcome_;
    }

  private:
    // ---- the three texts ----
    void C(const std::string& line) {
        out_.Code.push_back(line);
        out_.Trace.push_back(line);
    }
    void C(std::initializer_list<const char*> lines) {
        for (const char* line : lines)
            C(std::string(line));
    }
    void A(const std::string& line) { out_.Algorithm.push_back(line); }
    const std::string& T(LanguageEntry entry) const { return in_.Text(entry); }
    void Empty3() {
        C(std::string());
        A(std::string());
    }

    AvrFlowchartOutcome Stop() {
        outcome_.Stopped = true;
        out_ = {};
        return outcome_;
    }

    // ---- pins ----
    void PinDefines() {
        C("//" + T(HeadingOutputs));
        A(T(HeadingOutputs));
        for (int row = 1; row <= 32; ++row) {
            PinRow pin = PinRowOf(in_, row);
            if (pin.Direction != "S " || !Named(pin)) continue;
            PinDefine(pin, std::string("(PORT") + pin.Port + "." + std::to_string(pin.Bit) + ")");
        }
        Empty3();
        C("//" + T(HeadingInputs));
        A(T(HeadingInputs));
        for (int row = 1; row <= 32; ++row) {
            PinRow pin = PinRowOf(in_, row);
            if (pin.Direction != "E " || !Named(pin) || pin.Mnemonic.starts_with("CR") ||
                pin.Mnemonic.starts_with("CAN"))
                continue;
            PinDefine(pin, std::string("(PIN") + pin.Port + "." + std::to_string(pin.Bit) + ")");
        }
        Empty3();
    }
    void PinDefine(const PinRow& pin, const std::string& text) {
        C(DefineLine(pin.Mnemonic, text));
        A(std::string("    PORT") + pin.Port + "    Bit N\xb0" + std::to_string(pin.Bit) + "    " +
          pin.Mnemonic);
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
                if (name.empty()) continue;
                names += (names.empty() ? "" : ",") + name;
            }
            if (names.empty()) continue;
            C(types[type] + names + ";");
            A(T(static_cast<LanguageEntry>(AlgoSigned8Variables + type)) + names);
        }
        // debug link: "unsigned short map;" and "unsigned char OK;" go to the
        // traced text here in a debug build.
        Empty3();
    }

    // ---- the routines the configuration asks for ----
    void LibraryRoutines() {
        if (AnyAnalogue(in_)) {
            A(T(AlgoAdcProcedure));
            A("");
            AdcRoutine();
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

    void AdcRoutine() {
        const bool a = chip_ == "ATmega16" || chip_ == "ATmega8535" || chip_ == "ATmega32";
        C({"// Conversion CAN", "unsigned short CAN(unsigned char entree)", "{", "ADMUX=entree;"});
        if (a)
            C({"ADCSRA|=0x40;", "while ((ADCSRA & 0x10)==0);", "ADCSRA|=0x10;"});
        else
            C({"ADCSR|=0x40;", "while ((ADCSR & 0x10)==0);", "ADCSR|=0x10;"});
        C({"return ADCW;", "}", ""});
    }

    void UserRoutines() {
        for (std::size_t j = 0; j < in_.Project.Routines.size(); ++j) {
            const RoutineChoice& routine = in_.Project.Routines[j];
            if (!routine.Enabled || routine.Name.empty()) continue;
            const std::size_t first = 1001 + 100 * j;
            std::size_t last = first;
            for (std::size_t line = first; line <= first + 98; ++line)
                if (!in_.Line(line).empty()) last = line;
            for (std::size_t line = first; line <= last; ++line)
                C(in_.Line(line));
            out_.Code.push_back("");
            A(T(static_cast<LanguageEntry>(AlgoUserFunction1 + j)) + routine.Name);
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
        std::string reg = n == 2 ? "OCR1B" : IsAt90s2313(in_) ? "OCR1" : "OCR1A";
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
        C({"unsigned char Keyb()", " {unsigned char touche;", "  touche=16;"});
        for (const char* row : {"  X1=1;X2=0;X3=0;X4=0;", "  X1=0;X2=1;X3=0;X4=0;",
                                "  X1=0;X2=0;X3=1;X4=0;", "  X1=0;X2=0;X3=0;X4=1;"}) {
            C(row);
            C("  if (" + pins + ">15) touche=" + pins + ";");
        }
        C({"  switch (touche)", "     {"});
        for (std::size_t key = 0; key < kKeypadCodes.size(); ++key)
            C("     case 0x" + Hex2(kKeypadCodes[key]) + ":touche=" + std::to_string(key) +
              ";break;");
        C({"     }", "     return touche;", "  }", " "});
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
        return " TCNT0 = 0x" + Hex2(static_cast<std::uint32_t>(p_.Timer0Reload & 0xFF)) + ";";
    }

    bool Translate(int page, int tab) {
        FlowchartPageText text = TranslateFlowchartPage(
            {in_.Doc(), page, in_.PageFormatFactor, in_.DebugBuild && page == 0, *in_.Texts});
        outcome_.Pages.push_back({page, tab, text.Error, text.Marked, text.Cell, text.ReachedEnd});
        if (text.Error != FlowWalkError::None) return false;
        out_.Code.insert(out_.Code.end(), text.Code.begin(), text.Code.end());
        out_.Trace.insert(out_.Trace.end(), text.Trace.begin(), text.Trace.end());
        out_.Algorithm.insert(out_.Algorithm.end(), text.Algorithm.begin(), text.Algorithm.end());
        return true;
    }

    // ---- init() ----
    void Init() {
        A(T(AlgoInitProcedure));
        A(T(AlgoPortsConfig));
        C({"", "void init(void)", "{"});
        PortLines();
        C("");
        // debug link: the link timer's set-up lines go to the traced text
        // here in a debug build.
        if (p_.Timer0) {
            A(T(AlgoTimer0Config));
            C(" TCCR0 = 0x" + IndexHex(p_.Timer0Prescaler) + ";");
            C(Timer0ReloadLine());
        }
        if (p_.Timer0 || in_.DebugBuild) {
            std::uint32_t mask =
                (p_.Timer0 ? TimsKBase() : 0) + (in_.DebugBuild ? LinkTimerBit() : 0);
            C(" TIMSK=0x" + Hex2(mask) + ";");
            C("");
        }
        if (p_.Pwm1 || p_.Pwm2) Timer1Setup();
        if (p_.Int0 || p_.Int1) ExternalInterrupts();
        if (AnyAnalogue(in_)) {
            A(T(AlgoAdcConfig));
            bool a = chip_ == "ATmega16" || chip_ == "ATmega32" || chip_ == "ATmega8535";
            C(a ? " ADCSRA=0x85;" : " ADCSR=0x85;");
            C("");
        }
        if (p_.Rs232) Rs232Setup();
        C("}");
    }

    void PortLines() {
        for (int port = 0; port < 4; ++port) {
            if (IsAt90s2313(in_) && (port == 0 || port == 2)) continue;
            std::uint32_t ddr = 0;
            for (int bit = 0; bit < 8; ++bit)
                if (PinRowOf(in_, 8 * port + bit + 1).Direction == "S ") ddr |= 1u << bit;
            if (port == 1 && in_.DebugBuild) ddr = (ddr & 0x1F) + 0x40;
            std::uint32_t pullUp = 0xFF - ddr;
            if (port == 0)
                for (int k = 0; k < 8; ++k)
                    if (in_.Project.Analogue[static_cast<std::size_t>(k)]) pullUp &= ~(1u << k);
            const std::string letter(1, static_cast<char>('A' + port));
            C(" PORT" + letter + "=0x" +
              (in_.Project.PullUps[static_cast<std::size_t>(port)] ? Hex2(pullUp) : "00") + ";");
            C(" DDR" + letter + "=0x" + Hex2(ddr) + ";");
        }
    }

    std::uint32_t TimsKBase() const {
        std::string chip = in_.HeaderChip();
        return chip == "AT90S8515" || chip == "ATmega8515" || chip == "AT90S2313" ? 0x02 : 0x01;
    }
    std::uint32_t LinkTimerBit() const {
        std::string chip = in_.HeaderChip();
        return chip == "AT90S8515" || chip == "AT90S2313" || chip == "ATmega8515" ? 0x80 : 0x40;
    }

    void Timer1Setup() {
        A(T(AlgoTimer1Config));
        C({" TCCR1B = 0x00;", " TCNT1  = 0x0000;"});
        if (IsAt90s2313(in_))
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
        std::uint32_t mask = (p_.Int0 ? 0x40 : 0) + (p_.Int1 ? 0x80 : 0);
        int edges = (p_.Int0 ? Int0EdgeBits(p_.Int0Mode.Index) : 0) +
                    (p_.Int1 ? Int1EdgeBits(p_.Int1Mode.Index) : 0);
        C((AvrHasUsart(chip_) ? " GICR|= 0x" : " GIMSK = 0x") + Hex2(mask) + ";");
        C(" MCUCR = 0x" + Hex2(static_cast<std::uint32_t>(edges)) + ";");
        C(" GIFR = 0x" + Hex2(mask) + ";");
        C("");
    }

    void Rs232Setup() {
        A(T(AlgoRs232Config));
        // AvrFlowchartRefusal has made sure the divisor exists.
        std::int32_t divisor =
            AvrBaudDivisor(p_.CpuClockHz, BaudRate(p_.Rs232Speed.Index).value_or(0), chip_)
                .value_or(0);
        std::uint32_t d = static_cast<std::uint32_t>(divisor);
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
    bool Main() {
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
        if (!Translate(0, 0)) return false;
        A("   " + T(WordEnd));
        A("");
        return true;
    }

    const GeneratorInput& in_;
    AvrProgramTexts& out_;
    MonitoredTables& tables_;
    const std::string& chip_;
    const PeripheralChoices& p_;
    AvrFlowchartOutcome outcome_;
};

} // namespace

std::string AvrFlowchartRefusal(const GeneratorInput& in) {
    const PeripheralChoices& p = in.Peripherals;
    if (!p.Rs232) return {};
    std::optional<std::int32_t> baud = BaudRate(p.Rs232Speed.Index);
    if (!baud) return in.Text(MsgRs232NotConfigured);
    if (AvrBaudDivisor(p.CpuClockHz, *baud, in.Project.Chip)) return {};
    return BaudRefusedText(in.Texts->Current(), *baud, p.CpuClockHz);
}

AvrFlowchartOutcome WriteAvrFlowchartProgram(const GeneratorInput& in, AvrProgramTexts& out,
                                             MonitoredTables& tables) {
    if (std::string refusal = AvrFlowchartRefusal(in); !refusal.empty()) {
        out = {};
        return {{}, true, refusal};
    }
    return FlowchartWriter(in, out, tables).Write();
}

} // namespace quorvel
