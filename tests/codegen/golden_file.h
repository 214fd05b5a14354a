#pragma once
// Golden texts compared as an assertion, for a generated text held as a list
// of lines: the first line that differs is named. The files and the update
// switch are those of golden.h.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "golden.h"

namespace quorvel {

inline std::string CrLfText(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

inline ::testing::AssertionResult MatchesGolden(const std::string& name,
                                                const std::vector<std::string>& lines) {
    const std::string text = CrLfText(lines);
    if (std::getenv("QUORVEL_UPDATE_GOLDEN") != nullptr) {
        std::ofstream(GoldenPath(name), std::ios::binary) << text;
        return ::testing::AssertionSuccess();
    }
    std::ifstream in(GoldenPath(name), std::ios::binary);
    if (!in) return ::testing::AssertionFailure() << "no golden file " << name;
    std::string expected((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (expected == text) return ::testing::AssertionSuccess();
    std::istringstream a(expected), b(text);
    std::string la, lb;
    for (int n = 1;; ++n) {
        bool ha = static_cast<bool>(std::getline(a, la)),
             hb = static_cast<bool>(std::getline(b, lb));
        if (!ha && !hb) break;
        if (!ha || !hb || la != lb)
            return ::testing::AssertionFailure()
                   << name << " line " << n << ": expected [" << (ha ? la : "<end>") << "] got ["
                   << (hb ? lb : "<end>") << "]";
    }
    return ::testing::AssertionFailure() << name << " differs";
}

} // namespace quorvel
