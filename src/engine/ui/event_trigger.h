/*
 * Lets a list of entries answer pointer events. Each listener override passes its own kind with
 * the event to Raise, which looks through `triggers` for entries of that kind.
 */
#pragma once

#include <vector>

#include "engine/ui/pointer_events.h"

namespace kk {

// The names are repeated in the KK_ENUM list in event_trigger.cpp, so a new kind goes in both
// places and needs an override that raises it.
enum class EventTriggerType {
  PointerEnter,
  PointerExit,
  PointerDown,
  PointerUp,
  PointerClick,
  BeginDrag,
  Drag,
  EndDrag,
};

// Turns pointer events into event lists. It takes every kind, listed or not.
class EventTrigger : public Component,
                     public PressListener,
                     public ClickListener,
                     public DragListener,
                     public HoverListener {
 public:
  struct Entry {
    EventTriggerType type = EventTriggerType::PointerDown;
    Event<PointerEvent> callback;
  };

  // Several entries may share a type; all of them run, in this order.
  std::vector<Entry> triggers;

 private:
  using enum EventTriggerType;

  void OnPointerEnter(const PointerEvent& event) override { Raise(PointerEnter, event); }
  void OnPointerExit(const PointerEvent& event) override { Raise(PointerExit, event); }
  void OnPointerDown(const PointerEvent& event) override { Raise(PointerDown, event); }
  void OnPointerUp(const PointerEvent& event) override { Raise(PointerUp, event); }
  void OnPointerClick(const PointerEvent& event) override { Raise(PointerClick, event); }
  void OnBeginDrag(const PointerEvent& event) override { Raise(BeginDrag, event); }
  void OnDrag(const PointerEvent& event) override { Raise(Drag, event); }
  void OnEndDrag(const PointerEvent& event) override { Raise(EndDrag, event); }

  void Raise(EventTriggerType type, const PointerEvent& event) const;
};

}  // namespace kk
