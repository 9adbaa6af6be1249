// Listening to the interface's pointer events from code.
#pragma once

#include <functional>
#include <string>

#include "engine/ui/event_trigger.h"

namespace kk::QxExtensionMethods {

// Adds an entry to the object's trigger, which is made if need be.
void AttachEventTrigger(Ref<Object> target, std::function<void()> handler,
                        EventTriggerType type = EventTriggerType::PointerDown);
void AttachEventTrigger(Ref<Object> target, std::function<void(const std::string&)> handler,
                        std::string param, EventTriggerType type = EventTriggerType::PointerDown);

}  // namespace kk::QxExtensionMethods

namespace kk::QxUtils {

// Adds a new trigger with one entry, even to an object that has one.
Ref<EventTrigger> AddTriggerListener(Ref<Object> target, EventTriggerType type,
                                     std::function<void()> callback);

template <class Callback, class T>
Ref<EventTrigger> AddTriggerListener(Ref<Object> target, EventTriggerType type, Callback callback,
                                     T param) {
  return AddTriggerListener(target, type, [=] { callback(param); });
}

}  // namespace kk::QxUtils
