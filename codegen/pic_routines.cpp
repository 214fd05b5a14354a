/*
 * Writes the fixed routines around the main loop: the interrupt routine, Keyb(), CAN() and init().
 * The generated parts depend on one another: init() starts Timer0 and enables the interrupts whose
 * flags the interrupt routine tests, and the Timer0 block there reloads the timer, samples the
 * checked channels through CAN() and advances the step timers. One PicGrafcetSetup drives both
 * sides, so an option such as the fast counter is enabled and served together.
 */
#include "codegen/pic_routines.h"

#include <algorithm>

#include "codegen/avr_flowchart_tables.h"
#include "codegen/avr_frame.h"
#include "codegen/pic_chip.h"
#include "codegen/pic_debug_link.h"
#include "config/clock_table.h"

namespace quorvel {

bool AnyChannel(const AnalogueChannels& channels) {
    return std::any_of(channels.begin(), channels.end(), [](bool on) { return on; });
}

// An index without a clock entry and a clock without a reload value both give no line, and Timer0
// then runs its full 256 counts. With a reload of 0xD9, which is 217, it overflows after 39
// counts.
std::optional<std::string> PicTimer0ReloadLine(int clockIndex) {
    const ClockEntry* clock = ClockAt(clockIndex);
    if (clock == nullptr || !clock->Timer0Reload) return std::nullopt;
    return " TMR0 = 0x" + Hex2(static_cast<unsigned>(*clock->Timer0Reload)) + ";";
}

namespace {

void AppendReload(int clockIndex, PicTexts& out) {
    if (auto reload = PicTimer0ReloadLine(clockIndex)) out.C(*reload);
}

// Each step timer counts Timer0 ticks while its step is active.
std::string StepTimerLine(const std::string& timer) {
    // Characters 2 to 4 of the timer's name are its step bit: a timer TX05 is counted while X05 is
    // set and zeroed otherwise. An empty name makes substr throw.
    std::string step = timer.substr(1, 3);
    return "if (" + step + ") " + timer + "++;    else " + timer + "=0;";
}

void AppendTimer0Block(const PicGrafcetSetup& setup, PicTexts& out) {
    out.C({"if (T0IF)", "{"});
    // The reload opens the block so that the next period starts before the conversions and step
    // timers take their time. T0IF is cleared by program, as the chip does not do it; left set, it
    // would call the interrupt again at once.
    AppendReload(setup.ClockIndex, out);
    out.C(" T0IF = 0;");
    for (int k = 0; k < 8; ++k)
        if (setup.Channels[static_cast<std::size_t>(k)])
            out.C("CAN" + std::to_string(k) + "=CAN(" + std::to_string(k) + ");");
    out.C("");
    for (const std::string& timer : setup.StepTimers)
        out.C(StepTimerLine(timer));
    out.C("}");
}

void AppendFastCounterBlock(PicTexts& out) {
    // The two tests are independent: with both bits set, the increment and the decrement cancel
    // out.
    out.C({"if (INTF)", "{", "    INTF = 0;", "if (I_CR1) CR1++;", "if (D_CR1) CR1--;", "}", ""});
}

} // namespace

void AppendPicGrafcetInterruptRoutine(const PicGrafcetSetup& setup, PicTexts& out) {
    // These PICs have a single interrupt vector, at address 4, so one routine serves every source
    // and each block tests its own flag. The save and restore macros must enclose all blocks, or
    // the interrupted code would lose its working registers.
    out.C({"#pragma origin 4", "interrupt int_server(void)", "{", "int_save_registers"});
    AppendTimer0Block(setup, out);
    if (setup.FastCounter) AppendFastCounterBlock(out);
    if (setup.DebugLink)
        out.C(PicLinkInterruptBlock(
            {setup.Chip, LinkProgram::Grafcet, "", setup.MonitoredNames, setup.PlacedSteps}));
    out.C({"int_restore_registers", "}"});
}

void AppendPicKeyb(std::string_view port, KeybHeading heading, PicTexts& out) {
    // The heading also opens the body and declares touche, which the shared scan lines then
    // continue.
    if (heading == KeybHeading::Grafcet)
        out.C({"unsigned char Keyb()", " {unsigned char touche;"});
    else
        out.C({"uns8 Keyb()", " {uns8 touche;"});
    out.C(KeypadScanLines(port));
}

void AppendPicCan(const LanguageTable& texts, PicTexts& out) {
    out.Algo(texts[AlgoAdcProcedure]);
    out.Algo("");
    out.C(texts[CommentAdcConversion]);
    // The channel number sits in bits 3 to 5 of ADCON0 and bit 0 turns the converter on: channel 4
    // gives 4 * 8 + 1 = 33. GO stays set until the conversion ends, so the loop waits for the
    // result.
    out.C({"uns16 CAN(uns8 entree)", "{", "uns16 i;", "uns8 registre;", "registre=entree * 8;",
           "registre=registre+1;", "ADCON0=registre;", "GO=1;", "while (GO);", "i=ADRESH * 256;",
           "i=ADRESL + i;", "return i;", "}", ""});
}

void AppendPicInterruptEnables(std::string_view chip, PicTexts& out) {
    out.C(" GIE = 1;");
    // Bit 6 of INTCON is EEIE on one group and PEIE on the others, so the name must suit the chip.
    // Timer1 interrupts pass only while PEIE is set.
    if (IsPic84Group(chip))
        out.C({" EEIE = 0;", " RBIE = 0;"});
    else if (IsPic62x(chip) || IsPic87x(chip))
        out.C({" PEIE = 1;", " RBIE = 0;"});
}

void AppendPicConverterSetup(std::string_view chip, const AnalogueChannels& ch,
                             const LanguageTable& texts, PicTexts& out) {
    // Only channels 0, 1, 4 and 6 choose the converter's pin configuration.
    if (IsPic87x(chip) && !ch[0] && !ch[1] && !ch[4] && !ch[6]) out.C(" ADCON1=0x06;");
    if (!AnyChannel(ch)) return;
    out.Algo(texts[AlgoAdcConfig]);
    // The first match wins, from channel 6 down: with 0 and 4 checked, the value for 4 is written.
    // Each value has bit 7 set, which right-justifies the result; CAN() needs that to add ADRESH *
    // 256 and ADRESL.
    if (ch[6])
        out.C(" ADCON1=0x80;");
    else if (ch[4])
        out.C(" ADCON1=0x89;");
    else if (ch[1])
        out.C(" ADCON1=0x84;");
    else if (ch[0])
        out.C(" ADCON1=0x8E;");
    out.C("");
}

void AppendPicGrafcetInit(const PicGrafcetSetup& setup, const LanguageTable& texts, PicTexts& out) {
    out.C({"void init(void)", "{"});
    AppendPicPortDirectionLines(setup.Chip, setup.Pins, setup.DebugLink, out);
    out.Algo(texts[AlgoTimer0Config]);
    AppendReload(setup.ClockIndex, out);
    // OPTION is written whole, which also clears INTEDG. The fast counter's "INTEDG = 1" therefore
    // has to come after this line.
    out.C(" OPTION = 0x07;");
    out.Algo(texts[AlgoInterruptRegisters]);
    out.Algo("");
    AppendPicInterruptEnables(setup.Chip, out);
    // The flag is cleared before the enable, so an overflow from before the set-up does not raise
    // an interrupt.
    out.C({" T0IF = 0;", " T0IE = 1;"});
    if (setup.DebugLink) out.C(PicLinkTimerSetup(setup.Chip));
    if (setup.FastCounter)
        out.C({" INTE = 1;", " INTEDG = 1;"});
    else
        out.C(" INTE = 0;");
    AppendPicConverterSetup(setup.Chip, setup.Channels, texts, out);
    out.C("}");
}

} // namespace quorvel
