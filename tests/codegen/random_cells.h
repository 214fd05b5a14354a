/*
 * Draws the raw material of random test projects from one seeded generator: names, conditions and
 * whole cell texts. The cell functions pick a kind of cell by a die roll, then fill its fields
 * from the shared lists through the editors' own text builders, or return random bytes or an empty
 * cell. Each draw advances the same Dice, so adding, removing or reordering one changes the
 * projects that follow from a given seed.
 */
#pragma once
// Random material for the tests that feed the program random projects: a
// seeded die, names and conditions well and badly formed, and the cell texts
// the editors write (with random fields), or random bytes.
#include <array>
#include <random>
#include <string>
#include <vector>

#include "editor/flowchart_cells.h"
#include "editor/grafcet_cells.h"

namespace quorvel::randomcells {

class Dice {
  public:
    explicit Dice(unsigned seed) : random_(seed) {}
    // Both ends are included, and low must not exceed high.
    int Between(int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random_);
    }
    bool Chance(int percent) { return Between(1, 100) <= percent; }
    // The list must not be empty, or Between would be asked for a range from 0 to -1. The result
    // refers into the list, so one picked from a temporary vector must be copied within the same
    // expression.
    template <class T> const T& Pick(const std::vector<T>& items) {
        return items[static_cast<std::size_t>(Between(0, static_cast<int>(items.size()) - 1))];
    }

  private:
    std::mt19937 random_;
};

inline const std::vector<std::string> kNames = {
    "LED", "BP",  "M1",  "CAPTEUR",        "X1",        "TX3>30", "C1",        "",
    " ",   "a b", "CAN", "LONGUENOMDEPIN", "\xe9t\xe9", "1",      "-5",        "999999",
    "(",   "))",  "&&",  "BP.FC",          "_BP",       "x=x+1",  "TEMPO(100)"};

inline const std::vector<std::string> kConditions = {
    "((BP))", "((_BP))", "((BP)&&(FC))", "((BP)||(FC))", "((TX1>30))",         "((CR1>5))", "(())",
    "",       "((",      "((a)&&))",     "((CAN0>512))", std::string(70, '('), "((X2))"};

// The entries of kConditions with balanced parentheses and whole operands, for diagrams meant to
// read as valid ones; keep malformed texts out of it.
inline const std::vector<std::string> kGoodConditions = {
    "((BP))", "((_BP))", "((BP)&&(FC))", "((BP)||(FC))", "((TX1>30))", "((CR1>5))", "((X2))"};

inline std::string Any(Dice& dice) {
    std::string text(static_cast<std::size_t>(dice.Between(0, 260)), ' ');
    // Starts at 1, so the text holds no zero byte that would end it early where it is read as a C
    // string. The length may be 0.
    for (char& c : text)
        c = static_cast<char>(dice.Between(1, 255));
    return text;
}

inline std::array<std::string, 4> Four(Dice& dice) {
    // A braced list is evaluated from left to right, so the four draws keep their order with any
    // compiler; the arguments of an ordinary function call have no such guarantee.
    return {dice.Pick(kNames), dice.Pick(kNames), dice.Pick(kNames), dice.Pick(kNames)};
}

inline std::string GrafcetCell(Dice& dice) {
    static const std::vector<GrafcetTool> tools = {
        GrafcetTool::Branch,        GrafcetTool::Horizontal, GrafcetTool::Down,
        GrafcetTool::DownLeft,      GrafcetTool::Up,         GrafcetTool::UpLeft,
        GrafcetTool::AndBranch,     GrafcetTool::AndDown,    GrafcetTool::AndDownLeft,
        GrafcetTool::AndHorizontal, GrafcetTool::AndUp,      GrafcetTool::AndUpLeft};
    switch (dice.Between(0, 7)) {
    case 0:
        // Step numbers run from -3 to 140, so negative and very large ones reach the generators
        // too.
        return StepCellText(dice.Chance(20),
                            {dice.Between(-3, 140), Four(dice), dice.Pick(kNames)});
    case 1:
    case 2:
        return TransitionCellText(dice.Pick(kNames), dice.Pick(kConditions));
    case 3:
        return JumpCellText(dice.Chance(70) ? "X" + std::to_string(dice.Between(0, 100))
                                            : dice.Pick(kNames));
    case 4:
        return std::string(LoneMarkerOf(dice.Pick(tools)));
    case 5:
        return dice.Chance(50) ? std::string(kGrafcetActionMarker)
                               : std::string(kAndVerticalMarker);
    case 6:
        return Any(dice);
    default:
        return "";
    }
}

inline std::string FlowchartCell(Dice& dice) {
    static const std::vector<FlowTool> fixed = {
        FlowTool::Begin,      FlowTool::End,      FlowTool::JoinIf, FlowTool::FinWhile,
        FlowTool::Horizontal, FlowTool::Vertical, FlowTool::FinIf2, FlowTool::Bas};
    // Ten equal outcomes: two give a fixed symbol, seven give one kind of cell each, and 9 falls
    // to the default, an empty cell.
    switch (dice.Between(0, 9)) {
    case 0:
    case 1:
        return FixedToolText(dice.Pick(fixed));
    case 2:
        return IfText(dice.Pick(kNames), dice.Pick(kConditions));
    case 3:
        return LoopTestText(dice.Pick(kNames), dice.Pick(kConditions));
    case 4:
        return ActionText(Four(dice));
    case 5:
        return CalculationText(Four(dice));
    case 6:
        return ProcedureText(dice.Pick(kNames));
    case 7:
        return std::string(kJunctionMarker);
    case 8:
        return Any(dice);
    default:
        return "";
    }
}

} // namespace quorvel::randomcells
