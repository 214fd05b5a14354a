#pragma once
// The PIC dialect adapter: turns a program written for CC5X into C that the
// host compiler builds as a shared object for the host runner. Line N of the
// result is line N of the source.
//
// What it rewrites: `#pragma chip` (checked against `chip`; the chip's
// registers and flags come from include/quorvel_cc5x/, and a name the chip
// lacks is not declared), `#pragma origin`, `#pragma bit NAME @ PORTB.3`,
// NAME.n bit access, `<int16CXX.H>` and the register save/restore macros,
// `interrupt NAME(void)`, `void main(void)`. Every `while` calls a hook
// of the runner before each test of its condition: the loops directly in
// main() mark the passes of the main loop, all others are waits.
#include <string>
#include <vector>

namespace quorvel::testtools {

std::string Cc5xToHostC(const std::string& source, const std::string& chip);

// The twelve chip names of the PIC family.
const std::vector<std::string>& PicChipNames();

} // namespace quorvel::testtools
