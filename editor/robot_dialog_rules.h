#pragma once
// The rules of the robot board's sensor test and motor output dialogs: what
// an edited cell preselects, and the condition pair or action texts a choice
// gives. The dialogs only carry them to and from their buttons.
#include <array>
#include <optional>
#include <string>

namespace quorvel {

// One sensor test: slot 1 to 10, actuated or not.
struct SensorTest {
    int Slot = 0;
    bool Actuated = true;
};

// The test a cell piece names: for a Grafcet the 7 characters after the
// receptivity's opening bracket, for a flowchart the 6 characters after the
// sensor's kind prefix. Nothing when the piece names no test.
std::optional<SensorTest> PreselectedSensorTest(const std::string& piece, bool grafcet);

struct SensorCondition {
    std::string Display;
    std::string Code;
};
// The condition pair of a test of the sensor whose mnemonic is given.
SensorCondition SensorConditionPair(const std::string& mnemonic, bool actuated, bool grafcet);

enum class MotorState { NotSet, Direction1, Direction2, Stop };

// The pair (1 to 3, 0 for none) and the states of its first and second
// motors that four action texts name.
struct MotorChoice {
    int Pair = 0;
    MotorState First = MotorState::NotSet;
    MotorState Second = MotorState::NotSet;
};
MotorChoice PreselectedMotors(const std::array<std::string, 4>& actions, bool grafcet);

// The four action texts of a choice; pair 0 gives four empty texts.
std::array<std::string, 4> MotorActionTexts(const MotorChoice& choice, bool grafcet);

} // namespace quorvel
