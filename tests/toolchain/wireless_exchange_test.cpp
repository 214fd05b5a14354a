/*
 * Drives the exchange with a companion program through string values under one registry key, here
 * in a fake registry. The fixture plays the companion: it posts a sample and raises val_update,
 * and the exchange must read the values, lower that flag and raise read_val. The tests also pin
 * that an absent or malformed sample leaves the last good values in place, and that nothing is
 * written without the key.
 */
#include "toolchain/wireless_exchange.h"

#include <gtest/gtest.h>

#include "platform/fake/fake_registry.h"

namespace quorvel {
namespace {

// The key is made first because the exchange writes nothing without it. Set goes straight to the
// stored values, past the registry's write counter, so Writes counts the exchange alone.
struct Companion {
    Companion() { registry.Keys.insert({RegistryRoot::LocalMachine, BrevanWifiKey}); }
    void Set(const std::string& name, const std::string& value) {
        registry.Values[{RegistryRoot::LocalMachine, BrevanWifiKey, name}] = value;
    }
    // A dash stands for a value that is not there, which an empty string could not tell from an
    // empty value.
    std::string Get(const std::string& name) {
        return registry.ReadString(RegistryRoot::LocalMachine, BrevanWifiKey, name).value_or("-");
    }
    void Sample(const std::string& map, const std::string& ab, const std::string& cd) {
        Set("val_update", "true");
        Set("map", map);
        Set("valeur1", ab);
        Set("valeur2", cd);
    }
    FakeRegistry registry;
    WirelessExchange exchange{registry};
};

TEST(WirelessExchange, TakesAndAcknowledgesASample) {
    Companion c;
    c.Sample("513", "65793", "772"); // 65536 + 256 + 1; C 4, D 3
    std::uint16_t block = 0;
    EXPECT_EQ(c.exchange.TakeSample(3, block), WirelessSample::Taken);
    EXPECT_EQ(block, 513);
    // 772 is 3 * 256 + 4, so the low byte is port C and the high byte port D.
    EXPECT_EQ(c.exchange.Ports(), (BoardPorts{1, 1, 4, 3, 4}));
    EXPECT_EQ(c.Get("nb_var"), "3");
    EXPECT_EQ(c.Get("val_update"), "false");
    EXPECT_EQ(c.Get("read_val"), "true");
    // No new sample: nothing read or written, the same ports.
    int writes = c.registry.Writes;
    c.Set("map", "9");
    EXPECT_EQ(c.exchange.TakeSample(3, block), WirelessSample::None);
    EXPECT_EQ(c.registry.Writes, writes);
    EXPECT_EQ(block, 513);
    EXPECT_EQ(c.exchange.Ports(), (BoardPorts{1, 1, 4, 3, 4}));
}

TEST(WirelessExchange, OnlyTrueExactlyIsAFreshSample) {
    for (const char* flag : {"TRUE", "true ", "True", "", "1"}) {
        Companion c;
        c.Sample("1", "1", "1");
        c.Set("val_update", flag);
        std::uint16_t block = 0;
        EXPECT_EQ(c.exchange.TakeSample(0, block), WirelessSample::None) << flag;
        EXPECT_EQ(c.Get("read_val"), "-");
    }
}

TEST(WirelessExchange, MalformedSampleKeepsTheLastValuesAndIsReportedOnce) {
    Companion c;
    c.Sample("258", "255", "0");
    std::uint16_t block = 0;
    ASSERT_EQ(c.exchange.TakeSample(0, block), WirelessSample::Taken);
    // 99999999999 has only digits but does not fit in 32 bits. A bad sample is acknowledged like a
    // good one, so it is not met again at the next call.
    for (const char* bad : {"12a", "", " 5", "99999999999", "0x10"}) {
        c.Sample(bad, "1", "2");
        EXPECT_EQ(c.exchange.TakeSample(0, block), WirelessSample::Malformed) << bad;
        EXPECT_EQ(c.Get("val_update"), "false");
        EXPECT_EQ(c.Get("read_val"), "true");
    }
    c.Set("val_update", "true");
    c.registry.Values.erase({RegistryRoot::LocalMachine, BrevanWifiKey, "valeur2"});
    EXPECT_EQ(c.exchange.TakeSample(0, block), WirelessSample::Malformed);
    EXPECT_EQ(block, 258);
    // The bad samples carried a readable 1 in valeur1, yet 255 stays: a sample is taken whole or
    // not at all.
    EXPECT_EQ(c.exchange.RemotePortsAB, 255);
    // Six malformed samples have come by now, and together they give one report.
    EXPECT_TRUE(c.exchange.ReportMalformed());
    EXPECT_FALSE(c.exchange.ReportMalformed());
    c.exchange.Begin(); // a new connection reports again
    c.Sample("x", "1", "1");
    c.exchange.TakeSample(0, block);
    EXPECT_TRUE(c.exchange.ReportMalformed());
}

TEST(WirelessExchange, CommandsWriteTheirValuesAndAMissingKeyNothing) {
    Companion c;
    c.exchange.Begin();
    EXPECT_EQ(c.Get("val_update"), "true");
    c.exchange.Toggle();
    EXPECT_EQ(c.Get("read_val"), "false");
    EXPECT_EQ(c.Get("toggle_msp"), "true");
    c.exchange.End();
    EXPECT_EQ(c.Get("end_msp"), "true");

    FakeRegistry none;
    WirelessExchange missing(none);
    missing.Begin();
    missing.Toggle();
    missing.End();
    // The 7 is a marker that must survive, since no sample is taken.
    std::uint16_t block = 7;
    EXPECT_EQ(missing.TakeSample(1, block), WirelessSample::None);
    EXPECT_EQ(none.Writes, 0);
    EXPECT_TRUE(none.Keys.empty());
    EXPECT_EQ(block, 7);
}

} // namespace
} // namespace quorvel
