/*
 * Hooks callbacks to an object's pointer events by appending entries to an EventTrigger. The
 * public functions all end in AddEntry, and differ in whether a trigger already on the object is
 * reused.
 */
#include "toolkit/event_triggers.h"

#include "toolkit/components.h"

namespace kk {
namespace {

void AddEntry(Ref<EventTrigger> trigger, EventTriggerType type, std::function<void()> handler) {
  EventTrigger::Entry entry{type};
  // The wrapper drops the event data, so handlers need no parameter.
  entry.callback.Add([handler = std::move(handler)](const PointerEvent&) { handler(); });
  trigger->triggers.push_back(std::move(entry));
}

}  // namespace

namespace QxExtensionMethods {

void AttachEventTrigger(Ref<Object> target, std::function<void()> handler, EventTriggerType type) {
  AddEntry(GetOrAddComponent<EventTrigger>(target), type, std::move(handler));
}

void AttachEventTrigger(Ref<Object> target, std::function<void(const std::string&)> handler,
                        std::string param, EventTriggerType type) {
  // The string is bound here, so the handler gets this same value at every event.
  AttachEventTrigger(target, std::bind_front(std::move(handler), std::move(param)), type);
}

}  // namespace QxExtensionMethods

Ref<EventTrigger> QxUtils::AddTriggerListener(Ref<Object> target, EventTriggerType type,
                                              std::function<void()> callback) {
  const Ref<EventTrigger> trigger = target->Add<EventTrigger>();
  AddEntry(trigger, type, std::move(callback));
  return trigger;
}

}  // namespace kk
