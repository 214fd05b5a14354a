#pragma once
// What the system gives as the reason of a failure, in the interface
// language: the few reasons that a user of this program meets are worded in
// each language; any other keeps the system's own words.
#include <string>

#include "document/language_table.h"

namespace quorvel {

// errorNumber is an errno value.
std::string SystemReasonText(Language language, int errorNumber);

// The same for a reason that reached us as the system's own words (the file
// layer reports them so): the words of a reason worded above are replaced,
// any other text is kept as it is.
std::string SystemReasonText(Language language, const std::string& systemWords);

} // namespace quorvel
