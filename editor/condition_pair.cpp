/*
 * Builds a condition as two strings that grow side by side, one append at a time in reading order.
 * The C form stays open until ClosedCode, and that closed form is what FitsColumns measures.
 */
#include "editor/condition_pair.h"

#include "editor/step_limit.h"
#include "document/columns.h"

namespace quorvel {
namespace {

bool IsComparisonRow(ConditionRow row) {
    switch (row) {
    case ConditionRow::Functions:
    case ConditionRow::Variables:
    case ConditionRow::AnalogueValue:
    case ConditionRow::Timers:
    case ConditionRow::Counters:
    case ConditionRow::FastCounters:
        return true;
    default:
        return false;
    }
}

} // namespace

void ConditionPair::AppendTerm(const ConditionTerm& term) {
    const std::string& name = term.Name;
    if (term.Row == ConditionRow::LogicValue) {
        Display += "=1";
        Code += "1";
    } else if (term.Row == ConditionRow::Steps) {
        Display += name;
        // A name that does not start with X is taken as negated: the underscore is skipped and
        // three characters are kept, so "_X12" gives (X12==0).
        if (!name.empty() && name[0] == 'X')
            Code += "(" + name + ")";
        else
            Code += "(" + FieldAt(name, 2, 3) + "==0)";
    } else if (IsComparisonRow(term.Row)) {
        // Returns before either form is touched, so an incomplete comparison leaves the two in
        // step.
        if (name.empty() || term.Operator.empty() || term.Value.empty()) return;
        std::string comparison = name + term.Operator + term.Value;
        Display += comparison;
        Code += "(" + comparison + ")";
    } else {
        Display += name;
        Code += "(" + name + ")";
    }
}

void ConditionPair::AppendAnd() {
    Display += ".";
    Code += "&&";
}

void ConditionPair::AppendOr() {
    Display += "+";
    // Closes the current AND group and opens the next: a OR b ends as (((a))||((b))).
    Code += ")||(";
}

bool ConditionPair::FitsColumns() const {
    // The brackets count too: C1>3 takes 4 characters in Display but 10 in the closed code.
    return Display.size() <= kConditionColumnWidth && ClosedCode().size() <= kConditionColumnWidth;
}

bool NamesStepAboveLimit(const ConditionTerm& term) {
    if (term.Row == ConditionRow::Steps)
        return StepNumberAboveLimit(term.Name, "X") || StepNumberAboveLimit(term.Name, "_X");
    if (term.Row == ConditionRow::Timers) return StepNumberAboveLimit(term.Name, "TX");
    return false;
}

} // namespace quorvel
