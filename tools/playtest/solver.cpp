/*
 * Keeps the table of solvers, built on first use because registrations run during static
 * initialization, in no fixed order across files.
 */
#include "playtest/solver.h"

#include <map>

namespace kk::playtest {
namespace {

std::map<std::string, Solver>& Solvers() {
  static std::map<std::string, Solver> solvers;
  return solvers;
}

}  // namespace

bool RegisterSolver(std::string scene, Solver solver) {
  // A scene's first registration stays; a second returns false.
  return Solvers().emplace(std::move(scene), solver).second;
}

Solver SolverOf(const std::string& scene) {
  if (!Solvers().contains(scene)) Fail("{} has no solver", scene);
  return Solvers()[scene];
}

}  // namespace kk::playtest
