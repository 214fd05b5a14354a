#pragma once
// A receptivity or test, built term by term in its two forms at once: the
// display form in Grafcet notation ("." AND, "+" OR, "_" before a negated
// name) and the C form, in which every term is bracketed:
// t1 AND t2 OR t3 gives t1.t2+t3 and (((t1)&&(t2))||((t3))).
#include <cstddef>
#include <string>

namespace quorvel {

// The width of each form's column in a cell.
inline constexpr std::size_t kConditionColumnWidth = 60;

enum class ConditionRow {
    Inputs,
    Outputs,
    Functions,
    Variables,
    AnalogueValue,
    LogicValue,
    Timers,
    Counters,
    FastCounters,
    Steps,
};

struct ConditionTerm {
    ConditionRow Row = ConditionRow::Inputs;
    std::string Name, Operator, Value;
};

struct ConditionPair {
    std::string Display;
    std::string Code = "(("; // still open: the closing "))" comes at the end

    // Appends the term; a comparison row with an empty name, operator or
    // value appends nothing.
    void AppendTerm(const ConditionTerm& term);
    void AppendAnd();
    void AppendOr();
    // The finished C form.
    std::string ClosedCode() const { return Code + "))"; }
    // Both finished forms fit their columns.
    bool FitsColumns() const;
};

// True when the term names a step (or a step timer) whose number lies
// above the highest step number.
bool NamesStepAboveLimit(const ConditionTerm& term);

} // namespace quorvel
