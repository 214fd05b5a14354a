/*
 * Checks the condition builder without any dialog: terms and connectors go in one after the other,
 * and the display form and the C form come out together. Build replays a list of steps on a fresh
 * pair, so a table row describes a whole condition. The remaining tests cover the two limits,
 * sixty columns for both forms and step number 96, at their exact boundaries.
 */
#include "editor/condition_pair.h"

#include <gtest/gtest.h>

#include <variant>
#include <vector>

namespace quorvel {
namespace {

// Empty tags: in a Step the type alone says which connector to append.
struct And {};
struct Or {};
using Step = std::variant<ConditionTerm, And, Or>;

// Steps are applied strictly in list order, because an "or" closes the group made of what came
// before it.
ConditionPair Build(const std::vector<Step>& steps) {
    ConditionPair pair;
    for (const Step& step : steps) {
        if (auto* term = std::get_if<ConditionTerm>(&step))
            pair.AppendTerm(*term);
        else if (std::holds_alternative<And>(step))
            pair.AppendAnd();
        else
            pair.AppendOr();
    }
    return pair;
}

// Operator and value default to empty, which suits rows whose name is the complete term, such as
// inputs, steps and outputs.
ConditionTerm T(ConditionRow row, std::string name, std::string op = "", std::string value = "") {
    return {row, std::move(name), std::move(op), std::move(value)};
}

struct Case {
    const char* what;
    std::vector<Step> steps;
    const char* display;
    const char* code;
};

TEST(ConditionPairTest, BuildsBothFormsTermByTerm) {
    using R = ConditionRow;
    // "And" binds tighter than "or" through the brackets: t1.t2+t3 becomes "((" "(t1)" "&&" "(t2)"
    // ")||(" "(t3)" "))". A comparison lacking its value adds nothing to either form, and blanks
    // inside a name are kept.
    const Case cases[] = {
        {"input and negated step",
         {T(R::Inputs, "E1"), And{}, T(R::Steps, "_X3")},
         "E1._X3",
         "(((E1)&&(X3==0)))"},
        {"timer or logic value",
         {T(R::Timers, "TX2", ">=", "50"), Or{}, T(R::LogicValue, "")},
         "TX2>=50+=1",
         "(((TX2>=50))||(1))"},
        {"t1 and t2 or t3",
         {T(R::Inputs, "t1"), And{}, T(R::Inputs, "t2"), Or{}, T(R::Inputs, "t3")},
         "t1.t2+t3",
         "(((t1)&&(t2))||((t3)))"},
        {"step from the list keeps its blank", {T(R::Steps, "X5 ")}, "X5 ", "(((X5 )))"},
        {"negated step of two digits", {T(R::Steps, "_X12")}, "_X12", "(((X12==0)))"},
        {"incomplete counter appends nothing", {T(R::Counters, "C1", "==", "")}, "", "(())"},
        {"function comparison", {T(R::Functions, "F1", "!=", "0")}, "F1!=0", "(((F1!=0)))"},
        {"variables", {T(R::Variables, "i", "<", "total")}, "i<total", "(((i<total)))"},
        {"output test", {T(R::Outputs, "LED==1")}, "LED==1", "(((LED==1)))"},
        {"placeholder input is a term",
         {T(R::Inputs, "Cliquez ici")},
         "Cliquez ici",
         "(((Cliquez ici)))"},
    };
    for (const Case& c : cases) {
        ConditionPair pair = Build(c.steps);
        EXPECT_EQ(pair.Display, c.display) << c.what;
        EXPECT_EQ(pair.ClosedCode(), c.code) << c.what;
    }
}

TEST(ConditionPairTest, BothFormsMustFitTheirSixtyColumns) {
    ConditionPair pair;
    // 9 + 2 + 45 = 56 characters on display; the C form adds three brackets on either side, 62 in
    // all.
    pair.AppendTerm(T(ConditionRow::Variables, "abcdefghi", "==", std::string(45, '1')));
    EXPECT_EQ(pair.Display.size(), 56u);
    EXPECT_EQ(pair.ClosedCode().size(), 62u); // brackets make the C form the longer
    EXPECT_FALSE(pair.FitsColumns());

    // Two characters fewer give 54 + 6 = 60, which still fits: the limit is inclusive.
    ConditionPair exact;
    exact.AppendTerm(T(ConditionRow::Variables, "abcdefghi", "==", std::string(43, '1')));
    EXPECT_EQ(exact.ClosedCode().size(), 60u);
    EXPECT_TRUE(exact.FitsColumns());
}

// The number is read after "X", "_X" or "TX", and trailing blanks do not disturb it. A name
// without a number passes, and so does X120 in the inputs row, where it is not taken as a step.
TEST(ConditionPairTest, StepsAboveTheDebugTablesAreNamed) {
    using R = ConditionRow;
    EXPECT_FALSE(NamesStepAboveLimit(T(R::Steps, "X96")));
    EXPECT_TRUE(NamesStepAboveLimit(T(R::Steps, "X97")));
    EXPECT_TRUE(NamesStepAboveLimit(T(R::Steps, "_X99")));
    EXPECT_TRUE(NamesStepAboveLimit(T(R::Timers, "TX120", ">", "5")));
    EXPECT_FALSE(NamesStepAboveLimit(T(R::Timers, "TX5  ", ">", "5")));
    EXPECT_FALSE(NamesStepAboveLimit(T(R::Steps, "Cliquez ici")));
    EXPECT_FALSE(NamesStepAboveLimit(T(R::Inputs, "X120")));
}

} // namespace
} // namespace quorvel
