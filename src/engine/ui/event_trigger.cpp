/*
 * Runs the callbacks of the entries whose type matches an event, in list order, and does nothing
 * when none match.
 */
#include "engine/ui/event_trigger.h"

#include "engine/scene/describe.h"

namespace kk {

KK_ENUM(EventTriggerType, PointerEnter, PointerExit, PointerDown, PointerUp, PointerClick,
        BeginDrag, Drag, EndDrag);
KK_RECORD(EventTrigger::Entry, type, callback);
KK_CLASS(EventTrigger, Component, triggers);

void EventTrigger::Raise(EventTriggerType type, const PointerEvent& event) const {
  // A copy, since a callback may add entries.
  for (const Entry& entry : std::vector(triggers)) {
    if (entry.type == type) entry.callback(event);
  }
}

}  // namespace kk
