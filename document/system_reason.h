#pragma once
// What the system gives as the reason of a failure, in the interface
// language: the few reasons that a user of this program meets are worded in
// each language; any other keeps the system's own words.
#include <string>

#include "document/language_table.h"

namespace quorvel {

// errorNumber is an errno value.
std::string SystemReasonText(Language language, int errorNumber);

} // namespace quorvel
