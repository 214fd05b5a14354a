/*
 * Drives a parallel port by ioctl calls on a device file that Open claims and keeps in fd_. Until
 * Open succeeds fd_ is -1, writes do nothing and the status reads as 0. The destructor gives the
 * claim back before it closes the device.
 */
#include "platform/linux/ppdev_parallel_port.h"

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <linux/ppdev.h>
#include <sys/ioctl.h>
#include <thread>
#include <unistd.h>

namespace quorvel {
namespace {

ParallelPortFault FaultOf(int error) {
    switch (error) {
    case ENOENT:
    case ENODEV:
    case ENXIO:
        return ParallelPortFault::Absent;
    case EACCES:
    case EPERM:
        return ParallelPortFault::NotPermitted;
    case EBUSY:
        return ParallelPortFault::Busy;
    default:
        return ParallelPortFault::Failed;
    }
}

} // namespace

PpdevParallelPort::PpdevParallelPort(std::string device) : device_(std::move(device)) {}

PpdevParallelPort::~PpdevParallelPort() {
    if (fd_ < 0) return;
    ioctl(fd_, PPRELEASE);
    close(fd_);
}

bool PpdevParallelPort::Open(ParallelPortError& error) {
    if (fd_ >= 0) return true;
    int fd = open(device_.c_str(), O_RDWR | O_CLOEXEC);
    int failure = errno;
    // The errno of a failed claim is saved before close can overwrite it. fd_ is set after the
    // claim, so a failed Open can simply be tried again.
    if (fd >= 0 && ioctl(fd, PPCLAIM) != 0) {
        failure = errno;
        close(fd);
        fd = -1;
    }
    if (fd < 0) {
        error = {FaultOf(failure), device_, failure};
        return false;
    }
    fd_ = fd;
    return true;
}

void PpdevParallelPort::WriteData(std::uint8_t value) {
    if (fd_ < 0) return;
    unsigned char data = value;
    ioctl(fd_, PPWDATA, &data);
}

std::uint8_t PpdevParallelPort::ReadStatus() {
    unsigned char status = 0;
    if (fd_ >= 0) ioctl(fd_, PPRSTATUS, &status);
    return status;
}

void PpdevParallelPort::Wait(std::uint32_t microseconds) {
    // Short pauses spin: a sleep would round them up to the scheduler's tick.
    auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(microseconds);
    // From 2 ms up the thread sleeps, and the loop below covers whatever is left until the
    // deadline.
    if (microseconds >= 2000) std::this_thread::sleep_for(std::chrono::microseconds(microseconds));
    while (std::chrono::steady_clock::now() < until) {
    }
}

} // namespace quorvel
