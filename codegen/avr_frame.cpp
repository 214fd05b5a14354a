#include "codegen/avr_frame.h"

#include <array>
#include <string_view>

#include "codegen/avr_debug_link.h"
#include "config/clock_table.h"
#include "document/columns.h"
#include "document/project_document.h"

namespace quorvel {
namespace {

bool OneOf(const std::string& chip, std::initializer_list<std::string_view> names) {
    for (std::string_view name : names)
        if (chip == name) return true;
    return false;
}

// Rows count from 1, eight to a port: row 12 gives 11 / 8 = 1, port B, and 11 % 8 = 3, bit 3. Row
// 0 would give bit -1.
PinRowText PinRowAt(const GeneratorInput& in, int row) {
    const std::string& line = in.Line(static_cast<std::size_t>(row));
    return {FieldAt(line, 1, 2), FieldAt(line, 3, 6), static_cast<char>('A' + (row - 1) / 8),
            (row - 1) % 8};
}

// An unused pin has its mnemonic field filled with six blanks, so testing for an empty text is not
// enough.
bool Named(const std::string& mnemonic) {
    return !mnemonic.empty() && mnemonic != "      ";
}

// The port line of the LCD and I2C set-up: the I/O address of the port.
std::string PortAddress(const std::string& port) {
    static const std::array<std::pair<const char*, const char*>, 4> ports{
        {{"PORTA", "0x1B"}, {"PORTB", "0x18"}, {"PORTC", "0x15"}, {"PORTD", "0x12"}}};
    for (const auto& [name, address] : ports)
        if (port == name) return address;
    return {};
}

void Both(GeneratedTexts& out, const std::string& line) {
    out.CodeText.Append(line);
    out.TraceCodeText.Append(line);
}
void Both(GeneratedTexts& out, const std::vector<std::string>& lines) {
    for (const std::string& line : lines)
        Both(out, line);
}

void AppendLcd(const GeneratorInput& in, GeneratedTexts& out) {
    if (!in.Peripherals.Lcd) return;
    std::vector<std::string> lines{in.Text(CommentLcd), "#asm"};
    // A port text other than PORTA to PORTD leaves out the .equ line, while the include still
    // follows.
    if (std::string address = PortAddress(in.Peripherals.LcdPort.Text); !address.empty())
        lines.push_back("   .equ __lcd_port=" + address);
    // The include has to come after the assembler block, so that __lcd_port is defined by the time
    // the library is read.
    lines.insert(lines.end(), {"#endasm", "#include <lcd.h>"});
    Both(out, lines);
}

// "Bit 3" gives "3"; another text (the prompt) gives nothing.
std::string BitOf(const std::string& item) {
    // The length test keeps item[4] within the text and also turns away longer items such as "Bit
    // 10".
    if (item.size() == 5 && item.compare(0, 4, "Bit ") == 0 && item[4] >= '0' && item[4] <= '7')
        return item.substr(4);
    return {};
}

void AppendI2c(const GeneratorInput& in, GeneratedTexts& out) {
    const PeripheralChoices& p = in.Peripherals;
    if (!p.I2c) return;
    std::vector<std::string> lines{"//I2C", "#asm"};
    // The port and the two bit lines are each left out on their own when their choice is not made.
    if (std::string address = PortAddress(p.I2cPort.Text); !address.empty())
        lines.push_back("   .equ __i2c_port=" + address);
    if (std::string bit = BitOf(p.I2cSda.Text); !bit.empty())
        lines.push_back("   .equ __sda_bit=" + bit);
    if (std::string bit = BitOf(p.I2cScl.Text); !bit.empty())
        lines.push_back("   .equ __scl_bit=" + bit);
    lines.insert(lines.end(), {"#endasm", "#include <i2c.h>"});
    Both(out, lines);
}

} // namespace

// The register text from column 20 (appended when the name leaves the line
// shorter), the ten blanks after the name pushed behind it.
std::string DefineLine(const std::string& head, const std::string& registerText) {
    // A six-character mnemonic makes a head of 14 characters, 24 with the blanks, so column 20
    // falls among the blanks and the insertion does not cut the name.
    std::string line = head + Blanks(10);
    InsertAtColumn(line, 20, registerText);
    return line;
}

std::vector<PinRowText> AvrOutputRows(const GeneratorInput& in) {
    std::vector<PinRowText> rows;
    for (int row = 1; row <= 32; ++row)
        if (PinRowText pin = PinRowAt(in, row); pin.Direction == "S " && Named(pin.Mnemonic))
            rows.push_back(pin);
    return rows;
}

std::vector<PinRowText> AvrInputRows(const GeneratorInput& in) {
    std::vector<PinRowText> rows;
    for (int row = 1; row <= 32; ++row) {
        PinRowText pin = PinRowAt(in, row);
        // Only the start of the mnemonic is compared, so CAN0, a name of the form AnalogueNames
        // makes, gets no digital input define. Output rows have no such filter.
        if (pin.Direction == "E " && Named(pin.Mnemonic) && pin.Mnemonic.compare(0, 2, "CR") != 0 &&
            pin.Mnemonic.compare(0, 3, "CAN") != 0)
            rows.push_back(pin);
    }
    return rows;
}

std::string AvrChipInclude(const std::string& chip) {
    static const std::array<std::pair<const char*, const char*>, 8> includes{
        {{"AT90S2313", "90s2313.h"},
         {"AT90S8515", "90s8515.h"},
         {"AT90S8535", "90s8535.h"},
         {"ATmega16", "mega16.h"},
         {"ATmega32", "mega32.h"},
         {"ATmega323", "mega323.h"},
         {"ATmega8515", "mega8515.h"},
         {"ATmega8535", "mega8535.h"}}};
    for (const auto& [name, header] : includes)
        if (chip == name) return std::string("#include <") + header + ">";
    return {};
}

bool AvrChipUsesGicr(const std::string& chip) {
    return OneOf(chip, {"ATmega16", "ATmega32", "ATmega323", "ATmega8535", "ATmega8515"});
}

// Kept apart from the GICR list because the two differ: ATmega323 has GICR yet takes the ADCSR
// name here.
bool AvrChipUsesAdcsra(const std::string& chip) {
    return OneOf(chip, {"ATmega16", "ATmega32", "ATmega8535"});
}

bool AvrChipHasPortsAC(std::string_view chip) {
    return chip != "AT90S2313";
}

// The PWM outputs hold Timer1, which is the link's timer on some chips.
bool AvrDebugLinkRefused(const std::string& headerChip, const PeripheralChoices& p) {
    return AvrLinkTimerOf(headerChip) == AvrLinkTimer::Timer1 && (p.Pwm1 || p.Pwm2);
}

void AppendAvrFileHeader(const GeneratorInput& in, GeneratedTexts& out) {
    out.AlgorithmText.Append(in.Text(TabAlgorithm) + " : " + in.ProjectFileName);
    const std::string chip = in.HeaderChip();
    // A chip without a known header gets neither the include nor its line in the algorithm text;
    // the rest of the header is still written.
    if (std::string include = AvrChipInclude(chip); !include.empty()) {
        Both(out, include);
        out.AlgorithmText.Append(in.Text(AlgoChipChoice) + chip);
    }
    if (in.Project.Library) Both(out, "#include <" + in.Project.LibraryName + ">");
    for (const char* line : {"#include <delay.h>", "#include <stdlib.h>"})
        out.CodeText.Append(line);
    for (const char* line : {"#include <delay.h>", "#include <stdlib.h>"})
        out.TraceCodeText.Append(line);
    AppendLcd(in, out);
    // This blank line goes to the code text alone, so the trace text gets one line fewer from here
    // on.
    out.CodeText.Append("");
    AppendI2c(in, out);
    Both(out, "");
    out.AlgorithmText.Append(in.Text(AlgoLibraries));
    out.AlgorithmText.Append("");
}

void AppendAvrOutputDefines(const GeneratorInput& in, TextLines& code) {
    code.Append("//" + in.Text(HeadingOutputs));
    for (const PinRowText& pin : AvrOutputRows(in))
        code.Append(DefineLine("#define " + pin.Mnemonic, std::string("(PORT") + pin.Port + "." +
                                                              std::to_string(pin.Bit) + ")"));
    code.Append("");
}

void AppendAvrInputDefines(const GeneratorInput& in, TextLines& code) {
    code.Append("//" + in.Text(HeadingInputs));
    const std::vector<PinRowText> inputs = AvrInputRows(in);
    // Two passes over the same pins: the first defines NAME as true when the pin reads 1, the
    // second _NAME as true when it reads 0. level[2] is the digit that tells the passes apart.
    for (const char* level : {"==1)", "==0)"}) {
        for (const PinRowText& pin : inputs)
            code.Append(
                DefineLine((level[2] == '1' ? "#define " : "#define _") + pin.Mnemonic,
                           std::string("(PIN") + pin.Port + "." + std::to_string(pin.Bit) + level));
        code.Append("");
    }
}

std::vector<std::string> AnalogueNames(const GeneratorInput& in) {
    std::vector<std::string> names;
    for (std::size_t k = 0; k < in.Project.Analogue.size(); ++k)
        if (in.Project.Analogue[k]) names.push_back("CAN" + std::to_string(k));
    return names;
}

bool AnyAnalogue(const GeneratorInput& in) {
    return !AnalogueNames(in).empty();
}

void AppendAvrAdcRoutine(const GeneratorInput& in, TextLines& code) {
    if (!AnyAnalogue(in)) return;
    // Has to name the same register as AppendAvrAdcEnable, which makes the same test on the same
    // chip.
    const std::string reg = AvrChipUsesAdcsra(in.Project.Chip) ? "ADCSRA" : "ADCSR";
    for (const std::string& line :
         {std::string("// Conversion CAN"), std::string("unsigned short CAN(unsigned char entree)"),
          std::string("{"), std::string("ADMUX=entree;"), reg + "|=0x40;",
          "while ((" + reg + " & 0x10)==0);", reg + "|=0x10;", std::string("return ADCW;"),
          std::string("}"), std::string()})
        code.Append(line);
}

void AppendAvrTimer0Reload(const GeneratorInput& in, TextLines& code) {
    const ClockEntry* clock = ClockAt(in.Project.ClockIndex);
    // A clock index without an entry, or an entry without a reload value, adds no line.
    if (clock && clock->Timer0Reload) code.Append(" TCNT0 = 0x" + Hex2(*clock->Timer0Reload) + ";");
}

namespace {

// The direction of port B as the link needs it.
std::uint8_t PortBDirection(const GeneratorInput& in, std::uint8_t ddr) {
    // In a debug build PB6 is the link's data output and PB5, PB7 its inputs.
    return in.DebugBuild ? AvrLinkDdrb(ddr) : ddr;
}

std::uint8_t PortDirection(const GeneratorInput& in, int port) {
    unsigned ddr = 0;
    // The inverse of PinRowAt: port 1, bit 3 reads row 12. The mnemonic is not looked at, so an
    // unnamed output still sets its direction bit.
    for (int bit = 0; bit < 8; ++bit)
        if (PinRowAt(in, 8 * port + bit + 1).Direction == "S ") ddr |= 1u << bit;
    return static_cast<std::uint8_t>(ddr);
}

} // namespace

void AppendAvrPortLines(const GeneratorInput& in, TextLines& code) {
    const bool portsAC = AvrChipHasPortsAC(in.Project.Chip);
    for (int port = 0; port < 4; ++port) {
        if (!portsAC && (port == 0 || port == 2)) continue;
        std::uint8_t ddr = PortDirection(in, port);
        if (port == 1) ddr = PortBDirection(in, ddr);
        // Pins that are not outputs are candidates for a pull-up: a direction of 0x0F leaves 0xF0.
        // For port B this must follow the debug link's change to the direction.
        unsigned pullUp = 0xFFu - ddr;
        // A pull-up would shift the voltage being measured, so analogue channels lose theirs: 0x0F
        // with channels 0 and 1 in use becomes 0x0C.
        if (port == 0)
            for (std::size_t k = 0; k < 8; ++k)
                if (in.Project.Analogue[k]) pullUp &= ~(1u << k);
        const std::string letter(1, static_cast<char>('A' + port));
        // PORT is written before DDR, so a pin that becomes an output starts low, its PORT bit
        // being 0 already.
        code.Append(" PORT" + letter + "=0x" +
                    (in.Project.PullUps[static_cast<std::size_t>(port)] ? Hex2(pullUp) : "00") +
                    ";");
        code.Append(" DDR" + letter + "=0x" + Hex2(ddr) + ";");
    }
}

void AppendAvrExternalInterrupts(const GeneratorInput& in, TextLines& code) {
    const bool cr1 = in.Project.FastCounter1Avr, cr2 = in.Project.FastCounter2Avr;
    // INT0 takes 0x40 with edge bits 0x03 and INT1 takes 0x80 with 0x0C, both on the rising edge;
    // the two together give 0xC0 and 0x0F. With neither, the registers are still written, with
    // zero.
    const unsigned mask = (cr1 ? 0x40u : 0u) | (cr2 ? 0x80u : 0u);
    const unsigned edges = (cr1 ? 0x03u : 0u) | (cr2 ? 0x0Cu : 0u);
    code.Append(AvrChipUsesGicr(in.Project.Chip) ? " GICR|=0x" + Hex2(mask) + ";"
                                                 : " GIMSK=0x" + Hex2(mask) + ";");
    code.Append(" MCUCR=0x" + Hex2(edges) + ";");
    // Writing ones to GIFR drops requests already pending on the enabled inputs, which would
    // otherwise fire once interrupts are allowed.
    code.Append(" GIFR=0x" + Hex2(mask) + ";");
    code.Append("");
}

void AppendAvrAdcEnable(const GeneratorInput& in, TextLines& code) {
    if (!AnyAnalogue(in)) return;
    // Bit 6 stays clear here: CAN() sets it for each conversion.
    code.Append(AvrChipUsesAdcsra(in.Project.Chip) ? " ADCSRA=0x85;" : " ADCSR=0x85;");
    code.Append("");
}

unsigned AvrTimer0OverflowBit(const GeneratorInput& in) {
    return OneOf(in.HeaderChip(), {"AT90S8515", "ATmega8515", "AT90S2313"}) ? 0x02u : 0x01u;
}

void AppendAvrTimsk(const GeneratorInput& in, TextLines& code) {
    unsigned timsk = AvrTimer0OverflowBit(in);
    // The addition acts as an OR only while the link's bit differs from the Timer0 overflow bit;
    // equal bits would carry into the next one.
    if (in.DebugBuild) timsk += AvrLinkTimskBit(in.Project.Chip);
    code.Append(" TIMSK=0x" + Hex2(timsk) + ";");
}

bool AvrRoutineInUse(const GeneratorInput& in, std::size_t row) {
    const RoutineChoice& routine = in.Project.Routines[row];
    return routine.Checked && routine.Enabled && !routine.Name.empty();
}

std::vector<std::string> AvrRoutineBody(const GeneratorInput& in, std::size_t row) {
    // Each routine owns a block of 100 lines, of which 99 are read: row 0 starts at
    // UserRoutineBlocksFirst + 1, row 1 at + 101.
    const std::size_t first = UserRoutineBlocksFirst + 1 + 100 * row;
    std::size_t last = first;
    // Finds the last line with text, so trailing empty lines are dropped and inner ones kept. A
    // wholly empty block still yields one empty line, because last starts at first.
    for (std::size_t line = first; line <= first + 98; ++line)
        if (!in.Line(line).empty()) last = line;
    std::vector<std::string> body;
    for (std::size_t line = first; line <= last; ++line)
        body.push_back(in.Line(line));
    return body;
}

void AppendAvrUserRoutines(const GeneratorInput& in, TextLines& code) {
    // The heading and the closing blank line are written even when no routine is in use.
    code.Append(in.Text(CommentUserFunctions));
    for (std::size_t j = 0; j < in.Project.Routines.size(); ++j) {
        if (!AvrRoutineInUse(in, j)) continue;
        for (const std::string& line : AvrRoutineBody(in, j))
            code.Append(line);
        code.Append("");
    }
    code.Append("");
}

} // namespace quorvel
