#pragma once
// The routines of a PIC program around its main loop: the single interrupt
// routine of a Grafcet, the keypad and converter routines, and init() with
// the set-up pieces that Grafcets and flowcharts share.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "codegen/pic_pin_map.h"
#include "codegen/pic_texts.h"
#include "document/language_table.h"

namespace quorvel {

using AnalogueChannels = std::array<bool, 8>; // CAN0 to CAN7 checked

// What the interrupt routine and init() of a Grafcet program depend on.
struct PicGrafcetSetup {
    std::string Chip;
    int ClockIndex = 6;
    AnalogueChannels Channels{};
    bool FastCounter = false; // CR1 on RB0, the external interrupt pin
    // The step timers, in the order of the timer pick list.
    std::vector<std::string> StepTimers;
    bool DebugLink = false;
    // The named monitored slots and the steps placed on the page, for the
    // link's frame.
    std::vector<std::string> MonitoredNames;
    std::vector<int> PlacedSteps;
    PicPins Pins{};
};

// " TMR0 = 0xD9;" for the clock; none at 20 MHz, which has no reload.
std::optional<std::string> PicTimer0ReloadLine(int clockIndex);

void AppendPicGrafcetInterruptRoutine(const PicGrafcetSetup& setup, PicTexts& out);

// Keyb() on the keypad port; a flowchart declares it with CC5X's types.
enum class KeybHeading { Grafcet, Flowchart };
void AppendPicKeyb(std::string_view port, KeybHeading heading, PicTexts& out);

// CAN(), the analogue conversion routine, with its algorithm lines.
void AppendPicCan(const LanguageTable& texts, PicTexts& out);

void AppendPicGrafcetInit(const PicGrafcetSetup& setup, const LanguageTable& texts, PicTexts& out);

// " GIE = 1;" and the peripheral and port-change enables of the chip.
void AppendPicInterruptEnables(std::string_view chip, PicTexts& out);
// The ADCON1 lines that set up the converter for the checked channels.
void AppendPicConverterSetup(std::string_view chip, const AnalogueChannels& channels,
                             const LanguageTable& texts, PicTexts& out);

bool AnyChannel(const AnalogueChannels& channels);

} // namespace quorvel
