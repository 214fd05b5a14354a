#pragma once
// The parallel port through the Linux ppdev driver (/dev/parport0 and the
// like): claimed for the program, data register written and status
// register read through the driver. The user needs read and write access to
// the device (on most systems: membership of group lp).
#include <string>

#include "platform/parallel_port.h"

namespace quorvel {

class PpdevParallelPort : public ParallelPort {
  public:
    explicit PpdevParallelPort(std::string device = "/dev/parport0");
    ~PpdevParallelPort() override;
    PpdevParallelPort(const PpdevParallelPort&) = delete;
    PpdevParallelPort& operator=(const PpdevParallelPort&) = delete;

    bool Open(ParallelPortError& error) override;
    void WriteData(std::uint8_t value) override;
    std::uint8_t ReadStatus() override;
    void Wait(std::uint32_t microseconds) override;

  private:
    std::string device_;
    int fd_ = -1;
};

} // namespace quorvel
