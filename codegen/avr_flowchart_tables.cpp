/*
 * Turns one-based dialog choices and chip names into the literal lines, register bits and serial
 * figures of a generated AVR program. The functions share no state; an index outside its list
 * gives nothing, or 0 from the edge functions. AvrHasUsart splits the chips into two families,
 * which the status register, receive interrupt and divisor limit follow. BaudRate gives a rate
 * that AvrBaudDivisor can take, and BaudRateOffText measures how far a divisor misses it.
 */
#include "codegen/avr_flowchart_tables.h"

#include <cmath>
#include <cstdio>

#include "codegen/avr_frame.h"

namespace quorvel {
namespace {

template <std::size_t N>
std::optional<std::string> Pick(const std::array<const char*, N>& items, int index) {
    // Tested before the cast, since an index of 0 or below would wrap to a huge subscript. With N
    // = 3, indices 1 to 3 give items 0 to 2.
    if (index < 1 || index > static_cast<int>(N)) return std::nullopt;
    return std::string(items[static_cast<std::size_t>(index - 1)]);
}

// The rate and the clock as the dialogs show them: "9600" and "4.0000 MHz".
std::string ClockText(std::int32_t hz) {
    char text[32];
    std::snprintf(text, sizeof text, "%.4f MHz", hz / 1e6);
    return text;
}

} // namespace

std::vector<std::string> KeypadScanLines(std::string_view port) {
    const std::string p(port);
    // 16 is one past the last key number and matches no case of the switch, so it comes back
    // unchanged when no row finds a key.
    std::vector<std::string> lines{"  touche=16;"};
    for (const char* row : {"  X1=1;X2=0;X3=0;X4=0;", "  X1=0;X2=1;X3=0;X4=0;",
                            "  X1=0;X2=0;X3=1;X4=0;", "  X1=0;X2=0;X3=0;X4=1;"}) {
        lines.emplace_back(row);
        // A read above 15 has one of bits 4 to 7 set, so a column answered the driven row. A later
        // row that also answers overwrites an earlier one.
        lines.push_back("  if (" + p + ">15) touche=" + p + ";");
    }
    lines.insert(lines.end(), {"  switch (touche)", "     {"});
    for (std::size_t key = 0; key < kKeypadCodes.size(); ++key)
        lines.push_back("     case 0x" + Hex2(kKeypadCodes[key]) +
                        ":touche=" + std::to_string(key) + ";break;");
    lines.insert(lines.end(), {"     }", "     return touche;", "  }", " "});
    return lines;
}

std::optional<std::string> PwmMaxiLine(int resolution) {
    return Pick<3>({"    maxi=0x00FF;", "    maxi=0x01FF;", "    maxi=0x03FF;"}, resolution);
}

std::optional<std::string> Tccr1aLine(int resolution) {
    return Pick<3>({" TCCR1A = 0xA1;", " TCCR1A = 0xA2;", " TCCR1A = 0xA3;"}, resolution);
}

std::optional<std::string> WatchdogLine(int period) {
    if (period < 1 || period > 8) return std::nullopt;
    // Bit 3 stays set and the low three bits hold period - 1: period 1 gives 7 + 1 = 0x08, period
    // 8 gives 0x0F. A period of 9 would spill into bit 4.
    return "    WDTCR=0x" + Hex2(static_cast<unsigned>(7 + period)) + ";";
}

std::optional<std::string> LcdInitLine(int width) {
    return Pick<6>({"    lcd_init(8);", "    lcd_init(12);", "    lcd_init(16);",
                    "    lcd_init(20);", "    lcd_init(24);", "    lcd_init(40);"},
                   width);
}

bool AvrHasUsart(std::string_view chip) {
    // The names are matched exactly, case included; a chip not listed here, even an unknown one,
    // counts as one of the older family.
    return chip == "ATmega8515" || chip == "ATmega8535" || chip == "ATmega32" ||
           chip == "ATmega323" || chip == "ATmega16";
}

std::string_view AvrSerialStatus(std::string_view chip) {
    return AvrHasUsart(chip) ? "UCSRA" : "USR";
}

std::string AvrInterruptHead(AvrInterruptPage page, std::string_view chip) {
    switch (page) {
    case AvrInterruptPage::Timer0:
        return "interrupt [TIM0_OVF] void timer0_ovf_isr(void)";
    case AvrInterruptPage::Int0:
        return "interrupt [EXT_INT0] void ext_int0_isr(void)";
    case AvrInterruptPage::Int1:
        return "interrupt [EXT_INT1] void ext_int1_isr(void)";
    case AvrInterruptPage::RxRs232:
        break;
    }
    return AvrHasUsart(chip) ? "interrupt [USART_RXC] void usart_rx_isr(void)"
                             : "interrupt [UART_RXC] void usart_rx_isr(void)";
}

int Int0EdgeBits(int edge) {
    return edge == 1 ? 3 : edge == 2 ? 2 : 0;
}

int Int1EdgeBits(int edge) {
    // The INT0 codes moved two bits up, 3 to 12 and 2 to 8, so both results fit side by side in
    // one MCUCR value.
    return edge == 1 ? 12 : edge == 2 ? 8 : 0;
}

std::optional<std::int32_t> BaudRate(int speed) {
    static constexpr std::array<std::int32_t, 9> rates = {1200,  2400,  4800,  9600,  14400,
                                                          19200, 38400, 56000, 115200};
    if (speed < 1 || speed > 9) return std::nullopt;
    return rates[static_cast<std::size_t>(speed - 1)];
}

std::optional<std::int32_t> AvrBaudDivisor(std::int32_t hz, std::int32_t baud,
                                           std::string_view chip) {
    if (hz <= 0 || baud <= 0) return std::nullopt;
    // Integer division rounds down: 4000000 Hz at 9600 baud gives 4000000 / 153600 = 26, less 1 is
    // 25. A clock below 16 times the rate gives -1, refused below.
    std::int32_t divisor = hz / (baud * 16) - 1;
    std::int32_t largest = AvrHasUsart(chip) ? 0x0FFF : 0xFF;
    if (divisor < 0 || divisor > largest) return std::nullopt;
    return divisor;
}

std::string BaudRefusedText(Language language, std::int32_t baud, std::int32_t hz) {
    const std::string rate = std::to_string(baud), clock = ClockText(hz);
    switch (language) {
    case Language::English:
        return "RS232: the rate of " + rate + " baud cannot be made from the clock of " + clock +
               ". Choose another rate or another clock.";
    case Language::Spanish:
        return "RS232: la velocidad de " + rate + " baudios no se puede obtener con el reloj de " +
               clock + ". Elija otra velocidad u otro reloj.";
    case Language::French:
        break;
    }
    // French also serves a value outside the enumeration. The accented letters are single Latin-1
    // bytes, not UTF-8.
    return "RS232 : la vitesse de " + rate + " bauds ne peut pas \xea" +
           "tre obtenue avec l'horloge de " + clock +
           ". Choisissez une autre vitesse ou une autre horloge.";
}

std::optional<std::string> BaudRateOffText(Language language, std::int32_t baud, std::int32_t hz,
                                           int perBit, std::int32_t divisor) {
    if (baud <= 0 || perBit <= 0 || divisor < 0) return std::nullopt;
    const double made = static_cast<double>(hz) / (perBit * (divisor + 1.0));
    // The sign tells fast from slow: 4 MHz with perBit 16 and divisor 1 makes 125000 baud for
    // 115200, shown as +8.5 %. An error of exactly 2 % gives no warning.
    const double error = 100.0 * (made - baud) / baud;
    if (std::fabs(error) <= 2.0) return std::nullopt;
    char percent[16];
    std::snprintf(percent, sizeof percent, "%+.1f %%", error);
    const std::string rate = std::to_string(baud), clock = ClockText(hz),
                      got = std::to_string(std::lround(made));
    switch (language) {
    case Language::English:
        return "RS232: the rate of " + rate + " baud comes out at " + got +
               " baud from the clock of " + clock + " (" + percent +
               "); a serial line that far off its rate does not talk. Choose another rate or "
               "another clock.";
    case Language::Spanish:
        return "RS232: la velocidad de " + rate + " baudios resulta en " + got +
               " baudios con el reloj de " + clock + " (" + percent +
               "); una l\xednea serie tan lejos de su velocidad no comunica. Elija otra velocidad "
               "u otro reloj.";
    case Language::French:
        break;
    }
    return "RS232 : la vitesse de " + rate + " bauds donne " + got + " bauds avec l'horloge de " +
           clock + " (" + percent +
           ") ; une liaison aussi loin de sa vitesse ne communique pas. Choisissez une autre "
           "vitesse ou une autre horloge.";
}

} // namespace quorvel
