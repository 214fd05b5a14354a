#pragma once
// The PC's parallel port as the debug link uses it: the data register the
// PC writes, the status register it reads, and the pauses that pace the bit
// clock.
#include <cstdint>
#include <string>

namespace quorvel {

enum class ParallelPortFault { None, Absent, NotPermitted, Busy, Failed };

struct ParallelPortError {
    ParallelPortFault Fault = ParallelPortFault::None;
    std::string Device;  // the device the program tried
    int ErrorNumber = 0; // the system's errno, 0 when it gave none
};

class ParallelPort {
  public:
    virtual ~ParallelPort() = default;
    // Makes the port ready for use (once; later calls keep it). False, with
    // the reason, when the port cannot be used.
    virtual bool Open(ParallelPortError& error) = 0;
    virtual void WriteData(std::uint8_t value) = 0;
    virtual std::uint8_t ReadStatus() = 0;
    // Lets at least this long pass before the next access, so that the
    // board sees the lines and answers.
    virtual void Wait(std::uint32_t microseconds) = 0;
};

// Status bit 6 carries the board's data line.
inline constexpr std::uint8_t StatusDataLine = 0x40;

} // namespace quorvel
