#include "codegen/pic_flowchart_setup.h"

#include "codegen/avr_flowchart_tables.h"
#include "codegen/compile_messages.h"
#include "codegen/pic_chip.h"
#include "config/clock_table.h"

namespace quorvel {

std::optional<PicBaudSetting> PicBaudRegister(int clockIndex, int baudIndex) {
    const ClockEntry* clock = ClockAt(clockIndex);
    std::optional<std::int32_t> rate = BaudRate(baudIndex);
    if (clock == nullptr || !rate) return std::nullopt;
    int baud = *rate;
    auto fits = [](int value) { return value >= 0 && value <= 255; };
    // At 20 MHz and 2400 baud the high-speed form gives 519, too large for a byte, so the
    // low-speed form's 129 is used.
    int high = clock->Hz / (16 * baud) - 1;
    if (fits(high)) return PicBaudSetting{high, true};
    int low = clock->Hz / (64 * baud) - 1;
    // A negative high value means the clock is too slow for the rate; the low-speed form divides
    // by more and cannot help.
    if (high > 255 && fits(low)) return PicBaudSetting{low, false};
    return std::nullopt;
}

namespace {

// The PIC16F84A and PIC16F54 have no serial port, and the PIC16F54 no
// interrupt at all: a page they cannot serve would be written as a block
// that runs at every interrupt, or an interrupt routine its compiler rejects.
// The PIC16F627 and PIC16F628 get the receive test but neither the rate nor
// the routines, which only the 87x chips get, so their RX page never runs.
std::optional<std::string> MissingPagePeripheral(const PicFlowchartSetup& setup,
                                                 Language language) {
    if (setup.Rs232.On && IsPic84Group(setup.Chip))
        return PageNeedsPeripheralText(language, setup.Chip, MissingPeripheral::SerialPort,
                                       "RX RS232");
    if (setup.Rs232.On && IsPic62x(setup.Chip)) return SerialPortNotSetUpText(language, setup.Chip);
    if (setup.Chip == "PIC16F54" && (setup.Timer0.On || setup.Int0.On))
        return PageNeedsPeripheralText(language, setup.Chip, MissingPeripheral::Interrupt,
                                       setup.Timer0.On ? "Timer0" : "INT0");
    return std::nullopt;
}

} // namespace

std::optional<std::string> PicFlowchartSetupFault(const PicFlowchartSetup& setup,
                                                  const LanguageTable& texts) {
    if (ClockAt(setup.ClockIndex) == nullptr)
        return "Horloge du projet inconnue (" + std::to_string(setup.ClockIndex) + ")";
    if (auto missing = MissingPagePeripheral(setup, texts.Current())) return missing;
    const auto& t0 = setup.Timer0;
    if (t0.On)
        if (auto fault =
                Timer0SetupFault(texts, t0.Reload, t0.Prescaler, Timer0Field::PicPrescaler))
            return fault;
    // Only the 87x chips get the serial port's set-up and routines.
    if (setup.Rs232.On && IsPic87x(setup.Chip) &&
        !PicBaudRegister(setup.ClockIndex, setup.Rs232.BaudIndex)) {
        std::optional<std::int32_t> baud = BaudRate(setup.Rs232.BaudIndex);
        if (!baud) return texts[MsgRs232NotConfigured];
        return BaudRefusedText(texts.Current(), *baud, ClockAt(setup.ClockIndex)->Hz);
    }
    return std::nullopt;
}

std::optional<std::string> PicBaudWarning(const PicFlowchartSetup& setup, Language language) {
    // Only the 87x chips get the serial port's set-up.
    if (!setup.Rs232.On || !IsPic87x(setup.Chip)) return std::nullopt;
    std::optional<PicBaudSetting> reg = PicBaudRegister(setup.ClockIndex, setup.Rs232.BaudIndex);
    if (!reg) return std::nullopt;
    return BaudRateOffText(language, *BaudRate(setup.Rs232.BaudIndex),
                           ClockAt(setup.ClockIndex)->Hz, reg->HighSpeed ? 16 : 64, reg->Spbrg);
}

} // namespace quorvel
