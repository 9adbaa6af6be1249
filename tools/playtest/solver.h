// A solver plays a level as a person would: it looks at the scene and uses a Hand. It changes
// nothing itself. In the level's solver.cpp:
//
//   void Solve(Hand& hand) {
//     for (const auto food : SeeAll<FoodPickAndPlace>()) {
//       if (!food->item->IsCorrect) hand.DragOnto(food, food->placeholder);
//     }
//   }
//   KK_SOLVER("Level49", Solve);
//
// It is called again and again until the level is won, so one call need only make progress, from
// whatever state it finds. Once the level is ending, the hand's next call does not return.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/describe.h"
#include "playtest/hand.h"

namespace kk {

using playtest::Hand;
using playtest::Spot;

// The scene, for reading only.
template <class T>
std::vector<Ref<const T>> SeeAll(Among among = Among::Active) {
  const auto all = FindAll<T>(among);
  return {all.begin(), all.end()};
}
template <class T>
Ref<const T> See() {
  return FindFirst<T>();
}
inline Ref<const Object> See(std::string_view path) { return FindObject(path, Among::All); }

namespace playtest {

using Solver = void (*)(Hand&);

// Null says that only a skip ends the scene.
bool RegisterSolver(std::string scene, Solver solver);
// Throws for a scene that has neither a solver nor that excuse.
Solver SolverOf(const std::string& scene);

}  // namespace playtest
}  // namespace kk

#define KK_SOLVER(scene, solver)                                    \
  [[maybe_unused]] static const bool KK_JOIN(solves, __COUNTER__) = \
      ::kk::playtest::RegisterSolver(scene, solver)

#define KK_ONLY_A_SKIP_ENDS(scene) KK_SOLVER(scene, nullptr)
