#pragma once
// Small pieces of C text that the generators and the live displays share.
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

// The low byte of `value` as two upper-case hexadecimal digits: "0F", "A1".
std::string Hex2(unsigned value);

// The names, each after `prefix`, separated by commas: "X1,X2,X3".
std::string Joined(const std::vector<std::string>& names, const std::string& prefix = "");

// Adds to `names` every identifier of the C text `text`, outside its string
// and character literals.
void AddNamesUsed(std::string_view text, std::set<std::string, std::less<>>& names);

} // namespace quorvel
