#include "codegen/pic_flowchart_setup.h"

#include <array>

#include "codegen/pic_chip.h"
#include "config/clock_table.h"

namespace quorvel {

int PicBaudRate(int baudIndex) {
    static constexpr std::array<int, 10> rates = {0,     1200,  2400,  4800,  9600,
                                                  14400, 19200, 38400, 56000, 115200};
    if (baudIndex < 1 || baudIndex > 9) return 0;
    return rates[static_cast<std::size_t>(baudIndex)];
}

std::optional<PicBaudSetting> PicBaudRegister(int clockIndex, int baudIndex) {
    const ClockEntry* clock = ClockAt(clockIndex);
    int baud = PicBaudRate(baudIndex);
    if (clock == nullptr || baud == 0) return std::nullopt;
    auto fits = [](int value) { return value >= 0 && value <= 255; };
    int high = clock->Hz / (16 * baud) - 1;
    if (fits(high)) return PicBaudSetting{high, true};
    int low = clock->Hz / (64 * baud) - 1;
    if (high > 255 && fits(low)) return PicBaudSetting{low, false};
    return std::nullopt;
}

std::optional<std::string> PicFlowchartSetupFault(const PicFlowchartSetup& setup,
                                                  const LanguageTable& texts) {
    if (ClockAt(setup.ClockIndex) == nullptr)
        return "Horloge du projet inconnue (" + std::to_string(setup.ClockIndex) + ")";
    const auto& t0 = setup.Timer0;
    if (t0.On && (t0.Reload < 0 || t0.Reload > 255 || t0.Prescaler < 1 || t0.Prescaler > 8))
        return texts[MsgTimer0NotConfigured];
    // Only the 87x chips get the serial port's set-up and routines.
    if (setup.Rs232.On && IsPic87x(setup.Chip) &&
        !PicBaudRegister(setup.ClockIndex, setup.Rs232.BaudIndex)) {
        int baud = PicBaudRate(setup.Rs232.BaudIndex);
        if (baud == 0) return texts[MsgRs232NotConfigured];
        return texts[MsgRs232NotConfigured] + " (" + std::to_string(baud) + " bauds, " +
               std::string(ClockAt(setup.ClockIndex)->Item) + ")";
    }
    return std::nullopt;
}

} // namespace quorvel
