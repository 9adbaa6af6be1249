#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/object.h"

namespace kk {

// Runs routines and late-frame callbacks for code that has no component. It survives scene loads.
class QxCoroutineHost : public Component {
 public:
  // Functions cannot be compared, so a callback is known by its address.
  using Action = std::shared_ptr<const std::function<void()>>;

  static Ref<QxCoroutineHost> instance();     // made on first use
  static Ref<QxCoroutineHost> GetInstance();  // a new host on every call

  // Stops `stopCor` first, so that a restart is one call.
  static RoutineHandle StartCor(Routine startCor, const RoutineHandle& stopCor = {});
  // Returns whether `cor` was ever given a routine.
  static bool StopCor(const RoutineHandle& cor);

  // `unique` drops one earlier registration. Changes made by a callback count from the next frame.
  static void AddToLateUpdate(const Action& action, bool unique = true);
  static void RemoveFromLateUpdate(const Action& action);  // its last registration

 protected:
  void OnLateUpdate() override;

 private:
  std::vector<Action> onLateUpdate;
};

}  // namespace kk
