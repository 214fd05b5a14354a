#pragma once
// A pretend program for the simulated board that the test environment
// variable QUORVEL_TEST_BOARD puts behind the parallel port: at each frame
// it moves on by one placed step (Grafcet) or one traced block of the saved
// program (flowchart), and counts on its ports and variables.
#include <functional>
#include <vector>

#include "platform/fake/simulated_board.h"

namespace quorvel {

class TForm1;

std::function<std::vector<SimulatedBoard::Word>()> SimulatedBoardProgram(TForm1& main);

} // namespace quorvel
