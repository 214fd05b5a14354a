#pragma once
// The pins of a PIC program: each named pin row becomes a CC5X bit on a port
// register, each input also a negated alias, and the row directions become
// the TRIS values that open init().
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "codegen/pic_texts.h"
#include "document/language_table.h"
#include "platform/line_buffer.h"

namespace quorvel {

struct PicPort {
    char Letter; // 'A' to 'E'
    int Bit;
    // "@ PORTB.0"
    std::string Text() const;
};

// The RA4 field of pin line 32, given as a row of its own.
inline constexpr int kPicRa4Field = 33;

// The port bit of pin row 1 to 32 (or kPicRa4Field) on the chip, or none.
std::optional<PicPort> PicPinMap(std::string_view chip, int row);

struct PicPin {
    int Row = 0;           // 1 to 32, or kPicRa4Field
    std::string Direction; // "E " input, "S " output
    std::string Mnemonic;  // up to 6 characters, as the line holds them

    bool IsInput() const { return Direction == "E "; }
    bool IsOutput() const { return Direction == "S "; }
    // A mnemonic of blanks only names nothing: it would declare a nameless bit.
    bool Named() const { return Mnemonic.find_first_not_of(' ') != std::string::npos; }
};

// Rows 1 to 32 of the pin lines, then the RA4 field of line 32.
using PicPins = std::array<PicPin, 33>;
PicPins ReadPicPins(const LineBuffer& document);

// Inserts text at column 25, or appends it when the line is shorter than 24.
void InsertAtColumn25(std::string& line, std::string_view text);

// The "#pragma bit" line of every named output, with its algorithm line.
void AppendPicOutputLines(std::string_view chip, const PicPins& pins, PicTexts& out);
// The same for the named inputs (fast-counter and analogue inputs excepted),
// each followed by its "#define _" alias when withAliases is set.
void AppendPicInputLines(std::string_view chip, const PicPins& pins, bool withAliases,
                         PicTexts& out);

// The value written to TRISB: the input mask of port B, adjusted for the pins
// of the debug link.
std::uint8_t PicTrisBValue(std::uint8_t inputMask, bool debugLink);
// The TRIS and PORT lines of every port the chip has.
void AppendPicPortDirectionLines(std::string_view chip, const PicPins& pins, bool debugLink,
                                 PicTexts& out);

// The pin declarations of both program kinds, each under its heading:
// outputs, then inputs (with their aliases when asked).
void AppendPicPinDeclarations(std::string_view chip, const PicPins& pins, bool withAliases,
                              const LanguageTable& texts, PicTexts& out);

} // namespace quorvel
