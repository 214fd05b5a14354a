#include "tests/support/avr_dialect.h"

#include <algorithm>
#include <regex>
#include <set>

#include "tests/support/c_text.h"

namespace quorvel::testtools {

namespace {

// One row ties together the three spellings of a chip. Name is also part of a header's file name,
// so a new row needs a matching quorvel_avr/chip_<Name>.h.
struct AvrChip {
    const char* Name;
    const char* Include; // the chip include of the dialect
    const char* Mcu;
};

constexpr AvrChip kChips[] = {
    {"AT90S2313", "90s2313.h", "at90s2313"},    {"AT90S8515", "90s8515.h", "at90s8515"},
    {"AT90S8535", "90s8535.h", "at90s8535"},    {"ATmega16", "mega16.h", "atmega16"},
    {"ATmega32", "mega32.h", "atmega32"},       {"ATmega323", "mega323.h", "atmega323"},
    {"ATmega8515", "mega8515.h", "atmega8515"}, {"ATmega8535", "mega8535.h", "atmega8535"},
};

// The match is exact and case-sensitive: "ATmega16" is found, "atmega16" is not. The pointer
// refers to the constant table, so it stays valid and nobody frees it.
const AvrChip* FindChip(const std::string& name) {
    for (const AvrChip& c : kChips)
        if (name == c.Name) return &c;
    return nullptr;
}

// Expects the include name already in lower case, which RewriteInclude takes care of.
const AvrChip* FindChipByInclude(const std::string& include) {
    for (const AvrChip& c : kChips)
        if (include == c.Include) return &c;
    return nullptr;
}

// The interrupt vectors the dialect names; include/quorvel_avr/common.h
// resolves each for the chip being built.
const std::set<std::string>& KnownVectors() {
    static const std::set<std::string> names = {
        "TIM0_OVF", "TIM0_COMP", "TIM1_OVF",  "TIM1_COMPA", "TIM1_COMPB", "TIM1_CAPT",
        "TIM2_OVF", "TIM2_COMP", "EXT_INT0",  "EXT_INT1",   "EXT_INT2",   "UART_RXC",
        "UART_TXC", "UART_DRE",  "USART_RXC", "USART_TXC",  "USART_DRE",  "ADC_INT",
        "ANA_COMP", "EE_RDY",    "SPI_STC",   "TWI"};
    return names;
}

// The result is a single line, so putting it in place of a source line keeps the line numbering.
std::string ErrorLine(const std::string& message) {
    return "#error \"" + message + "\"";
}

// An include line, rewritten for avr-gcc; other lines come back unchanged.
std::string RewriteInclude(const std::string& line, const std::string& chip) {
    // Group 1 is the file name and group 2 whatever follows the bracket, such as a comment, which
    // is carried over to the new line.
    static const std::regex include(R"(^\s*#\s*include\s*<([^>]+)>(.*)$)");
    std::smatch m;
    if (!std::regex_match(line, m, include)) return line;
    std::string name = m[1].str();
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(), ::tolower);
    if (const AvrChip* c = FindChipByInclude(lower)) {
        // For chip ATmega16, <mega16.h> becomes "quorvel_avr/chip_ATmega16.h"; for ATmega32 the
        // same line becomes an #error, since register layouts and vectors would belong to another
        // chip.
        if (chip != c->Name)
            return ErrorLine("the program includes <" + name + "> but is built for " + chip);
        return std::string("#include \"quorvel_avr/chip_") + c->Name + ".h\"" + m[2].str();
    }
    for (const char* library : {"delay.h", "stdlib.h", "lcd.h", "i2c.h"})
        if (lower == library) return "#include \"quorvel_avr/" + lower + "\"" + m[2].str();
    return line;
}

std::string RewriteInterruptHead(const std::string& line) {
    static const std::regex head(
        R"(^(\s*)interrupt\s*\[\s*([A-Za-z0-9_]+)\s*\]\s*void\s+([A-Za-z_][A-Za-z0-9_]*)\s*\(\s*(void)?\s*\)(.*)$)");
    std::smatch m;
    if (!std::regex_match(line, m, head)) return line;
    std::string vector = m[2].str();
    if (!KnownVectors().count(vector)) return ErrorLine("unknown interrupt vector " + vector);
    return m[1].str() + "ISR(QV_VECTOR_" + vector + ") /* " + m[3].str() + " */" + m[5].str();
}

// Only the head changes. The body needs no return statement, as C99 lets main run off its end and
// return 0.
std::string RewriteMainHead(const std::string& line) {
    static const std::regex head(R"(^(\s*)void\s+main\s*\(\s*(void)?\s*\)(.*)$)");
    std::smatch m;
    if (!std::regex_match(line, m, head)) return line;
    return m[1].str() + "int main(void)" + m[3].str();
}

// `#asm("...")` lines become inline assembly; `#asm` ... `#endasm` blocks
// (assembler settings of the dialect's libraries) become comments.
void RewriteAssembly(std::vector<std::string>& lines) {
    static const std::regex inlineAsm(R"(^(\s*)#\s*asm\s*\((.*)\)\s*;?\s*$)");
    static const std::regex blockStart(R"(^\s*#\s*asm\s*$)");
    static const std::regex blockEnd(R"(^\s*#\s*endasm\s*$)");
    bool inBlock = false;
    for (std::string& line : lines) {
        std::smatch m;
        if (inBlock) {
            if (std::regex_match(line, blockEnd)) inBlock = false;
            line = "// " + line;
        } else if (std::regex_match(line, m, inlineAsm)) {
            line = m[1].str() + "__asm__ __volatile__(" + m[2].str() + ");";
        } else if (std::regex_match(line, blockStart)) {
            inBlock = true;
            line = "// " + line;
        } else if (std::regex_match(line, blockEnd)) {
            line = ErrorLine("#endasm without #asm");
        }
    }
    // The message goes after the last line, outside the commented region, where the compiler still
    // sees it.
    if (inBlock) lines.push_back(ErrorLine("#asm without #endasm"));
}

} // namespace

const std::vector<std::string>& AvrChipNames() {
    // Built on the first call in table order and kept until the program ends, so callers may hold
    // on to the reference.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> v;
        for (const AvrChip& c : kChips)
            v.push_back(c.Name);
        return v;
    }();
    return names;
}

std::string AvrMcuOfChip(const std::string& chip) {
    const AvrChip* c = FindChip(chip);
    return c ? c->Mcu : "";
}

std::string CodeVisionToAvrGcc(const std::string& source, const std::string& chip) {
    std::vector<std::string> lines = SplitSourceLines(source);
    RewriteAssembly(lines);
    for (std::string& line : lines) {
        line = RewriteInclude(line, chip);
        line = RewriteInterruptHead(line);
        line = RewriteMainHead(line);
    }
    std::string text = JoinSourceLines(lines);
    if (!FindChip(chip)) text = ErrorLine("unknown AVR chip " + chip) + "\n" + text;
    return RewriteBitAccess(text);
}

} // namespace quorvel::testtools
