/*
 * Turns the pin rows of the project document into CC5X bit declarations and port set-up lines.
 * ReadPicPins makes one array of 33 pins, and the other functions look up each pin's port through
 * PicPinMap or gather pin directions into TRIS masks. The row order used for the masks has to
 * agree with PicPinMap, or a pin would be declared on one bit and given its direction on another.
 * Declarations go to the C text and, for pins that have a port, to the algorithm text as well.
 */
#include "codegen/pic_pin_map.h"

#include "codegen/avr_frame.h"
#include "codegen/pic_chip.h"
#include "codegen/pic_debug_link.h"
#include "document/columns.h"

namespace quorvel {

std::string PicPort::Text() const {
    return std::string("@ PORT") + Letter + "." + std::to_string(Bit);
}

// Rows run in blocks of eight, for ports A, B, C and D, with port E using rows 6 to 8 of the first
// block. Row 20 on a chip with port C, for example, is bit 20 - 17 = 3, so RC3. A row outside the
// ranges, or on a port the chip lacks, gives no value.
std::optional<PicPort> PicPinMap(std::string_view chip, int row) {
    bool pic62x = IsPic62x(chip);
    if (row == kPicRa4Field) return PicPort{'A', 4};
    if (row >= 1 && row <= 4) return PicPort{'A', row - 1};
    // The PIC16F62x rows follow port A without a gap, so row 5 is RA4 and row 8 is RA7. On the
    // other chips row 5 is RA5 and RA4 has its own field.
    if (row == 5) return PicPort{'A', pic62x ? 4 : 5};
    if (row >= 6 && row <= 8) {
        if (pic62x) return PicPort{'A', row - 1};
        if (HasPortsDE(chip)) return PicPort{'E', row - 6};
        return std::nullopt;
    }
    if (row >= 9 && row <= 16) return PicPort{'B', row - 9};
    if (row >= 17 && row <= 24) {
        if (IsPic87x(chip)) return PicPort{'C', row - 17};
        return std::nullopt;
    }
    if (row >= 25 && row <= 32) {
        if (HasPortsDE(chip)) return PicPort{'D', row - 25};
        return std::nullopt;
    }
    return std::nullopt;
}

PicPins ReadPicPins(const LineBuffer& document) {
    PicPins pins;
    for (int row = 1; row <= 32; ++row) {
        const std::string& line = document.Get(static_cast<std::size_t>(row));
        // Row r is stored at index r - 1; InputMask relies on this when it looks rows up.
        pins[static_cast<std::size_t>(row - 1)] = {row, FieldAt(line, 1, 2), FieldAt(line, 3, 6)};
    }
    const std::string& line32 = document.Get(32);
    pins[32] = {kPicRa4Field, FieldAt(line32, 10, 2), FieldAt(line32, 12, 6)};
    return pins;
}

void InsertAtColumn25(std::string& line, std::string_view text) {
    if (line.size() < 24)
        line.append(text);
    else
        line.insert(24, text);
}

namespace {

std::string AlgorithmPinLine(const PicPort& port, const std::string& mnemonic) {
    return std::string("    PORT") + port.Letter + "    Bit N\xb0" + std::to_string(port.Bit) +
           "    " + mnemonic;
}

// The RA4 field is padded with one blank more than the other output rows.
std::size_t OutputPadding(const PicPin& pin) {
    return pin.Row == kPicRa4Field ? 11 : 10;
}

// Fast-counter and analogue inputs are declared with the variables.
bool DeclaredElsewhere(const PicPin& pin) {
    // The RA4 field is exempt from the prefix test below, so a name there is declared as a plain
    // bit even if it begins with CR or CAN.
    if (pin.Row == kPicRa4Field) return false;
    return pin.Mnemonic.starts_with("CR") || pin.Mnemonic.starts_with("CAN");
}

} // namespace

void AppendPicOutputLines(std::string_view chip, const PicPins& pins, PicTexts& out) {
    for (const PicPin& pin : pins) {
        if (!pin.IsOutput() || !pin.Named()) continue;
        std::string line = "#pragma bit " + pin.Mnemonic + Blanks(OutputPadding(pin));
        // The location and the algorithm line both depend on the row having a port on this chip.
        if (auto port = PicPinMap(chip, pin.Row)) {
            InsertAtColumn25(line, port->Text());
            out.Algo(AlgorithmPinLine(*port, pin.Mnemonic));
        }
        out.C(line);
    }
}

void AppendPicInputLines(std::string_view chip, const PicPins& pins, bool withAliases,
                         PicTexts& out) {
    for (const PicPin& pin : pins) {
        if (!pin.IsInput() || !pin.Named() || DeclaredElsewhere(pin)) continue;
        std::string bit = "#pragma bit " + pin.Mnemonic + Blanks(11);
        std::string alias = "#define _" + pin.Mnemonic + Blanks(13);
        if (auto port = PicPinMap(chip, pin.Row)) {
            InsertAtColumn25(bit, port->Text());
            // The alias reads as the input being low: an input DCY gets "_DCY" defined as
            // "DCY==0". Blanks that pad the name inside the definition do not matter to the
            // preprocessor.
            InsertAtColumn25(alias, pin.Mnemonic + "==0");
            out.Algo(AlgorithmPinLine(*port, pin.Mnemonic));
        }
        out.C(bit);
        if (withAliases) out.C(alias);
    }
}

namespace {

// Bit b of the result is set when row rows[b] is an input.
template <std::size_t N>
std::uint8_t InputMask(const PicPins& pins, const std::array<int, N>& rows) {
    // A set TRIS bit makes a PIC pin an input. Rows marked as outputs or left without a direction
    // stay 0; inputs on the first and fourth row alone give 0x09.
    std::uint8_t mask = 0;
    for (std::size_t bit = 0; bit < N; ++bit)
        if (pins[static_cast<std::size_t>(rows[bit] - 1)].IsInput())
            mask = static_cast<std::uint8_t>(mask | (1u << bit));
    return mask;
}

// For ports whose eight bits lie on consecutive rows, firstRow being bit 0.
std::uint8_t PortMask(const PicPins& pins, int firstRow) {
    return InputMask(pins,
                     std::array<int, 8>{firstRow, firstRow + 1, firstRow + 2, firstRow + 3,
                                        firstRow + 4, firstRow + 5, firstRow + 6, firstRow + 7});
}

void AppendPort(char letter, std::uint8_t tris, PicTexts& out) {
    out.C(std::string(" TRIS") + letter + "=0x" + Hex2(static_cast<unsigned>(tris)) + ";");
    out.C(std::string(" PORT") + letter + "=0x00;");
}

} // namespace

std::uint8_t PicTrisBValue(std::uint8_t inputMask, bool debugLink) {
    // The link takes RB3 (VALID) and RB6 (CLOCK) as inputs, RB7 (DATA) as output.
    return debugLink ? PicLinkTrisb(inputMask) : inputMask;
}

void AppendPicPortDirectionLines(std::string_view chip, const PicPins& pins, bool debugLink,
                                 PicTexts& out) {
    // Outside the PIC16F62x group bit 4 comes from the separate RA4 field and bit 5 from row 5, as
    // in PicPinMap. An input in the RA4 field alone gives 0x10, an input on row 5 alone 0x20.
    std::uint8_t trisA = IsPic62x(chip)
                             ? PortMask(pins, 1)
                             : InputMask(pins, std::array<int, 6>{1, 2, 3, 4, kPicRa4Field, 5});
    AppendPort('A', trisA, out);
    // The comparators of these chips hold RA0 to RA3 from reset: the pins
    // are digital only once the comparators are off.
    if (IsPic62x(chip)) out.C(" CMCON = 0x07;");
    AppendPort('B', PicTrisBValue(PortMask(pins, 9), debugLink), out);
    if (!IsPic84Group(chip) && !IsPic62x(chip)) AppendPort('C', PortMask(pins, 17), out);
    if (HasPortsDE(chip)) {
        AppendPort('D', PortMask(pins, 25), out);
        // Only bits 0 to 2 can be set. The upper bits of TRISE control the parallel slave port,
        // and leaving them 0 keeps port D as ordinary input and output.
        AppendPort('E', InputMask(pins, std::array<int, 3>{6, 7, 8}), out);
        out.C("");
    }
}

// The two texts are filled in step, heading by heading. The heading is a comment in the C text and
// a plain line in the algorithm.
void AppendPicPinDeclarations(std::string_view chip, const PicPins& pins, bool withAliases,
                              const LanguageTable& texts, PicTexts& out) {
    out.C("//" + texts[HeadingOutputs]);
    out.Algo(texts[HeadingOutputs]);
    AppendPicOutputLines(chip, pins, out);
    out.C("");
    out.Algo("");
    out.C("//" + texts[HeadingInputs]);
    out.Algo(texts[HeadingInputs]);
    AppendPicInputLines(chip, pins, withAliases, out);
    out.C("");
    out.Algo("");
}

} // namespace quorvel
