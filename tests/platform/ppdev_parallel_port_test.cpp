/*
 * Checks that opening a parallel port fails with a stated fault when the path is missing or leads
 * to an ordinary file.
 */
#include "platform/linux/ppdev_parallel_port.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>

namespace quorvel {
namespace {

TEST(PpdevParallelPort, AbsentDeviceIsReportedAndAccessesDoNothing) {
    PpdevParallelPort port("/dev/quorvel-no-such-parport");
    ParallelPortError error;
    EXPECT_FALSE(port.Open(error));
    EXPECT_EQ(error.Fault, ParallelPortFault::Absent);
    EXPECT_EQ(error.Device, "/dev/quorvel-no-such-parport");
    EXPECT_EQ(error.ErrorNumber, ENOENT);
    // The port never opened, so the write has no effect and the status reads as 0.
    port.WriteData(0xA0);
    EXPECT_EQ(port.ReadStatus(), 0);
}

TEST(PpdevParallelPort, AFileThatIsNoPortIsRefused) {
    std::string path = ::testing::TempDir() + "quorvel-not-a-port";
    std::ofstream(path) << "x";
    PpdevParallelPort port(path);
    ParallelPortError error;
    EXPECT_FALSE(port.Open(error));
    // Only the presence of a fault matters here, not its kind.
    EXPECT_NE(error.Fault, ParallelPortFault::None);
}

} // namespace
} // namespace quorvel
