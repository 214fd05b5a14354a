/*
 * Turns the board's port values, variables and active program positions into lists of LEDs, text
 * rows and frames, and paints such lists on a canvas. The builders draw nothing themselves, and
 * the painters follow list order, so a later entry covers an earlier one in the same place. The
 * frame builders also compare with the positions of the tick before, which the caller keeps and
 * passes in by reference, to erase frames that no longer apply.
 */
#include "toolchain/live_display.h"

#include "codegen/avr_frame.h"
#include "codegen/c_text.h"

namespace quorvel {
namespace {

// LEDs are 10 pixels wide at a pitch of 12, so LED 2 spans x 29 to 39.
TRect LedBox(int i, int y) {
    return {12 * i + 5, y, 12 * i + 15, y + 10};
}

// LEDs first..7 of a row, LED i showing bit 7 - i.
void AddPortLeds(std::vector<DisplayLed>& leds, std::uint8_t value, int y, int first = 0) {
    // The bit and the place both depend on i, so starting later leaves the left places empty and
    // does not shift the rest. With first = 2 the row starts at x 29 with bit 5.
    for (int i = first; i < 8; ++i)
        leds.push_back({LedBox(i, y), (value >> (7 - i) & 1) != 0});
}

TRect Box10(int x, int y) {
    return {x, y, x + 10, y + 10};
}

// An empty string counts as blank too, because the search then finds nothing; a tab does not.
bool Blank(const std::string& text) {
    return text.find_first_not_of(' ') == std::string::npos;
}

} // namespace

IoDisplay IoDisplayOf(LinkFamily family, std::string_view chip, const BoardPorts& ports,
                      std::span<const std::string> names,
                      const std::array<std::uint16_t, MonitoredSlotCount + 1>& values) {
    IoDisplay display;
    const bool avr = family == LinkFamily::Avr;
    const bool noAC = avr && !AvrChipHasPortsAC(chip);
    // NC replaces only the label text; the LED rows of ports A and C are still built below.
    display.PortLabels = {
        "PORTA=" + (noAC ? std::string("NC") : Hex2(ports.A)), "PORTB=" + Hex2(ports.B),
        "PORTC=" + (noAC ? std::string("NC") : Hex2(ports.C)), "PORTD=" + Hex2(ports.D)};
    display.LitColour = avr ? AvrLedColour : PicLedColour;
    // The PIC's port A has six bits and its port E three.
    AddPortLeds(display.Leds, ports.A, 30, avr ? 0 : 2);
    AddPortLeds(display.Leds, ports.B, 62);
    AddPortLeds(display.Leds, ports.C, 94);
    AddPortLeds(display.Leds, ports.D, 126);
    if (!avr) {
        display.ShowPortE = true;
        display.PortELabel = "PORTE=" + Hex2(ports.E);
        AddPortLeds(display.Leds, ports.E, 158, 5);
    }
    // A slot without a name takes no row, yet the others keep their own value index. The names
    // "a", "", "b" give a at y 200 from values[1] and b at y 215 from values[3].
    int y = 200;
    for (std::size_t i = 0; i < names.size() && i < MonitoredSlotCount; ++i) {
        if (names[i].empty()) continue;
        display.Variables.push_back({y, names[i] + "=" + std::to_string(values[i + 1])});
        y += 15;
    }
    return display;
}

std::vector<DisplayLed> BoardPictureLeds(const BoardPorts& ports,
                                         const std::array<std::string, 9>& rowMnemonics,
                                         const std::string& ra4Mnemonic) {
    auto bit = [](std::uint8_t value, int k) { return (value >> k & 1) != 0; };
    const TRect ra[6] = {Box10(165, 68),  Box10(165, 96),  Box10(165, 124),
                         Box10(165, 152), Box10(165, 180), Box10(20, 65)};
    const TRect re[3] = {Box10(20, 94), Box10(20, 122), Box10(20, 150)};
    const TRect rb0 = Box10(20, 178);
    std::vector<DisplayLed> leds;
    for (int k = 0; k < 6; ++k)
        leds.push_back({ra[k], bit(ports.A, k)});
    for (int k = 0; k < 3; ++k)
        leds.push_back({re[k], bit(ports.E, k)});
    leds.push_back({rb0, bit(ports.B, 0)});
    // Bits 0 to 3 fill the column at x 50 and bits 4 to 7 the one at x 90, both downwards from y
    // 260; bit 5 lands at (90, 275).
    for (int k = 0; k < 8; ++k)
        leds.push_back(
            {k < 4 ? Box10(50, 260 + 15 * k) : Box10(90, 260 + 15 * (k - 4)), bit(ports.C, k)});
    const int rbBits[4] = {1, 2, 4, 5};
    for (int j = 0; j < 4; ++j)
        leds.push_back({Box10(130, 260 + 15 * j), bit(ports.B, rbBits[j])});
    // Rows 1 to 9 of the pin table: RA0 to RA3, RA5, RE0 to RE2, RB0.
    const TRect rowBoxes[9] = {ra[0], ra[1], ra[2], ra[3], ra[5], re[0], re[1], re[2], rb0};
    // These unlit entries must come after the signal entries: they have the same boxes, and only
    // the later ellipse stays visible.
    for (int row = 0; row < 9; ++row)
        if (Blank(rowMnemonics[row])) leds.push_back({rowBoxes[row], false});
    if (Blank(ra4Mnemonic)) leds.push_back({ra[4], false});
    return leds;
}

void PaintLeds(TCanvas& canvas, const std::vector<DisplayLed>& leds, TColor lit) {
    // Taken before the loop, which overwrites the brush with the lit colour, and put back at the
    // end for the next caller.
    const TColor own = canvas.Brush.Color;
    canvas.Pen.Color = clBlack;
    canvas.Pen.Style = PenStyle::Solid;
    for (const DisplayLed& led : leds) {
        canvas.Brush.Color = led.Lit ? lit : own;
        canvas.Ellipse(led.Box.Left, led.Box.Top, led.Box.Right, led.Box.Bottom);
    }
    canvas.Brush.Color = own;
}

void PaintWindowSurface(TCanvas& canvas, int width, int height, TColor colour) {
    canvas.SetSize(width, height);
    canvas.Brush.Color = colour;
    canvas.FillRect(0, 0, width, height);
}

// Column 2, row 1 with cells of 20 by 20 gives the rectangle 41, 21, 59, 39.
TRect CellFrameRect(int col, int row, int cellWidth, int cellHeight) {
    return {col * cellWidth + 1, row * cellHeight + 1, (col + 1) * cellWidth - 1,
            (row + 1) * cellHeight - 1};
}

std::vector<PageFrame> GrafcetStepFrames(const std::array<std::uint16_t, StepWordCount>& active,
                                         std::array<std::uint16_t, StepWordCount>& previous,
                                         StepTables steps, int cellSize, std::uint8_t& highlightCol,
                                         std::uint8_t& highlightRow) {
    std::vector<PageFrame> frames;
    for (int v = 0; v < StepWordCount; ++v) {
        for (int b = 0; b < FrameWordBits; ++b) {
            // Steps are numbered from 1, so bit 0 of word 0 is step 1 and entry 0 of the tables is
            // not used here.
            const int n = FrameWordBits * v + b + 1;
            const bool now = (active[v] >> b & 1) != 0;
            const bool before = (previous[v] >> b & 1) != 0;
            // A step without a recorded position is never framed, not even
            // when a garbled frame reports it.
            if (steps.Column[n] == 0 && steps.Row[n] == 0) continue;
            // A step that stays active gets its red frame again on each tick, and one that has
            // just ended gets a single erasing frame.
            if (!now && !before) continue;
            highlightCol = steps.Column[n];
            highlightRow = steps.Row[n];
            frames.push_back({CellFrameRect(highlightCol, highlightRow, cellSize, cellSize),
                              now ? MonitorFrameColour : MonitorEraseColour});
        }
        // Updated only after all bits of the word are compared, otherwise a step that has just
        // ended would not be noticed and its red frame would remain.
        previous[v] = active[v];
    }
    return frames;
}

std::vector<PageFrame> FlowBlockFrames(std::uint16_t executingBlockPos, int cellWidth,
                                       int cellHeight, std::uint8_t& highlightCol,
                                       std::uint8_t& highlightRow, std::uint8_t& lastCol,
                                       std::uint8_t& lastRow) {
    // The low byte is the column and the high byte the row: 0x0305 means column 5, row 3.
    highlightCol = static_cast<std::uint8_t>(executingBlockPos & 0xFF);
    highlightRow = static_cast<std::uint8_t>(executingBlockPos >> 8);
    // Erasing comes first because the block may not have moved; in the opposite order its new red
    // frame would be wiped out.
    std::vector<PageFrame> frames = {
        {CellFrameRect(lastCol, lastRow, cellWidth, cellHeight), MonitorEraseColour}};
    if (executingBlockPos != 0)
        frames.push_back(
            {CellFrameRect(highlightCol, highlightRow, cellWidth, cellHeight), MonitorFrameColour});
    lastCol = highlightCol;
    lastRow = highlightRow;
    return frames;
}

void PaintFrames(TCanvas& canvas, const std::vector<PageFrame>& frames) {
    canvas.Pen.Style = PenStyle::Solid;
    for (const PageFrame& frame : frames) {
        canvas.Pen.Color = canvas.Brush.Color = frame.Colour;
        canvas.FrameRect(frame.Rect.Left, frame.Rect.Top, frame.Rect.Right, frame.Rect.Bottom);
    }
}

} // namespace quorvel
