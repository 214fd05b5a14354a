#pragma once
// COMPILER's messages about a project that no program can be written for
// as it stands, each naming what is wrong and what to change, in the
// language of the interface.
#include <optional>
#include <string>
#include <string_view>

#include "document/language_table.h"

namespace quorvel {

// A Grafcet counts its step timers in the Timer0 interrupt, which the chip lacks.
std::string GrafcetNeedsInterruptText(Language language, std::string_view chip);

// What a chip lacks to serve an interrupt page.
enum class MissingPeripheral { Interrupt, SerialPort };
std::string PageNeedsPeripheralText(Language language, std::string_view chip,
                                    MissingPeripheral missing, std::string_view page);

// The serial port of a chip that the program does not set up (the PIC16F627
// and PIC16F628): the RX RS232 page would never receive.
std::string SerialPortNotSetUpText(Language language, std::string_view chip);

// The Timer0 set-up of the project holds a value outside its range: the
// reload value (0 to 255) or the entry of the family's box, named as the
// peripherals dialog shows it: on AVR the clock-source list under "Choix
// mode d'entrée" (1 "CK" to 7, the rising edge on T0), on PIC the
// prescaler (1 "CK/8" to 8 "CK/1024"). The text starts with the language
// table's own refusal.
enum class Timer0Field { Reload, AvrClockSource, PicPrescaler };
std::string Timer0OutOfRangeText(const LanguageTable& texts, Timer0Field field, int value,
                                 int lowest, int highest);
// The refusal of a Timer0 set-up whose reload is outside 0 to 255 or whose
// entry is outside 1 to the last entry of the family's box (entryBox).
std::optional<std::string> Timer0SetupFault(const LanguageTable& texts, int reload, int entry,
                                            Timer0Field entryBox);

} // namespace quorvel
