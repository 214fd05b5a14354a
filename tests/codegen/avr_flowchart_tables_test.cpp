/*
 * Checks the lookup tables and small text functions of the AVR flowchart generator by calling them
 * directly, with no program built or simulated. The tests share no state and can run in any order.
 * Expected program lines are compared whole, leading spaces included, so a change of indentation
 * fails here too.
 */
#include <gtest/gtest.h>

#include "codegen/avr_flowchart_tables.h"

namespace quorvel {
namespace {

TEST(AvrFlowchartTables, ListChoicesGiveTheirLinesAndThePromptNone) {
    EXPECT_EQ(PwmMaxiLine(3), "    maxi=0x03FF;");
    EXPECT_EQ(Tccr1aLine(2), " TCCR1A = 0xA2;");
    // The low three bits hold the choice less one and 0x08 is added to it: choice 1 gives 0x08,
    // choice 8 gives 0x08 + 7 = 0x0F.
    EXPECT_EQ(WatchdogLine(1), "    WDTCR=0x08;");
    EXPECT_EQ(WatchdogLine(8), "    WDTCR=0x0F;");
    EXPECT_EQ(LcdInitLine(1), "    lcd_init(8);");
    EXPECT_EQ(LcdInitLine(6), "    lcd_init(40);");
    for (int prompt : {0, -1})
        EXPECT_FALSE(PwmMaxiLine(prompt) || Tccr1aLine(prompt) || WatchdogLine(prompt) ||
                     LcdInitLine(prompt) || BaudRate(prompt));
    // The first three are one past the last choices accepted above (3, 8 and 6), so an index
    // beyond a list must give nothing rather than read past its end.
    EXPECT_FALSE(PwmMaxiLine(4) || WatchdogLine(9) || LcdInitLine(7) || BaudRate(10));
}

TEST(AvrFlowchartTables, EveryKeyCodeIsOneRowBitAndOneColumnBit) {
    for (std::size_t key = 0; key < kKeypadCodes.size(); ++key) {
        // Rows sit in the low four bits and columns in the high four. One bit in each half allows
        // 4 × 4 = 16 different codes, so the uniqueness check below also limits the table to 16
        // keys.
        unsigned rows = kKeypadCodes[key] & 0x0F, columns = kKeypadCodes[key] & 0xF0;
        EXPECT_EQ(__builtin_popcount(rows), 1) << key;
        EXPECT_EQ(__builtin_popcount(columns), 1) << key;
        for (std::size_t other = 0; other < key; ++other)
            EXPECT_NE(kKeypadCodes[key], kKeypadCodes[other]);
    }
}

TEST(AvrFlowchartTables, SerialRegistersAndHeadsByChipGroup) {
    EXPECT_EQ(AvrSerialStatus("AT90S2313"), "USR");
    EXPECT_EQ(AvrSerialStatus("ATmega8515"), "UCSRA");
    EXPECT_EQ(AvrInterruptHead(AvrInterruptPage::RxRs232, "AT90S8535"),
              "interrupt [UART_RXC] void usart_rx_isr(void)");
    EXPECT_EQ(AvrInterruptHead(AvrInterruptPage::RxRs232, "ATmega16"),
              "interrupt [USART_RXC] void usart_rx_isr(void)");
    EXPECT_EQ(AvrInterruptHead(AvrInterruptPage::Int1, "ATmega16"),
              "interrupt [EXT_INT1] void ext_int1_isr(void)");
}

TEST(AvrFlowchartTables, EdgeCodes) {
    // Low level on INT0 and rising edge on INT1 give 0x0C.
    EXPECT_EQ(Int0EdgeBits(3) + Int1EdgeBits(1), 0x0C);
    // INT0 uses bits 0-1 and INT1 bits 2-3, so adding them never carries: rising on INT0 is 3,
    // falling on INT1 is 2 << 2 = 8, and 3 + 8 = 0x0B.
    EXPECT_EQ(Int0EdgeBits(1) + Int1EdgeBits(2), 0x0B);
    EXPECT_EQ(Int0EdgeBits(2) + Int1EdgeBits(3), 0x02);
}

TEST(AvrFlowchartTables, BaudDivisorMustFitTheChipsRegister) {
    struct Case {
        std::int32_t hz, baud;
        const char* chip;
        // Empty means the rate is refused; 0 is a valid divisor, as the last case shows.
        std::optional<std::int32_t> divisor;
    };
    for (const Case& k : {
             // The division is cut, not rounded, before 1 is taken off: 4000000 / (16 × 9600) =
             // 26.04 gives 25, and 20000000 / (16 × 1200) = 1041.67 gives 1040.
             Case{4000000, 9600, "AT90S8515", 25},
             Case{12000000, 1200, "AT90S8515", std::nullopt}, // 624 needs more than 8 bits
             Case{12000000, 1200, "ATmega16", 624},
             Case{1000000, 115200, "ATmega16", std::nullopt}, // would be -1
             Case{20000000, 1200, "ATmega32", 1040},
             Case{1000000, 56000, "AT90S2313", 0},
         })
        EXPECT_EQ(AvrBaudDivisor(k.hz, k.baud, k.chip), k.divisor) << k.hz << " " << k.baud;
}

TEST(AvrFlowchartTables, TheRefusalNamesTheRateAndTheClock) {
    for (Language language : {Language::French, Language::English, Language::Spanish}) {
        std::string text = BaudRefusedText(language, 115200, 1000000);
        EXPECT_NE(text.find("115200"), std::string::npos);
        EXPECT_NE(text.find("1.0000 MHz"), std::string::npos);
    }
}

// The clock divided by 16 × (divisor + 1), told only beyond 2 % off.
TEST(AvrFlowchartTables, ARateItsDivisorMakesMoreThanTwoPercentOffIsTold) {
    struct Case {
        std::int32_t baud, hz;
        // Takes the place of the 16 in the formula above; with 64, 12000000 / (64 × 156) gives
        // 1202.
        int perBit;
        std::int32_t divisor;
        const char* told; // the rate made and the error, or nothing
    };
    for (const Case& k : {
             Case{56000, 4000000, 16, 3, "62500 bauds avec l'horloge de 4.0000 MHz (+11.6 %)"},
             Case{14400, 4000000, 16, 16, "14706 bauds avec l'horloge de 4.0000 MHz (+2.1 %)"},
             Case{9600, 4000000, 16, 25, nullptr}, // 9615: +0.2 %
             Case{1000, 16320, 16, 0, nullptr},    // 1020: exactly +2 %
             Case{1000, 16336, 16, 0, "1021 bauds"},
             Case{1200, 12000000, 64, 155, nullptr}, // the low-speed form: 1202
             Case{1200, 12000000, 64, 160, "1165 bauds avec l'horloge de 12.0000 MHz (-3.0 %)"},
         }) {
        std::optional<std::string> text =
            BaudRateOffText(Language::French, k.baud, k.hz, k.perBit, k.divisor);
        SCOPED_TRACE(std::to_string(k.baud) + " " + std::to_string(k.divisor));
        // Stops the test on a mismatch, so that a null told never reaches find below.
        ASSERT_EQ(text.has_value(), k.told != nullptr);
        if (!text) continue;
        EXPECT_TRUE(
            text->starts_with("RS232 : la vitesse de " + std::to_string(k.baud) + " bauds donne "));
        EXPECT_NE(text->find(k.told), std::string::npos) << *text;
    }
    // An empty result also fails this comparison, since an empty optional never equals a string.
    EXPECT_EQ(BaudRateOffText(Language::English, 56000, 4000000, 16, 3),
              "RS232: the rate of 56000 baud comes out at 62500 baud from the clock of 4.0000 MHz "
              "(+11.6 %); a serial line that far off its rate does not talk. Choose another rate "
              "or another clock.");
    EXPECT_NE(BaudRateOffText(Language::Spanish, 56000, 4000000, 16, 3)->find("62500 baudios"),
              std::string::npos);
}

} // namespace
} // namespace quorvel
