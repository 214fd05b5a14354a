/*
 * Translates CC5X source into host C in two stages. Line by line, RewriteLine turns the heads of
 * main and of the interrupt routine and hands whatever it does not match to RewritePragma, while
 * an Adapted record collects what was found. The joined text then has its bit accesses rewritten
 * and its while loops instrumented. A problem in the source becomes an #error line in place of the
 * offending one, so it surfaces when the result is compiled.
 */
#include "tests/support/pic_dialect.h"

#include <algorithm>
#include <regex>

#include "tests/support/c_text.h"

namespace quorvel::testtools {

namespace {

// InstrumentLoops recognises main by this name, so the head has to be renamed before it runs.
const char* const kMainName = "quorvel_program_main";

std::string ErrorLine(const std::string& message) {
    return "#error \"" + message + "\"";
}

bool IsPicChip(const std::string& name) {
    const auto& names = PicChipNames();
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Filled while the lines are rewritten, then read to choose the entry points; InterruptName stays
// empty when there is no routine.
struct Adapted {
    std::vector<std::string> Lines;
    std::string InterruptName;
    bool HasMain = false;
    bool HasChip = false;
};

std::string RewritePragma(const std::string& line, const std::string& chip, Adapted& program) {
    static const std::regex chipPragma(R"(^\s*#\s*pragma\s+chip\s+(\S+)\s*$)");
    static const std::regex origin(R"(^\s*#\s*pragma\s+origin\s+(.*)$)");
    static const std::regex bitPragma(
        R"(^\s*#\s*pragma\s+bit\s+([A-Za-z_][A-Za-z0-9_]*)\s*(@\s*(\S+))?\s*$)");
    static const std::regex anyPragma(R"(^\s*#\s*pragma\b.*$)");
    std::smatch m;
    if (std::regex_match(line, m, chipPragma)) {
        std::string named = m[1].str();
        if (!IsPicChip(named)) return ErrorLine("unknown chip " + named);
        if (named != chip)
            return ErrorLine("the program is written for the " + named + " but is built for " +
                             chip);
        // Set only for an accepted chip, so a rejected one brings the closing error about the chip
        // line too.
        program.HasChip = true;
        return "#include \"quorvel_cc5x/chip_" + named + ".h\"";
    }
    if (std::regex_match(line, m, origin)) return "/* origin " + m[1].str() + " */";
    if (std::regex_match(line, m, bitPragma)) {
        if (!m[2].matched) return ErrorLine("the bit " + m[1].str() + " has no address");
        return "#define " + m[1].str() + " " + m[3].str();
    }
    if (std::regex_match(line, anyPragma)) return ErrorLine("unsupported pragma");
    return line;
}

std::string RewriteLine(const std::string& line, const std::string& chip, Adapted& program) {
    static const std::regex interruptSupport(R"(^\s*#\s*include\s*<\s*int16cxx\.h\s*>\s*$)",
                                             std::regex::icase);
    static const std::regex interruptHead(
        R"(^(\s*)interrupt\s+([A-Za-z_][A-Za-z0-9_]*)\s*\(\s*(void)?\s*\)(.*)$)");
    static const std::regex mainHead(R"(^(\s*)void\s+main\s*\(\s*(void)?\s*\)(.*)$)");
    std::smatch m;
    if (std::regex_match(line, interruptSupport)) return "#include \"quorvel_cc5x/interrupt.h\"";
    if (std::regex_match(line, m, interruptHead)) {
        if (program.InterruptName.empty()) program.InterruptName = m[2].str();
        // The text after the parenthesis is kept, so `interrupt isr(void) {` becomes `void
        // isr(void) {`.
        return m[1].str() + "void " + m[2].str() + "(void)" + m[4].str();
    }
    if (std::regex_match(line, m, mainHead)) {
        program.HasMain = true;
        return m[1].str() + "void " + kMainName + "(void)" + m[3].str();
    }
    return RewritePragma(line, chip, program);
}

// Index of the token closing the parenthesis opened at `open`, or the end.
std::size_t MatchingParenthesis(const std::vector<CToken>& tokens, std::size_t open) {
    int depth = 0;
    for (std::size_t i = open; i < tokens.size(); ++i) {
        if (tokens[i].Text == "(") ++depth;
        if (tokens[i].Text == ")" && --depth == 0) return i;
    }
    return tokens.size();
}

// `while (c)` becomes `while (QV_PASS(__LINE__), (c))` directly in main()
// and `while (QV_WAIT(__LINE__), (c))` elsewhere.
std::string InstrumentLoops(const std::string& text) {
    std::vector<CToken> tokens = LexC(text);
    int depth = 0;
    bool mainSeen = false, inMain = false;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const std::string& t = tokens[i].Text;
        if (tokens[i].Kind == CTokenKind::Identifier && t == kMainName && depth == 0)
            mainSeen = true;
        if (t == "{") {
            if (depth == 0 && mainSeen) inMain = true;
            ++depth;
        }
        if (t == "}" && depth > 0 && --depth == 0) inMain = mainSeen = false;
        if (t == ";" && depth == 0) mainSeen = false; // a prototype of main
        if (tokens[i].Kind != CTokenKind::Identifier || t != "while") continue;
        std::size_t open = i + 1;
        while (open < tokens.size() && tokens[open].Kind == CTokenKind::Space)
            ++open;
        if (open >= tokens.size() || tokens[open].Text != "(") continue;
        std::size_t close = MatchingParenthesis(tokens, open);
        if (close >= tokens.size()) continue;
        // In `void main(void) { while (1) { while (!T0IF); } }` the outer loop is met at depth 1
        // and counts passes; the inner one is at depth 2 and is a wait.
        std::string hook = inMain && depth == 1 ? "QV_PASS" : "QV_WAIT";
        // Only token texts change and no line break is added, so __LINE__ still gives the source
        // line. The comma runs the hook before the test and leaves the condition's value as the
        // result.
        tokens[open].Text = "(" + hook + "(__LINE__), (";
        tokens[close].Text = "))";
    }
    return JoinTokens(tokens);
}

} // namespace

const std::vector<std::string>& PicChipNames() {
    static const std::vector<std::string> names = {
        "PIC16F54",  "PIC16F84A", "PIC16F627", "PIC16F628", "PIC16F870", "PIC16F871",
        "PIC16F872", "PIC16F873", "PIC16F874", "PIC16F876", "PIC16F877", "PIC16F877A"};
    return names;
}

std::string Cc5xToHostC(const std::string& source, const std::string& chip) {
    Adapted program;
    for (const std::string& line : SplitSourceLines(source))
        program.Lines.push_back(RewriteLine(line, chip, program));
    // Appended after the program's own lines, so that its lines keep their
    // numbers: the entry points the runner looks up.
    if (!program.HasChip) program.Lines.push_back(ErrorLine("no #pragma chip line"));
    // Without a main the pointer is null rather than a build error; the PicHostRun constructor
    // then refuses the program.
    program.Lines.push_back(std::string("void (*const quorvel_entry_main)(void) = ") +
                            (program.HasMain ? kMainName : "0") + ";");
    program.Lines.push_back("void (*const quorvel_entry_interrupt)(void) = " +
                            (program.InterruptName.empty() ? "0" : program.InterruptName) + ";");
    return InstrumentLoops(RewriteBitAccess(JoinSourceLines(program.Lines)));
}

} // namespace quorvel::testtools
