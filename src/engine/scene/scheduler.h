#pragma once

#include <memory>
#include <vector>

#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace kk {

class Component;

// Steps the World's routines. Game code goes through Component::Start.
class Scheduler {
 public:
  enum class Lifetime { WhileActive, WhileAlive, Detached };

  RoutineHandle Start(Routine routine, Component* owner, Lifetime lifetime);
  void Resume(Phase phase);
  // Destroys the locals of the routines that have ended. Returns whether there were any.
  bool Sweep();
  void Clear();

  static bool IsLive(const detail::Run& run);

 private:
  static void Step(detail::Run& run);

  std::vector<std::shared_ptr<detail::Run>> runs_;
};

}  // namespace kk
