/*
 * Writes the CC5X program of a Grafcet as lines of C, with its algorithm text, into one PicTexts.
 * The sections follow the order in which C needs the names: pins and variables, prototypes, the
 * interrupt routine and helpers, the user's functions, then main(). Step numbers read from the
 * page cells feed both the bit declarations and the starting values in main(). The cycle
 * translator passed in comes last, because the set-up leaves main() open for it.
 */
#include "codegen/pic_grafcet_program.h"

#include "codegen/c_text.h"
#include "codegen/grafcet_page.h"
#include "codegen/pic_debug_link.h"
#include "codegen/pic_pin_map.h"
#include "document/project_document.h"

namespace quorvel {

std::vector<std::string> PicStepNumbers(const LineBuffer& document) {
    std::vector<std::string> numbers;
    // Both ends of the cell range are included, and the prefix "Etape" matches initial and
    // ordinary steps alike.
    for (std::size_t line = MainPageCellsFirst; line <= MainPageCellsLast; ++line)
        if (document.Get(line).starts_with("Etape"))
            numbers.push_back(ShortStepNumber(document.Get(line)));
    return numbers;
}

namespace {

void AppendStepBits(const PicGrafcetInput& input, PicTexts& out) {
    // A Grafcet without steps declares no empty list.
    auto steps = PicStepNumbers(input.Document);
    if (steps.empty()) return;
    const std::string& comment = input.Texts[CommentStepVariables];
    // Each number is declared twice, under PX and under X. The X bit is the one that main()
    // presets and the step timers test.
    out.C("bit " + Joined(steps, "PX") + ";" + comment);
    out.C("bit " + Joined(steps, "X") + ";" + comment);
}

// Channel k gives the variable CANk, which the Timer0 block of the interrupt routine assigns from
// CAN(k), so both spellings must agree.
std::vector<std::string> ChannelNames(const AnalogueChannels& channels) {
    std::vector<std::string> names;
    for (int k = 0; k < 8; ++k)
        if (channels[static_cast<std::size_t>(k)]) names.push_back("CAN" + std::to_string(k));
    return names;
}

void AppendVariables(const PicGrafcetInput& input, PicTexts& out) {
    const PicGrafcetSetup& s = input.Setup;
    const LanguageTable& texts = input.Texts;
    out.C(texts[CommentVariableList]);
    AppendStepBits(input, out);
    out.C("uns16 C1,C2,C3,C4,C5,C6;" + texts[CommentCounterVariables]);
    if (!s.StepTimers.empty())
        out.C("uns16 " + Joined(s.StepTimers) + ";" + texts[CommentTimerVariables]);
    // The interrupt routine counts CR1 up or down by these two bits, under the same FastCounter
    // condition. Without this line its code would name undeclared variables.
    if (s.FastCounter) out.C({"uns16 CR1;", "bit I_CR1,D_CR1;"});
    auto channels = ChannelNames(s.Channels);
    if (!channels.empty()) out.C("uns16 " + Joined(channels) + ";");
    if (s.DebugLink) out.C(PicLinkVariables(LinkProgram::Grafcet));
    out.C("");
}

void AppendPrototypes(const PicGrafcetInput& input, PicTexts& out) {
    AppendPicUserPrototypes(input.Routines, out);
    if (input.Setup.DebugLink) {
        out.C(PicLinkPrototype());
        out.C("");
    }
    // The interrupt routine calls CAN() and is written before its body, so the prototype has to
    // come first.
    if (AnyChannel(input.Setup.Channels)) out.C("uns16 CAN(uns8 entree);");
}

void AppendRoutines(const PicGrafcetInput& input, PicTexts& out) {
    AppendPicGrafcetInterruptRoutine(input.Setup, out);
    out.Algo("   " + input.Texts[WordEnd]);
    out.Algo("");
    out.C("");
    if (input.Setup.DebugLink) out.C(PicLptRoutine(LinkProgram::Grafcet));
    if (input.Keypad) AppendPicKeyb(input.KeypadPort, KeybHeading::Grafcet, out);
    if (AnyChannel(input.Setup.Channels)) AppendPicCan(input.Texts, out);
    out.C("");
    AppendPicGrafcetInit(input.Setup, input.Texts, out);
}

void AppendUserBodies(const PicGrafcetInput& input, PicTexts& out) {
    // The literal is split after \xe9 because a hex escape takes in all hex digits that follow,
    // and the "f" of "finies" is one.
    out.C({"", "//Fonctions d\xe9"
               "finies par l'utilisateur"});
    for (const UserRoutine& routine : input.Routines) {
        AppendPicUserBody(routine, out);
        out.C("");
    }
}

void AppendMainSetUp(const PicGrafcetInput& input, PicTexts& out) {
    out.C("");
    out.C("//" + input.Texts[TabMainProgram]);
    out.C({"void main(void)", "{", "init();", "", "C1=0;C2=0;C3=0;C4=0;C5=0;C6=0;"});
    // The fast counter on RB0 is the one declared and counted.
    if (input.Setup.FastCounter) out.C("CR1=0;");
    // Gives the X bits their starting values: an initial step numbered 01 yields "X01=1;", an
    // ordinary one "X01=0;". Cells of other kinds write nothing.
    for (std::size_t line = MainPageCellsFirst; line <= MainPageCellsLast; ++line) {
        const std::string& cell = input.Document.Get(line);
        std::string number = ShortStepNumber(cell);
        if (cell.starts_with("Etape initiale"))
            out.C("X" + number + "=1;");
        else if (cell.starts_with("Etape*"))
            out.C("X" + number + "=0;");
    }
    out.C("");
}

} // namespace

void AppendPicGrafcetProgram(const PicGrafcetInput& input, const PicCycleTranslator& translate,
                             PicTexts& out) {
    const PicGrafcetSetup& s = input.Setup;
    AppendPicPinDeclarations(s.Chip, s.Pins, true, input.Texts, out);
    if (s.DebugLink) out.C(PicLinkPinDeclarations(LinkProgram::Grafcet));
    AppendVariables(input, out);
    AppendPrototypes(input, out);
    AppendRoutines(input, out);
    AppendUserBodies(input, out);
    AppendMainSetUp(input, out);
    // Must hold a callable: an empty std::function throws std::bad_function_call here, after the
    // other sections are already in out.
    translate(out);
}

} // namespace quorvel
