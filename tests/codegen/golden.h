#pragma once
// Golden texts: a generated text compared byte for byte with its file under
// tests/codegen/golden/ (Windows-1252, CR LF). With QUORVEL_UPDATE_GOLDEN
// set in the environment the file is written instead, for review.
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "codegen/text_lines.h"
#include "platform/line_buffer.h"

namespace quorvel {

inline std::string GoldenPath(const std::string& name) {
    return std::string(QUORVEL_SOURCE_DIR) + "/tests/codegen/golden/" + name;
}

inline void ExpectGoldenBytes(const std::string& name, const std::string& bytes) {
    const std::string path = GoldenPath(name);
    if (std::getenv("QUORVEL_UPDATE_GOLDEN")) {
        std::ofstream(path, std::ios::binary) << bytes;
        return;
    }
    std::ifstream file(path, std::ios::binary);
    ASSERT_TRUE(file) << "no golden file " << path;
    std::stringstream expected;
    expected << file.rdbuf();
    EXPECT_EQ(expected.str(), bytes) << "differs from " << path;
}

inline void ExpectGolden(const std::string& name, const LineBuffer& text) {
    ExpectGoldenBytes(name, text.ToText());
}
inline void ExpectGolden(const std::string& name, const TextLines& text) {
    ExpectGoldenBytes(name, text.ToText());
}

} // namespace quorvel
