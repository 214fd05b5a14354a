#include "toolchain/link_protocol.h"

namespace quorvel {

LinkBytes LinkBytesOf(LinkFamily family) {
    if (family == LinkFamily::Avr) return {0xA0, 0xB0, 0xA0, 0x80, false, true, true};
    return {0x09, 0x0B, 0x09, 0x0B, true, false, false};
}

LinkTimings DefaultLinkTimings(LinkFamily family, LinkProgram program) {
    LinkTimings timings;
    // The request waits keep the proportions of the four kinds of link.
    if (family == LinkFamily::Avr)
        timings.RequestWait = program == LinkProgram::Flowchart ? 2000 : 3000;
    else
        timings.RequestWait = program == LinkProgram::Flowchart ? 6500 : 5000;
    return timings;
}

} // namespace quorvel
