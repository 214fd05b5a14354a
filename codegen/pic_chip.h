#pragma once
// The groups of PIC chips whose generated programs differ: which ports a
// chip has, its interrupt-enable bits and its peripherals.
#include <string_view>

namespace quorvel {

// One of the twelve PIC chip names the generator knows.
bool IsPicChipName(std::string_view chip);
// PIC16F627 and PIC16F628: port A has eight pins, and no port C.
bool IsPic62x(std::string_view chip);
// PIC16F84A and PIC16F54: no peripheral interrupts, no port C.
bool IsPic84Group(std::string_view chip);
// PIC16F870 to PIC16F877A: port C, the converter set-up and the serial port.
bool IsPic87x(std::string_view chip);
// PIC16F871, PIC16F874, PIC16F877, PIC16F877A: ports D and E as well.
bool HasPortsDE(std::string_view chip);

} // namespace quorvel
