// Every golden PIC program builds with the host compiler once the test
// adapter has turned its dialect into C: an undeclared name, a register the
// chip lacks or unbalanced braces fail the build.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "golden.h"
#include "tests/support/pic_host.h"

namespace quorvel {
namespace {

std::string ChipOf(const std::string& text) {
    const std::string pragma = "#pragma chip ";
    std::size_t at = text.find(pragma);
    if (at == std::string::npos) return {};
    std::size_t end = text.find('\r', at);
    return text.substr(at + pragma.size(), end - at - pragma.size());
}

TEST(PicHostCompile, EveryGoldenProgramBuilds) {
    int built = 0;
    for (const auto& entry : std::filesystem::directory_iterator(GoldenPath(""))) {
        std::string name = entry.path().filename().string();
        if (!name.starts_with("pic_") || entry.path().extension() != ".c") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        testtools::PicBuildResult build = testtools::BuildCc5xProgram(text, ChipOf(text));
        EXPECT_TRUE(build.Ok) << name << "\n" << build.Diagnostics;
        ++built;
    }
    EXPECT_GE(built, 11);
}

} // namespace
} // namespace quorvel
