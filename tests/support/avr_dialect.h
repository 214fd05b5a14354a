#pragma once
// The AVR dialect adapter: turns a program written for CodeVisionAVR into
// one that avr-gcc and avr-libc build. Line N of the result is line N of
// the source, so the compiler's diagnostics point into the generated file.
//
// What it rewrites: the chip include (checked against `chip`) and the
// dialect's library includes (delay, stdlib, lcd, i2c: headers of the tests
// under include/quorvel_avr/), NAME.n bit access, `#asm("...")` and
// `#asm` ... `#endasm` blocks (kept as comments), interrupt heads
// `interrupt [VECTOR] void f(void)` (to ISR with the chip's vector),
// `void main(void)`. Declarations stay as written: what the file shares
// between its interrupt routines and the main loop it declares volatile.
#include <string>
#include <vector>

namespace quorvel::testtools {

std::string CodeVisionToAvrGcc(const std::string& source, const std::string& chip);

// The eight chip names of the AVR family, as the project names them.
const std::vector<std::string>& AvrChipNames();

// The avr-gcc -mmcu name of a chip ("ATmega16" gives "atmega16"); empty
// for a name outside the family.
std::string AvrMcuOfChip(const std::string& chip);

} // namespace quorvel::testtools
