/*
 * Translates between the texts of an edited cell and the choices in the robot board's dialogs, in
 * both directions. PreselectedSensorTest and PreselectedMotors read existing texts by fixed
 * character positions; SensorConditionPair and MotorActionTexts write new ones. The motor reader
 * depends on the layout the motor writer produces, so the two must be changed together. The
 * grafcet flag selects the notation throughout, and no state is kept between calls.
 */
#include "editor/robot_dialog_rules.h"

#include <utility>

namespace quorvel {
namespace {

// Character n (1-based) of a text, or the empty text past its end.
std::string CharAt(const std::string& text, std::size_t n) {
    // Past the end the result is empty and matches no digit or sign, so callers can probe short
    // texts without checking lengths. The test for n >= 1 keeps n - 1 from wrapping round.
    return n >= 1 && n <= text.size() ? text.substr(n - 1, 1) : std::string();
}

bool IsEmptyOrBlank(const std::string& c) {
    return c.empty() || c == " ";
}

int PairOfMotorDigit(const std::string& c) {
    if (c == "1" || c == "2") return 1;
    if (c == "3" || c == "4") return 2;
    if (c == "5" || c == "6") return 3;
    // 0 stands for no pair and never equals the 1 to 3 that PreselectedMotors tries.
    return 0;
}

// A motor's state from the last characters of its two outputs' texts.
MotorState StateOfFlags(const std::string& first, const std::string& second) {
    if (first == "1" && second == "0") return MotorState::Direction1;
    if (first == "0" && second == "1") return MotorState::Direction2;
    if (first == "0" && second == "0") return MotorState::Stop;
    // Reached when both flags are 1 or when one is missing or something else.
    return MotorState::NotSet;
}

} // namespace

std::optional<SensorTest> PreselectedSensorTest(const std::string& piece, bool grafcet) {
    std::string c1 = CharAt(piece, 1), c2 = CharAt(piece, 2), c3 = CharAt(piece, 3),
                c4 = CharAt(piece, 4);
    // Rewrites the Grafcet form into the flowchart form, so that one pair of tests below serves
    // both. A leading underscore means not actuated and shifts the number by one place: "_abcd10"
    // becomes 1, 0, =, 0 and gives slot 10 not actuated, while "abcd3)" becomes 3, =, 1 and gives
    // slot 3 actuated.
    if (grafcet) {
        const bool actuated = c1 != "_";
        const std::size_t at = actuated ? 5 : 6;
        const std::string state = actuated ? "1" : "0";
        c1 = CharAt(piece, at);
        c2 = CharAt(piece, at + 1);
        if (c2 != "0") {
            c2 = "=";
            c3 = state;
        } else {
            c3 = "=";
            c4 = state;
        }
    }
    if (c1 == "1" && c2 == "0" && c3 == "=" && (c4 == "1" || c4 == "0"))
        return SensorTest{10, c4 == "1"};
    if (c1.size() == 1 && c1[0] >= '1' && c1[0] <= '9' && c2 == "=" && (c3 == "1" || c3 == "0"))
        return SensorTest{c1[0] - '0', c3 == "1"};
    return std::nullopt;
}

SensorCondition SensorConditionPair(const std::string& mnemonic, bool actuated, bool grafcet) {
    // A Grafcet shows and stores the same text. In a flowchart the display has a single = and the
    // code a bracketed ==, so abcd3 not actuated gives "abcd3=0" and "(abcd3==0)".
    if (grafcet) {
        std::string text = (actuated ? "(" : "(_") + mnemonic + ")";
        return {text, text};
    }
    const std::string state = actuated ? "1" : "0";
    return {mnemonic + "=" + state, "(" + mnemonic + "==" + state + ")"};
}

MotorChoice PreselectedMotors(const std::array<std::string, 4>& actions, bool grafcet) {
    MotorChoice choice;
    // Character 5 of an action text is the motor digit, as in MOTE32 or MOTE31=0.
    const std::string x = CharAt(actions[0], 5);
    std::string y;
    if (grafcet) {
        // Character 6 is the direction. MOTE32 alone gives First Direction2, Second Stop and pair
        // 2; MOTE41 alone gives Second Direction1 and First Stop, since an even digit means the
        // second motor.
        const std::string f = CharAt(actions[0], 6), g = CharAt(actions[1], 6);
        const bool odd = x == "1" || x == "3" || x == "5";
        const bool even = x == "2" || x == "4" || x == "6";
        if (f == "1" && odd) choice.First = MotorState::Direction1;
        if (f == "2" && odd) choice.First = MotorState::Direction2;
        if (f == "1" && even) choice.Second = MotorState::Direction1;
        if (f == "2" && even) choice.Second = MotorState::Direction2;
        if (g == "1") choice.Second = MotorState::Direction1;
        if (g == "2") choice.Second = MotorState::Direction2;
        // A Grafcet names only running motors, so a missing text is read as Stop. These lines must
        // follow the direction tests, whose results they may replace.
        if (IsEmptyOrBlank(f)) choice.First = choice.Second = MotorState::Stop;
        if (IsEmptyOrBlank(g) && even) choice.First = MotorState::Stop;
        if (IsEmptyOrBlank(g) && odd) choice.Second = MotorState::Stop;
    } else {
        y = CharAt(actions[2], 5);
        // Character 8 is the value after the equals sign; each motor has two outputs and therefore
        // two texts.
        choice.First = StateOfFlags(CharAt(actions[0], 8), CharAt(actions[1], 8));
        choice.Second = StateOfFlags(CharAt(actions[2], 8), CharAt(actions[3], 8));
    }
    // The pairs are tried in order and one group holds them: the last wins.
    for (int pair = 1; pair <= 3; ++pair)
        if (PairOfMotorDigit(x) == pair || PairOfMotorDigit(y) == pair) choice.Pair = pair;
    return choice;
}

std::array<std::string, 4> MotorActionTexts(const MotorChoice& choice, bool grafcet) {
    std::array<std::string, 4> boxes{};
    if (choice.Pair < 1 || choice.Pair > 3) return boxes;
    // Pair 2 gives motors 3 and 4.
    const int first = 2 * choice.Pair - 1;
    const std::array<std::pair<int, MotorState>, 2> motors = {
        {{first, choice.First}, {first + 1, choice.Second}}};
    for (std::size_t m = 0; m < motors.size(); ++m) {
        const auto [motor, state] = motors[m];
        const std::string output = "MOTE" + std::to_string(motor);
        if (state == MotorState::NotSet) continue;
        if (grafcet) {
            // Stop is expressed by leaving the motor out, which PreselectedMotors reads back as
            // Stop.
            if (state == MotorState::Stop) continue;
            std::string name = output + (state == MotorState::Direction1 ? "1" : "2");
            // Takes the first free box, so a second motor running alone lands in box 0.
            if (boxes[0].empty())
                boxes[0] = name;
            else if (boxes[1].empty())
                boxes[1] = name;
        } else {
            // Each motor has two fixed boxes here. Pair 2 with Direction1 and Stop gives MOTE31=1,
            // MOTE32=0, MOTE41=0 and MOTE42=0; a motor that is NotSet leaves its two boxes empty.
            boxes[2 * m] = output + "1=" + (state == MotorState::Direction1 ? "1" : "0");
            boxes[2 * m + 1] = output + "2=" + (state == MotorState::Direction2 ? "1" : "0");
        }
    }
    return boxes;
}

} // namespace quorvel
