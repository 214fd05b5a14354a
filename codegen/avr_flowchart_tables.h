#pragma once
// The fixed texts and values of the AVR flowchart program that depend on a
// list choice of the peripherals dialog or on the chip: PWM resolution,
// watchdog period, LCD width, keypad codes, interrupt heads, edge codes and
// the serial rate divisor.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "codegen/avr_frame.h"
#include "document/language_table.h"

namespace quorvel {

// The PWM resolution list: 1 "8 bit", 2 "9 bit", 3 "10 bit".
std::optional<std::string> PwmMaxiLine(int resolution); // "    maxi=0x00FF;"
std::optional<std::string> Tccr1aLine(int resolution);  // " TCCR1A = 0xA1;"
// The watchdog period list, 1 "OSC/16K" to 8 "OSC/2048K": "    WDTCR=0x08;" to 0x0F.
std::optional<std::string> WatchdogLine(int period);
// The LCD characters list, 1 "8" to 6 "40": "    lcd_init(8);".
std::optional<std::string> LcdInitLine(int width);

// The keypad's key codes by key 0 to 15: a row output bit (0 to 3) with a
// column input bit (4 to 7).
inline constexpr std::array<std::uint8_t, 16> kKeypadCodes = {
    0x41, 0x88, 0x48, 0x28, 0x84, 0x44, 0x24, 0x82, 0x42, 0x22, 0x81, 0x21, 0x11, 0x12, 0x14, 0x18,
};
// The body of Keyb() after its heading, the same in both chip families:
// each row driven in turn, read on `port`, then the code turned into the key.
std::vector<std::string> KeypadScanLines(std::string_view port);

// The serial registers of the older chips (USR, UCR, UART_RXC) or of the
// ATmega chips (UCSRA, UCSRB, UCSRC, USART_RXC).
bool AvrHasUsart(std::string_view chip);
// The serial status register: "USR" or "UCSRA".
std::string_view AvrSerialStatus(std::string_view chip);

// The interrupt pages of a flowchart in the order of the program.
enum class AvrInterruptPage { Timer0, Int0, Int1, RxRs232 };
std::string AvrInterruptHead(AvrInterruptPage page, std::string_view chip);

// The MCUCR bits of an edge list item (1 rising, 2 falling, 3 low level).
int Int0EdgeBits(int edge); // 3, 2, 0
int Int1EdgeBits(int edge); // 12, 8, 0

// The rate of the RS232 speed list, 1 "1200" to 9 "115200"; nothing for another index.
std::optional<std::int32_t> BaudRate(int speed);
// The baud-rate divisor at the clock, or nothing when the chip's register
// cannot hold it (below 0, above 8 bits on the older chips, above 12 bits
// on the ATmega chips).
std::optional<std::int32_t> AvrBaudDivisor(std::int32_t hz, std::int32_t baud,
                                           std::string_view chip);
// Why a rate was refused, naming the rate and the clock, in the language.
std::string BaudRefusedText(Language language, std::int32_t baud, std::int32_t hz);
// The rate a serial divisor makes of the clock, the clock divided by
// perBit × (divisor + 1), told when it is more than 2 % off the chosen rate:
// a serial line that far off its rate does not talk.
std::optional<std::string> BaudRateOffText(Language language, std::int32_t baud, std::int32_t hz,
                                           int perBit, std::int32_t divisor);

} // namespace quorvel
