#pragma once
// What a stage of the compiler reports about the project: the message shown
// to the user and the cell it points at.
#include <string>

namespace quorvel {

struct Diagnostic {
    std::string Message;
    int Page = 0; // PageKind: 0 main page, 1 Timer0 ... 5 TX RS232
    int Column = 0;
    int Row = 0;
    bool operator==(const Diagnostic&) const = default;
};

} // namespace quorvel
