#pragma once
// Generated texts compared with the files of tests/codegen/golden/, byte for
// byte: Windows-1252 lines ending in CR LF. With QUORVEL_UPDATE_GOLDEN set in
// the environment the files are written instead, to be read over before
// they are committed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace quorvel {

inline std::string GoldenPath(const std::string& name) {
    return std::string(QUORVEL_SOURCE_DIR) + "/tests/codegen/golden/" + name;
}

inline std::string CrLfText(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

inline ::testing::AssertionResult MatchesGolden(const std::string& name,
                                                const std::vector<std::string>& lines) {
    const std::string actual = CrLfText(lines);
    if (std::getenv("QUORVEL_UPDATE_GOLDEN")) {
        std::ofstream(GoldenPath(name), std::ios::binary) << actual;
        return ::testing::AssertionSuccess();
    }
    std::ifstream file(GoldenPath(name), std::ios::binary);
    if (!file) return ::testing::AssertionFailure() << "no golden file " << GoldenPath(name);
    const std::string expected{std::istreambuf_iterator<char>(file), {}};
    if (actual == expected) return ::testing::AssertionSuccess();
    std::size_t at = 0, line = 1;
    while (at < actual.size() && at < expected.size() && actual[at] == expected[at])
        if (actual[at++] == '\n') ++line;
    auto lineAround = [at](const std::string& text) {
        std::size_t start = text.rfind('\n', at == 0 ? 0 : at - 1);
        start = start == std::string::npos ? 0 : start + 1;
        return text.substr(start, text.find("\r\n", start) - start);
    };
    return ::testing::AssertionFailure()
           << name << " differs at line " << line << "\n  expected: [" << lineAround(expected)
           << "]\n  actual:   [" << lineAround(actual) << "]";
}

} // namespace quorvel
