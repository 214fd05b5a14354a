#pragma once
// A built AVR program running in simavr: inputs driven by the test, outputs
// read back or watched, all in simulated cycles (deterministic: nothing here
// depends on the wall clock). simavr has two chips of the family, ATmega16
// and ATmega32; `Supports` tells.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct avr_t; // simavr's chip, kept out of the tests' headers

namespace quorvel::testtools {

class AvrSimulation {
  public:
    // Loads `elfPath` into a new chip `mcu` ("atmega16") clocked at
    // `frequencyHz`; Ok() tells whether that worked, Error() why not.
    AvrSimulation(const std::string& elfPath, const std::string& mcu,
                  std::uint32_t frequencyHz = 4000000);
    ~AvrSimulation();
    AvrSimulation(const AvrSimulation&) = delete;
    AvrSimulation& operator=(const AvrSimulation&) = delete;

    static bool Supports(const std::string& mcu);

    bool Ok() const { return ok_; }
    const std::string& Error() const { return error_; }

    // Drives an input pin from outside (the level the chip reads in PINx
    // when the pin is an input).
    void SetInput(char port, int bit, bool level);
    // The voltage on analogue input ADC0 to ADC7, in millivolts; AREF and
    // AVCC are at 5 V.
    void SetAnalogue(int channel, std::uint32_t millivolts);
    // True when the chip drives the pin high: the DDR bit and the PORT bit
    // are set. An input pin is not driven and reads false.
    bool Output(char port, int bit) const;
    std::uint8_t PortRegister(char port) const;
    std::uint8_t DdrRegister(char port) const;
    std::uint8_t PinRegister(char port) const;

    // Calls `changed` with the new level whenever Output(port, bit) changes
    // (checked after every instruction). The callback may call SetInput.
    void OnOutputChange(char port, int bit, std::function<void(bool level)> changed);

    // Runs for `cycles` more cycles (or microseconds of simulated time);
    // false when the program stopped or crashed (Error() says which).
    bool RunCycles(std::uint64_t cycles);
    bool RunMicroseconds(std::uint64_t microseconds);
    // Runs until `done()` (checked after every instruction) or `maxCycles`;
    // true when `done()` was reached.
    bool RunUntil(const std::function<bool()>& done, std::uint64_t maxCycles);
    std::uint64_t Cycles() const;

    // Reads a global variable of the program (1, 2 or 4 bytes, little
    // endian) by its name in the ELF file; nullopt for an unknown name.
    std::optional<std::uint32_t> Variable(const std::string& name, int bytes = 1) const;

  private:
    struct Watch {
        char Port;
        int Bit;
        bool Level;
        std::function<void(bool)> Changed;
    };
    struct Drive {
        unsigned Mask = 0, Value = 0;
    };
    bool Step();
    void CheckWatches();

    ::avr_t* avr_ = nullptr;
    bool ok_ = false;
    std::string error_;
    std::vector<Watch> watches_;
    std::map<char, Drive> drives_;
    std::vector<std::pair<std::string, std::uint16_t>> dataSymbols_;
};

} // namespace quorvel::testtools
