#pragma once

#include <string>
#include <vector>

namespace kk::bake {

// Runs a program from the PATH, with no shell between, and returns all that it printed. Throws
// when it cannot start or reports failure.
std::string Run(const std::vector<std::string>& arguments);

}  // namespace kk::bake
