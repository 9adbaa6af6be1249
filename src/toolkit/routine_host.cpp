/*
 * Runs routines and late-frame callbacks on one host object that stays alive across scene loads.
 * Starting, stopping and registering all go through instance(), which makes the host when there is
 * none, and each late update then walks the callback list that this host holds.
 */
#include "toolkit/routine_host.h"

#include <algorithm>

#include "engine/scene/describe.h"

namespace kk {

KK_CLASS(QxCoroutineHost, Component);

Ref<QxCoroutineHost> QxCoroutineHost::instance() {
  static Ref<QxCoroutineHost> _instance;
  if (!_instance) {
    _instance = GetInstance();
    _instance->object()->KeepAcrossLoads();
  }
  return _instance;
}

Ref<QxCoroutineHost> QxCoroutineHost::GetInstance() {
  return Object::Create("QxCoroutineHost")->Add<QxCoroutineHost>();
}

RoutineHandle QxCoroutineHost::StartCor(Routine startCor, const RoutineHandle& stopCor) {
  StopCor(stopCor);
  if (startCor.await_ready()) Fail("there is no routine to start");
  return instance()->Start(std::move(startCor));
}

bool QxCoroutineHost::StopCor(const RoutineHandle& cor) {
  instance();  // Every operation brings the host into being.
  cor.Stop();
  return static_cast<bool>(cor);
}

void QxCoroutineHost::AddToLateUpdate(const Action& action, bool unique) {
  if (unique) RemoveFromLateUpdate(action);
  if (action) instance()->onLateUpdate.push_back(action);
}

void QxCoroutineHost::RemoveFromLateUpdate(const Action& action) {
  std::vector<Action>& actions = instance()->onLateUpdate;
  const auto last = std::find(actions.rbegin(), actions.rend(), action);
  // base() of a reverse iterator points one past its element, hence the step back. With [a, b, a],
  // removing a leaves [a, b].
  if (last != actions.rend()) actions.erase(std::prev(last.base()));
}

void QxCoroutineHost::OnLateUpdate() {
  // A callback may add or remove registrations, which would invalidate iteration over the live
  // list. The copy also keeps each function alive until it has run.
  const std::vector<Action> snapshot = onLateUpdate;
  for (const Action& action : snapshot) (*action)();
}

}  // namespace kk
