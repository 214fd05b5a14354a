#pragma once
// The block clipboard of the pages: the rectangle of cells that the rubber
// band selects, emptying it, and pasting it from a whole copy of the
// document. Positions outside a page read as empty cells and are never
// written; a For group or a while loop is moved whole or not at all.
#include <cstdint>

#include "platform/line_buffer.h"

namespace quorvel {

// A page of cells: the Grafcet page, or flowchart page 0 (main) to 5.
struct CellPage {
    bool Grafcet = false;
    int Page = 0;   // flowchart page
    int Factor = 1; // flowchart pages: 1 for 20 x 40 cells, 2 for 10 x 80

    int Columns() const;
    int Rows() const;
    bool Contains(int c, int r) const { return c >= 0 && r >= 0 && c < Columns() && r < Rows(); }
    // The cell's text; empty outside the page.
    std::string Cell(const LineBuffer& document, int c, int r) const;
    // Writes the cell; a position outside the page changes nothing.
    void SetCell(LineBuffer& document, int c, int r, std::string text) const;
};

struct CellBlock {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    bool operator==(const CellBlock&) const = default;
};

// The block from the rubber band: its anchor point in pixels and its far
// corner in cells, with the corners put in order.
CellBlock BlockFromSelection(int anchorX, int anchorY, int cellWidth, int cellHeight, int endCol,
                             int endRow);

// Empties the block; on a flowchart page a loop junction goes only with its
// test cell and a For group only with its "For1", even past the block.
void EmptyBlock(LineBuffer& document, const CellPage& page, const CellBlock& block);

struct PasteSource {
    const LineBuffer& Snapshot;
    CellPage Page;
    CellBlock Block;
    bool FromCut = false; // steps keep their numbers; otherwise renumbered
};

// Whether the block, with the loop junctions and For groups it carries,
// lies inside the destination page when its top-left cell is (col, row).
bool PasteFits(const CellPage& destination, const PasteSource& source, int col, int row);
// The Grafcet steps a paste renumbers (none after a cut).
int StepsRenumbered(const CellPage& destination, const PasteSource& source);

// Pastes the block of the snapshot with its top-left cell at (col, row) of
// the destination page. Returns the next step number after the steps that
// were renumbered.
int PasteBlock(LineBuffer& document, const CellPage& destination, const PasteSource& source,
               int col, int row, int nextStepNumber);

// A copied Grafcet step that takes the given number.
std::string RenumberedStep(const std::string& step, int number);

} // namespace quorvel
