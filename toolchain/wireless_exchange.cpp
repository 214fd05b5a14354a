/*
 * Polls a handshake kept as strings in the registry and turns each sample into a block position
 * and two packed port words. Begin resets the per-connection flags and raises a request;
 * TakeSample, called once per tick, consumes it, and Ports decodes whatever words were last
 * stored. Every entry point that touches the registry checks for the key first.
 */
#include "toolchain/wireless_exchange.h"

#include <charconv>
#include <optional>

namespace quorvel {
namespace {

constexpr RegistryRoot kRoot = RegistryRoot::LocalMachine;

// A whole decimal number that fits in 32 bits; nothing else.
std::optional<std::int32_t> DecimalOf(const std::optional<std::string>& text) {
    if (!text || text->empty()) return std::nullopt;
    const char* first = text->data();
    const char* last = first + text->size();
    std::int32_t value = 0;
    // The whole text must be consumed: "12" and "-5" pass, while "12 ", "+5" and "2147483648" give
    // nullopt.
    auto [end, error] = std::from_chars(first, last, value);
    if (error != std::errc() || end != last) return std::nullopt;
    return value;
}

} // namespace

bool WirelessExchange::KeyExists() const {
    return registry_.KeyExists(kRoot, BrevanWifiKey);
}

void WirelessExchange::Write(const std::string& name, const std::string& value) {
    registry_.WriteString(kRoot, BrevanWifiKey, name, value, false);
}

void WirelessExchange::Begin() {
    malformed_ = reported_ = fromCompanion_ = false;
    // Stays false without the key, since no request was written that a later sample could answer.
    ownRequest_ = KeyExists();
    if (ownRequest_) Write("val_update", "true");
}

void WirelessExchange::Toggle() {
    if (!KeyExists()) return;
    Write("read_val", "false");
    Write("toggle_msp", "true");
}

void WirelessExchange::End() {
    if (KeyExists()) Write("end_msp", "true");
}

WirelessSample WirelessExchange::TakeSample(int namedSlots, std::uint16_t& executingBlockPos) {
    fromCompanion_ = false;
    if (!KeyExists()) return WirelessSample::None;
    if (registry_.ReadString(kRoot, BrevanWifiKey, "val_update") != "true")
        return WirelessSample::None;
    // Only the first sample after Begin's request counts as its own; later ones are the
    // companion's.
    fromCompanion_ = !ownRequest_;
    ownRequest_ = false;
    Write("nb_var", std::to_string(namedSlots));
    auto map = DecimalOf(registry_.ReadString(kRoot, BrevanWifiKey, "map"));
    auto ab = DecimalOf(registry_.ReadString(kRoot, BrevanWifiKey, "valeur1"));
    auto cd = DecimalOf(registry_.ReadString(kRoot, BrevanWifiKey, "valeur2"));
    // Acknowledge only after the three reads, as the companion may then move on.
    Write("val_update", "false");
    Write("read_val", "true");
    // Checked together before storing, so one bad value leaves position and ports unchanged.
    if (!map || !ab || !cd) {
        malformed_ = true;
        return WirelessSample::Malformed;
    }
    executingBlockPos = static_cast<std::uint16_t>(*map);
    RemotePortsAB = *ab;
    RemotePortsCD = *cd;
    return WirelessSample::Taken;
}

BoardPorts WirelessExchange::Ports() const {
    return UnpackPorts(LinkFamily::Pic, static_cast<std::uint32_t>(RemotePortsAB),
                       static_cast<std::uint32_t>(RemotePortsCD));
}

bool WirelessExchange::ReportMalformed() {
    if (!malformed_ || reported_) return false;
    reported_ = true;
    return true;
}

} // namespace quorvel
