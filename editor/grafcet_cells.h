#pragma once
// Writing the Grafcet page: the cell text each palette tool builds, and the
// cell operations of the editor that reach beyond the clicked cell (action
// markers, the AND tools' walk upward, the eraser). Nothing here writes
// outside the 20 x 40 cells of the page.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/line_buffer.h"

namespace quorvel {

// The tools of the Grafcet palette, by what they draw.
enum class GrafcetTool {
    Selection,     // SpeedButton14
    Eraser,        // SpeedButton13
    InitialStep,   // SpeedButton1
    Step,          // SpeedButton2
    Transition,    // SpeedButton3
    Branch,        // SpeedButton5: vertical line with a branch to the right
    Jump,          // SpeedButton7
    Horizontal,    // SpeedButton8
    Down,          // SpeedButton9
    DownLeft,      // SpeedButton10
    Up,            // SpeedButton11
    UpLeft,        // SpeedButton12
    AndBranch,     // SpeedButton29
    AndDown,       // SpeedButton30
    AndDownLeft,   // SpeedButton31
    AndHorizontal, // SpeedButton32
    AndUp,         // SpeedButton33
    AndUpLeft,     // SpeedButton34
};

inline constexpr std::string_view kGrafcetActionMarker = "Action*";
inline constexpr std::string_view kAndVerticalMarker = "Et vertical*";

// The marker a tool writes as the whole cell text, for the tools that write
// nothing else ("Droite*", "Bas*", "Et Bas*", ... and the three AND tools
// that walk upward); empty for the others.
std::string_view LoneMarkerOf(GrafcetTool tool);

// The AND tools that fill the column above the clicked cell.
bool WalksUpward(GrafcetTool tool);

// ---- where the editor may write ----
bool InGrafcetPage(int c, int r);
// The text of cell (c, r); a position outside the page reads as empty.
std::string GrafcetCellText(const LineBuffer& document, int c, int r);

// ---- steps ----
// The values a step cell carries.
struct StepValues {
    int Number = 0;
    std::array<std::string, 4> Actions; // at most 10 characters each
    std::string Procedure;              // the activation procedure
};

// The cell text of a step: the marker padded to its template, then the
// number, the four actions and the procedure inserted at their columns.
// An action longer than its slot is cut to it, so that the fields after it
// stay at their columns.
std::string StepCellText(bool initial, const StepValues& values);

// Whether a click with the step tool of that kind edits the cell: its text
// begins with "Etape initiale" (initial) or "Etape*" (ordinary), letter
// case included.
bool EditsStepOfKind(std::string_view cell, bool initial);

// The number of a step cell as the editor reads it (3 characters at column
// 20, up to the first blank); nothing when that is not a number.
std::optional<int> StepNumberForEdit(std::string_view cell);
// What the action dialog is loaded with when a step is edited: each whole
// action slot and the procedure, without the blanks that pad them, so that
// confirming the dialog unchanged rewrites the cell as it was.
std::array<std::string, 4> StepActionsForEdit(std::string_view cell);
std::string StepProcedureForEdit(std::string_view cell);

// An action box of the dialog that names no action.
bool NamesNoAction(std::string_view action);

// The initial step needs the two cells above it free; a row above the top
// of the page counts as free.
bool InitialStepHasRoom(const LineBuffer& document, int c, int r);

// After a step at (c, r) was written: for k = 1 to 4, the cell c + k of the
// row becomes "Action*" when action k names something and is emptied when
// it does not, provided it is empty or a marker already; any other symbol
// there stays. Cells right of the page's last column are not touched.
void SetActionMarkers(LineBuffer& document, int c, int r,
                      const std::array<std::string, 4>& actions);

// ---- transitions and jumps ----
// The condition forms are held within their 60-character fields.
inline constexpr std::size_t kConditionWidth = 60;
std::string TransitionCellText(std::string_view display, std::string_view code);
std::string JumpCellText(std::string_view target);

// ---- AND tools and eraser ----
// Whether any cell of column c above row r holds something.
bool AnythingAbove(const LineBuffer& document, int c, int r);
// From row r - 1 upward, every empty or "Et vertical*" cell becomes
// "Et vertical*", up to the first cell holding anything else or the top.
void FillAndVerticalAbove(LineBuffer& document, int c, int r);

// Empties the cell and the "Action*" markers in the four cells right of it.
void EraseGrafcetCell(LineBuffer& document, int c, int r);

} // namespace quorvel
