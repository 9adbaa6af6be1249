/*
 * Fires events after a delay or by random choice, using routines started on the component.
 */
#include "toolkit/delayed_actions.h"

#include "engine/scene/describe.h"
#include "toolkit/random_picks.h"
#include "toolkit/wait_cache.h"

namespace kk {

KK_CLASS(QxDelayedAction, Component, delay, action, invokeOnEnable, InvokeAction);

void QxDelayedAction::OnEnable() {
  if (invokeOnEnable) InvokeAction();
}

void QxDelayedAction::InvokeAction() {
  if (delay > 0) {
    Start(CallAfter(WaitForSecondCache::Get(delay), [this] { action(); }));
  } else if (object()->IsActive()) {
    // No routine is involved here, so the active check has to be made by hand.
    action();
  }
}

KK_RECORD(QxDelayedActionGroup::DelayedAction, delay, actions);
KK_CLASS(QxDelayedActionGroup, Component, playOnEnable, delayedActions, Play);

void QxDelayedActionGroup::DelayedAction::Play() const {
  for (const Event<>& action : actions) action();
}

void QxDelayedActionGroup::OnEnable() {
  if (playOnEnable) Play();
}

// Delays run side by side from this call: entries of 1 and 3 seconds fire at 1 and 3, not at 1 and
// 4. Calling again adds another round to the pending one.
void QxDelayedActionGroup::Play() {
  for (size_t i = 0; i < delayedActions.size(); ++i) {
    // Captures the index, not a reference, because the list may change during the wait. The
    // actions are thus looked up when they fire, and at() throws if the entry has gone.
    Start(CallAfter(WaitForSecondCache::Get(delayedActions[i].delay),
                    [this, i] { delayedActions.at(i).Play(); }));
  }
}

KK_CLASS(QxRandomAction, Component, playOnEnable, actions, Play);

void QxRandomAction::OnEnable() {
  if (playOnEnable) Play();
}

void QxRandomAction::Play() { QxExtensionMethods::GetRandomElement(actions)(); }

}  // namespace kk
