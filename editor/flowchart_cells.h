#pragma once
// The flowchart cell texts the page editor writes, the symbol groups (the
// loop and the For loop) and the rules a click with a palette tool follows.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "editor/flow_page.h"

namespace quorvel {

enum class FlowTool {
    Selection,
    Begin,
    End,
    Conditional,
    Loop,
    For,
    Action,
    Calculation,
    Procedure,
    Text,
    JoinIf,     // "Fin if1"
    FinWhile,   // "Fin while"
    Horizontal, // "Orga horizontal"
    Vertical,   // "Orga vertical"
    FinIf2,     // "Fin if2"
    Bas,        // "Bas"
    Eraser,
    LinkStart,
    LinkEnd,
};

// ---- markers ----
inline constexpr std::string_view kBeginMarker = "D\xe9"
                                                 "but_orga";
inline constexpr std::string_view kEndMarker = "Fin_org";
inline constexpr std::string_view kIfMarker = "If_orga";
inline constexpr std::string_view kJunctionMarker = "While0";
inline constexpr std::string_view kLoopTestPrefix = "While ";
inline constexpr std::string_view kFlowActionMarker = "Action_orga";
inline constexpr std::string_view kCalculationMarker = "Calcul_orga";
inline constexpr std::string_view kProcedureMarker = "Sous_prog_orga";
inline constexpr std::string_view kTextMarker = "Texte";
inline constexpr std::string_view kJoinIfMarker = "Fin if1";
inline constexpr std::string_view kFinWhileMarker = "Fin while";
inline constexpr std::string_view kHorizontalMarker = "Orga horizontal";
inline constexpr std::string_view kVerticalMarker = "Orga vertical";
inline constexpr std::string_view kFinIf2Marker = "Fin if2";
inline constexpr std::string_view kBasMarker = "Bas";

// The text of a tool that writes a symbol without fields; empty for others.
std::string FixedToolText(FlowTool tool);

// ---- groups ----
// "For2", "For4", "For5" and every For3 record.
bool IsForMember(std::string_view cell);
// The For members and the loop junction "While0": no tool acts on them.
bool IsGroupMember(std::string_view cell);
bool IsLoopTest(std::string_view cell);
// The five cells of a For group headed at (c, r), the head first.
std::array<FlowCell, 5> ForGroupCells(int c, int r);
// The group lies inside the page: not on the last column, and its last
// cell on the last row at the lowest.
bool ForGroupFits(const FlowPage& page, int c, int r);

// ---- the steps of a click ----
// A junction without its test cell below it is removed; true when it was.
bool RemoveOrphanJunction(FlowPage& page, int c, int r);
// The tool would overwrite something, so the user is asked first. The loop
// tool asks for the cell below too when it would put its test there.
bool AsksBeforeWriting(const FlowPage& page, FlowTool tool, int c, int r);
// The loop tool puts its test cell below the clicked cell unless it was
// clicked on an existing test cell; false when that row is off the page.
bool LoopFits(const FlowPage& page, int c, int r);
// The rest of a For group whose head is gone is emptied: a "For2" below a
// cell that is no longer "For1", or the members of a head the tool has just
// overwritten (wasHead). True when something was emptied.
bool RepairForGroup(FlowPage& page, int c, int r, bool wasHead);
// Conditionals opened above (c, r) in its column and not yet joined.
int OpenConditionals(const FlowPage& page, int c, int r);
// "Bas" is refused to the right of a "Fin while" corner.
bool BasAllowed(const FlowPage& page, int c, int r);
// The eraser: the cell, with the junction of a loop test or the rest of a
// For group it heads.
void EraseAt(FlowPage& page, int c, int r);
// The undo step of a click: every tool but SELECTION and the link start
// (which, once taken, leaves the link end down).
bool TakesUndoStep(FlowTool tool);

// ---- writing the symbols ----
std::string IfText(const std::string& display, const std::string& code);
std::string LoopTestText(const std::string& display, const std::string& code);
// Writes the loop: a new junction on (c, r) and its test below, or the test
// rewritten in place when (c, r) is already a test cell under its junction.
void WriteLoop(FlowPage& page, int c, int r, const std::string& test);
void WriteForGroup(FlowPage& page, int c, int r, const std::string& record);
std::string ActionText(const std::array<std::string, 4>& actions);
std::string CalculationText(const std::array<std::string, 4>& statements);
std::string ProcedureText(const std::string& call);
// The text symbol of six lines, each inserted whole (the dialog sets no
// limit, and nothing typed is dropped), or the empty text when they hold
// nothing but blanks.
std::string TextSymbolText(const std::array<std::string, 6>& lines);

// ---- reading them back into the dialogs ----
// Fields come back as they were typed (without the blanks that pad them), so
// that a dialog confirmed unchanged rewrites the cell as it was.
// The four action slots.
std::array<std::string, 4> ActionSlots(std::string_view cell);
// Each statement without its blanks; empty when its slot starts blank.
std::array<std::string, 4> CalculationStatements(std::string_view cell);
std::array<std::string, 6> TextSymbolLines(std::string_view cell);

struct ProcedureCall {
    bool Delay = false;
    std::string Name;            // of a procedure call
    bool Millis = true;          // of a delay
    std::optional<int> Duration; // nothing when the duration is not a number
};
ProcedureCall ReadProcedureCall(std::string_view cell);

struct ForValues {
    std::optional<int> Start, End; // nothing when not a number
    std::string Variable;
};
ForValues ReadForValues(std::string_view record);

} // namespace quorvel
