#pragma once
// What the flowchart program of a PIC chip is built from: the chip, its
// pins and clock, and the interrupts and peripherals of the project.
#include <string>

#include "codegen/pic_pin_map.h"
#include "codegen/pic_routines.h"

namespace quorvel {

struct PicFlowchartSetup {
    std::string Chip;
    int ClockIndex = 6;
    AnalogueChannels Channels{};
    PicPins Pins{};
    bool DebugLink = false;
    std::vector<std::string> MonitoredNames; // the link sends them after the ports

    struct {
        bool On = false;
        int Reload = 0;    // 0 to 255
        int Prescaler = 0; // 1 "CK/8" to 8 "CK/1024"
    } Timer0;
    struct {
        bool On = false;
        int Edge = 0; // 1 rising, 2 falling, 3 low level
    } Int0;
    struct {
        bool On = false;
        int BaudIndex = 0; // 1 1200 to 9 115200
    } Rs232;
    struct {
        bool On = false;
        std::string Port;   // "PORTA" to "PORTD"
        int WidthIndex = 0; // 1 8 characters to 6 40 characters
    } Lcd;
    struct {
        bool On = false;
        std::string Port;
    } Keypad;

    // Timer0, INT0 or RS232: the pages served by the interrupt routine.
    bool AnyInterruptPage() const { return Timer0.On || Int0.On || Rs232.On; }
};

// The serial port's rate register: the high-speed form where it fits a
// byte, else the low-speed form.
struct PicBaudSetting {
    int Spbrg;
    bool HighSpeed; // TXSTA 0x24, else 0x20
};
// None when the rate index names no rate or neither form fits 0 to 255.
std::optional<PicBaudSetting> PicBaudRegister(int clockIndex, int baudIndex);

// The values read from a project file that the program cannot be written
// with: the text of the refusal, or nothing when the setup is sound.
std::optional<std::string> PicFlowchartSetupFault(const PicFlowchartSetup& setup,
                                                  const LanguageTable& texts);

// The warning of an RS232 rate that its register makes more than 2 % off;
// the program is written with it all the same.
std::optional<std::string> PicBaudWarning(const PicFlowchartSetup& setup, Language language);

} // namespace quorvel
