#pragma once
// What each monitor tick shows of the board: the I/O window's port labels,
// LEDs and variable rows, the LEDs over the robot-board picture, and the
// red frames around the active Grafcet steps or the executing flowchart
// block. Built as plain values here and painted by the windows.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "codegen/debug_frame.h"
#include "platform/canvas.h"

namespace quorvel {

inline constexpr TColor MonitorFrameColour = clRed;
inline constexpr TColor MonitorEraseColour = 0xF0CAA6; // the page background
inline constexpr TColor AvrLedColour = clLime;
inline constexpr TColor PicLedColour = clRed;

struct DisplayLed {
    TRect Box;
    bool Lit = false;
    bool operator==(const DisplayLed&) const = default;
};

struct VariableRow {
    int Y = 0;
    std::string Text;
};

struct IoDisplay {
    std::array<std::string, 4> PortLabels; // Label1 to Label4: ports A to D
    bool ShowPortE = false;                // Label7
    std::string PortELabel;
    TColor LitColour = AvrLedColour;
    std::vector<DisplayLed> Leds;
    std::vector<VariableRow> Variables;
};

// names[i] and values[i + 1] are slot i + 1.
IoDisplay IoDisplayOf(LinkFamily family, std::string_view chip, const BoardPorts& ports,
                      std::span<const std::string> names,
                      const std::array<std::uint16_t, MonitoredSlotCount + 1>& values);

// The robot-board picture's LEDs in drawing order: every signal by its
// value, then again unlit each pin that carries no mnemonic. rowMnemonics
// are the pin rows 1 to 9 (RA0, RA1, RA2, RA3, RA5, RE0, RE1, RE2, RB0).
std::vector<DisplayLed> BoardPictureLeds(const BoardPorts& ports,
                                         const std::array<std::string, 9>& rowMnemonics,
                                         const std::string& ra4Mnemonic);

// Ellipses with a black outline, lit in the colour given; unlit ones take
// the canvas's own brush colour, which is kept.
void PaintLeds(TCanvas& canvas, const std::vector<DisplayLed>& leds, TColor lit);
// A window's own canvas, the size of the window, in its colour; the LEDs
// that lie on the window itself are painted on it.
void PaintWindowSurface(TCanvas& canvas, int width, int height, TColor colour);

struct PageFrame {
    TRect Rect;
    TColor Colour = MonitorFrameColour;
    bool operator==(const PageFrame&) const = default;
};

// The rectangle of a cell, one pixel inside its grid lines.
TRect CellFrameRect(int col, int row, int cellWidth, int cellHeight);

struct StepTables {
    const std::array<std::uint8_t, LinkStepCount + 1>& Column;
    const std::array<std::uint8_t, LinkStepCount + 1>& Row;
};

// The step frames of one tick: erased where a step has just become
// inactive, red where a step is active; previous takes the active words and
// the highlight cell the last frame's cell.
std::vector<PageFrame> GrafcetStepFrames(const std::array<std::uint16_t, StepWordCount>& active,
                                         std::array<std::uint16_t, StepWordCount>& previous,
                                         StepTables steps, int cellSize, std::uint8_t& highlightCol,
                                         std::uint8_t& highlightRow);

// The block frame of one tick: the last frame erased, then the red frame
// of the block (none for position 0); the last cell becomes this one.
std::vector<PageFrame> FlowBlockFrames(std::uint16_t executingBlockPos, int cellWidth,
                                       int cellHeight, std::uint8_t& highlightCol,
                                       std::uint8_t& highlightRow, std::uint8_t& lastCol,
                                       std::uint8_t& lastRow);

void PaintFrames(TCanvas& canvas, const std::vector<PageFrame>& frames);

} // namespace quorvel
