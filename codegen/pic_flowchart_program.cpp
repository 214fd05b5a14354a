/*
 * Writes a PIC flowchart program in the order the C compiler needs: pins, variables and
 * prototypes, then the interrupt routine, the library and user routines, init() and main(). The
 * setup decides which sections appear, and a translator passed in by the caller supplies the page
 * bodies. Three texts grow together in PicTexts: the shown code, the trace copy that also carries
 * the debug link, and the algorithm in the user's language. A page that fails stops the run at
 * once and leaves the texts partly filled, so the caller must drop them.
 */
#include "codegen/pic_flowchart_program.h"

#include <array>

#include "codegen/avr_flowchart_tables.h"
#include "codegen/avr_frame.h"
#include "codegen/c_text.h"
#include "codegen/pic_chip.h"
#include "codegen/pic_debug_link.h"
#include "codegen/pic_flowchart_library.h"
#include "codegen/pic_routines.h"
#include "document/columns.h"
#include "document/configuration_lines.h"
#include "document/project_document.h"

namespace quorvel {

std::vector<std::string> VariableLineNames(const std::string& line) {
    std::vector<std::string> names;
    for (std::size_t slot = 0; slot < kVariableSlots; ++slot) {
        // The slots start at columns 1, 10, 20 and so on; the first is the exception because 10 *
        // 0 would give column 0.
        std::size_t column = slot == 0 ? 1 : 10 * slot;
        std::string name = VariableName(FieldAt(line, column, kVariableNameWidth));
        if (!name.empty()) names.push_back(std::move(name));
    }
    return names;
}

namespace {

// int8 to uns32, one declaration per type that has names.
void AppendVariables(const PicFlowchartInput& input, PicTexts& out) {
    // The types, the headings and the document lines from VariableLinesFirst share one order, so
    // index 3 means uns16 in all three. A new type must take the same place in each.
    static constexpr std::array<const char*, 6> types = {"int8 ",  "uns8 ",  "int16 ",
                                                         "uns16 ", "int32 ", "uns32 "};
    static constexpr std::array<LanguageEntry, 6> headings = {
        AlgoSigned8Variables,    AlgoUnsigned8Variables, AlgoSigned16Variables,
        AlgoUnsigned16Variables, AlgoSigned32Variables,  AlgoUnsigned32Variables};
    const LanguageTable& texts = input.Texts;
    out.C("//" + texts[HeadingVariables]);
    out.Algo(texts[HeadingVariables]);
    for (std::size_t t = 0; t < types.size(); ++t) {
        auto names = VariableLineNames(input.Document.Get(VariableLinesFirst + t));
        if (names.empty()) continue;
        out.C(types[t] + Joined(names) + ";");
        out.Algo(texts[headings[t]] + Joined(names));
    }
    // The link's variables go to the trace copy alone, so the shown program keeps just the user's
    // own declarations.
    if (input.Setup.DebugLink) out.TraceOnly(PicLinkVariables(LinkProgram::Flowchart));
    out.C("");
    out.Algo("");
}

void AppendPrototypes(const PicFlowchartInput& input, PicTexts& out) {
    const PicFlowchartSetup& s = input.Setup;
    out.C({"void delay_ms(uns16 millisec);", "void delay_us(uns16 microsec);"});
    // CAN() is defined after the interrupt routine, whose pages may read a channel.
    if (AnyChannel(s.Channels)) out.C("uns16 CAN(uns8 entree);");
    // These conditions must match those in AppendLibraryRoutines, or a routine would be declared
    // without a body or defined without a prototype.
    if (s.Rs232.On && IsPic87x(s.Chip))
        out.C({"unsigned char RX_RS232();", "void TX_RS232(uns8 valeur);", ""});
    if (s.Lcd.On)
        out.C({"void lcd_command(uns8 valeur);", "void lcd_clear();",
               "void lcd_gotoxy(uns8 x,uns8 y);", "void lcd_init(uns8 taille);",
               "void lcd_aff_nbr(int16 valeur);", "void lcd_putsf(const char *__texte);", ""});
    if (s.Keypad.On) out.C({"uns8 Keyb();", ""});
    AppendPicUserPrototypes(input.Routines, out);
}

// Lines that open or close the interrupt routine: in the shown copy only
// when a page is served, in the saved file also for the debug link alone.
void RoutineFrame(bool shown, std::initializer_list<const char*> lines, PicTexts& out) {
    for (const char* line : lines) {
        if (shown)
            out.C(line);
        else
            out.TraceOnly(line);
    }
}

bool AppendInterruptPages(const PicFlowchartInput& input, const PicPageTranslator& translate,
                          int& tab, PicTexts& out) {
    const PicFlowchartSetup& s = input.Setup;
    const LanguageTable& texts = input.Texts;
    if (s.Timer0.On) {
        // The flag is cleared in software, since the hardware leaves it set and the interrupt
        // would fire again on return. The block's closing brace comes from the translator.
        out.C({"if (T0IF)", "{", "    T0IF = 0;"});
        out.C("    TMR0 = 0x" + Hex2(static_cast<unsigned>(s.Timer0.Reload)) + ";");
        // The tab number rises just for pages that are served: with INT0 alone on, its page gets
        // tab 1.
        if (!translate(kTimer0PageBase, ++tab, out)) return false;
    }
    if (s.Int0.On) {
        out.C({"", "if (INTF)", "{", "    INTF = 0;"});
        if (!translate(kInt0PageBase, ++tab, out)) return false;
    }
    if (s.Rs232.On) {
        out.Algo(texts[AlgoRxInterrupt]);
        out.Algo("   " + texts[WordBegin]);
        // There is no line to clear RCIF: the hardware drops it when RCREG is read, so the page's
        // own code has to read the byte.
        if (IsPic87x(s.Chip) || IsPic62x(s.Chip))
            out.C({"", "if (RCIF)", "{"});
        else
            out.C({"", "{"}); // no receive flag: a plain block keeps the braces balanced
        if (!translate(kRxPageBase, ++tab, out)) return false;
        out.C("");
        out.Algo("   " + texts[WordEnd]);
        out.Algo("");
    }
    return true;
}

bool AppendInterruptRoutine(const PicFlowchartInput& input, const PicPageTranslator& translate,
                            int& tab, PicTexts& out) {
    const LanguageTable& texts = input.Texts;
    bool pages = input.Setup.AnyInterruptPage();
    // The debug link needs the routine even when no page is served, because its frame is shifted
    // out from a Timer1 interrupt.
    if (!pages && !input.Setup.DebugLink) return true;
    if (input.Setup.DebugLink) out.TraceOnly(PicLinkPrototype());
    if (pages) {
        out.Algo(texts[AlgoInterruptProcedure]);
        out.Algo("   " + texts[WordBegin]);
    }
    // The origin 4 is the PIC interrupt vector, so the routine must be placed there. The registers
    // are saved before any page runs and restored after the last block.
    RoutineFrame(
        pages, {"#pragma origin 4", "interrupt int_server(void)", "{", "int_save_registers"}, out);
    if (!AppendInterruptPages(input, translate, tab, out)) return false;
    // The Timer1 block sits inside the same routine, before the registers are restored, because
    // the chip has one interrupt vector for all its sources.
    if (input.Setup.DebugLink)
        out.TraceOnly(PicLinkInterruptBlock(
            {input.Setup.Chip, LinkProgram::Flowchart, "", input.Setup.MonitoredNames, {}}));
    RoutineFrame(pages, {"int_restore_registers", "}", ""}, out);
    if (pages) {
        out.Algo("   " + texts[WordEnd]);
        out.Algo("");
    }
    return true;
}

void AppendUserBodies(const PicFlowchartInput& input, PicTexts& out) {
    static constexpr std::array<LanguageEntry, 6> headings = {
        AlgoUserFunction1,  AlgoUserFunction2,  AlgoUserFunction3,
        AlgoUserProcedure1, AlgoUserProcedure2, AlgoUserProcedure3};
    for (const UserRoutine& routine : input.Routines) {
        AppendPicUserBody(routine, out);
        // Pushed straight onto Code, this empty line is not copied to the trace text.
        out.Code.push_back("");
        // Row picks the heading and must stay within 0 to 5: 0 to 2 are functions, 3 to 5
        // procedures, so Row 4 gives AlgoUserProcedure2.
        out.Algo(input.Texts[headings[static_cast<std::size_t>(routine.Row)]] + routine.Name);
        out.Algo("");
    }
}

void AppendLibraryRoutines(const PicFlowchartInput& input, PicTexts& out) {
    const PicFlowchartSetup& s = input.Setup;
    if (AnyChannel(s.Channels)) AppendPicCan(input.Texts, out);
    // The user's header comes before the user bodies so that they can use what it declares.
    if (input.Library) out.C("#include <" + *input.Library + ">");
    AppendUserBodies(input, out);
    if (s.Rs232.On && IsPic87x(s.Chip)) AppendPicRs232Routines(out);
    if (s.Lcd.On) AppendPicLcdRoutines(s.Lcd.Port, out);
    if (s.Keypad.On) AppendPicKeyb(s.Keypad.Port, KeybHeading::Flowchart, out);
    // The delays are written whatever the setup, as their prototypes are, since the LCD routines
    // and init code call delay_ms.
    AppendPicDelayRoutines(out);
}

void AppendInterruptEnables(const PicFlowchartInput& input, PicTexts& out) {
    const PicFlowchartSetup& s = input.Setup;
    bool any = s.Timer0.On || s.Int0.On || s.Rs232.On || s.Lcd.On || s.Keypad.On ||
               input.OtherOptionChecked || s.DebugLink;
    if (!any) return;
    out.Algo(input.Texts[AlgoInterruptRegisters]);
    out.Algo("");
    AppendPicInterruptEnables(s.Chip, out);
    // T0IF is cleared before T0IE is set, so an overflow from before the set-up does not trigger
    // the page at once.
    out.C({" T0IF = 0;", s.Timer0.On ? " T0IE = 1;" : " T0IE = 0;"});
    if (!s.Int0.On) {
        out.C(" INTE = 0;");
        return;
    }
    out.C(" INTE = 1;");
    // Edge 1 selects the rising edge and 2 the falling one; any other value writes no INTEDG line.
    if (s.Int0.Edge == 1) out.C(" INTEDG = 1;");
    if (s.Int0.Edge == 2) out.C(" INTEDG = 0;");
}

void AppendSerialSetup(const PicFlowchartInput& input, PicTexts& out) {
    const PicFlowchartSetup& s = input.Setup;
    if (!s.Rs232.On) return;
    out.Algo(input.Texts[AlgoRs232Config]);
    if (IsPic87x(s.Chip)) {
        // Refused before generation when no form of the register fits.
        auto baud = PicBaudRegister(s.ClockIndex, s.Rs232.BaudIndex);
        // Both registers must come from the same result, because the divisor is right only with
        // its matching speed bit in TXSTA.
        out.C(" SPBRG = 0x" + Hex2(static_cast<unsigned>(baud ? baud->Spbrg : 0)) + ";");
        out.C(baud && !baud->HighSpeed ? " TXSTA = 0x20;" : " TXSTA = 0x24;");
        out.C({" RCIE = 1;", " RCSTA = 0x90;"});
    }
    out.C("");
}

void AppendMain(const PicFlowchartInput& input, PicTexts& out) {
    const LanguageTable& texts = input.Texts;
    out.Algo("");
    out.Algo(texts[TabMainProgram]);
    out.Algo("   " + texts[WordBegin]);
    out.Algo(texts[AlgoInitCall]);
    // The temporary heading string lives until the end of this full expression, so its c_str()
    // stays valid during the call. The brace opened here is closed by the main page's translator.
    out.C({"", ("//" + texts[TabMainProgram]).c_str(), "void main(void)", "{", "    init();"});
    const auto& lcd = input.Setup.Lcd;
    if (lcd.On) {
        if (auto init = LcdInitLine(lcd.WidthIndex)) out.C(*init);
        out.Algo(texts[AlgoLcdInit]);
    }
    out.C("");
}

} // namespace

void AppendPicFlowchartInit(const PicFlowchartInput& input, PicTexts& out) {
    const PicFlowchartSetup& s = input.Setup;
    const LanguageTable& texts = input.Texts;
    out.Algo(texts[AlgoInitProcedure]);
    out.Algo(texts[AlgoPortsConfig]);
    out.C({"", "void init(void)", "{"});
    AppendPicPortDirectionLines(s.Chip, s.Pins, s.DebugLink, out);
    if (s.DebugLink) out.TraceOnly(PicLinkTimerSetup(s.Chip));
    if (s.Timer0.On) {
        out.Algo(texts[AlgoTimer0Config]);
        out.C(" TMR0 = 0x" + Hex2(static_cast<unsigned>(s.Timer0.Reload)) + ";");
        // Choices 1 to 8 become 0 to 7, the prescaler bits: 1 writes 0x00, a ratio of 2 on the
        // instruction clock, or CK/8. This writes the whole register, INTEDG included, so it must
        // come before AppendInterruptEnables sets the edge.
        out.C(" OPTION = 0x" + Hex2(static_cast<unsigned>(s.Timer0.Prescaler - 1)) + ";");
    }
    AppendInterruptEnables(input, out);
    AppendPicConverterSetup(s.Chip, s.Channels, texts, out);
    AppendSerialSetup(input, out);
    out.C("}");
}

bool AppendPicFlowchartProgram(const PicFlowchartInput& input, const PicPageTranslator& translate,
                               PicTexts& out) {
    const PicFlowchartSetup& s = input.Setup;
    AppendPicPinDeclarations(s.Chip, s.Pins, false, input.Texts, out);
    if (s.DebugLink) out.TraceOnly(PicLinkPinDeclarations(LinkProgram::Flowchart));
    AppendVariables(input, out);
    AppendPrototypes(input, out);
    int tab = 0;
    if (!AppendInterruptRoutine(input, translate, tab, out)) return false;
    if (s.DebugLink) {
        // lpt() and step() go to the trace copy alone, ahead of the user routines and main().
        out.TraceOnly(PicLptRoutine(LinkProgram::Flowchart));
        out.TraceOnly(PicStepRoutine());
    }
    AppendLibraryRoutines(input, out);
    AppendPicFlowchartInit(input, out);
    AppendMain(input, out);
    if (!translate(kMainPageBase, tab, out)) return false;
    out.Algo("   " + input.Texts[WordEnd]);
    out.Algo("");
    return true;
}

} // namespace quorvel
