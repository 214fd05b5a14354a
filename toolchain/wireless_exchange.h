#pragma once
// The exchange with the BREVAN wireless companion program through string
// values under its registry key: this program asks it to begin, to toggle
// the board between running and stopped and to end, takes the samples it
// leaves (block position and packed ports) and acknowledges them. The key
// is never created: when it is missing every access does nothing.
#include <cstdint>
#include <string>

#include "codegen/debug_frame.h"
#include "platform/registry.h"

namespace quorvel {

inline const std::string BrevanWifiKey = "\\SOFTWARE\\BREVAN-Wifi\\";

enum class WirelessSample { None, Taken, Malformed };

class WirelessExchange {
  public:
    explicit WirelessExchange(Registry& registry) : registry_(registry) {}

    // Connexion: the companion's debugging session starts with a sample
    // request.
    void Begin();
    // Run and Stop.
    void Toggle();
    // Déconnexion.
    void End();

    // One tick's sample step: when val_update is exactly "true" the sample
    // is taken, nb_var written and the sample acknowledged. A sample whose
    // values are missing or not numbers keeps the last values; it is
    // acknowledged too, so that the companion moves on.
    WirelessSample TakeSample(int namedSlots, std::uint16_t& executingBlockPos);
    // The ports decoded from the last values, packed as the PIC frame.
    BoardPorts Ports() const;
    // True once per connection, for the first malformed sample.
    bool ReportMalformed();
    // Whether the last TakeSample took a sample that the companion left: the
    // first one after Begin may be the request that Begin raised itself.
    bool SampleFromCompanion() const { return fromCompanion_; }

    std::int32_t RemotePortsAB = 0, RemotePortsCD = 0;

  private:
    bool KeyExists() const;
    void Write(const std::string& name, const std::string& value);

    Registry& registry_;
    bool malformed_ = false;
    bool reported_ = false;
    bool ownRequest_ = false;
    bool fromCompanion_ = false;
};

} // namespace quorvel
