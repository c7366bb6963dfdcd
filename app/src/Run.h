#pragma once

#include <string>
#include <vector>

namespace app {

// Runs the game with a command line (without the program name); returns the exit status:
// 0 on success, 2 for a bad command line.
int Run(const std::vector<std::string>& arguments);

}  // namespace app
