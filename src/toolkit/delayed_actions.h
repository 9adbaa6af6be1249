// Events that fire later, or by chance. Deactivating the object drops what is pending.
#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace kk {

class QxDelayedAction : public Component {
 public:
  float delay = 1;  // At 0 or less, the event fires inside the call.
  Event<> action;
  bool invokeOnEnable = true;

  void InvokeAction();  // Earlier calls stay pending.

 protected:
  void OnEnable() override;
};

class QxDelayedActionGroup : public Component {
 public:
  struct DelayedAction {
    float delay = 0;  // Even 0 lasts until the next frame.
    std::vector<Event<>> actions;

    void Play() const;
  };

  bool playOnEnable = true;
  std::vector<DelayedAction> delayedActions;

  void Play();

 protected:
  void OnEnable() override;
};

class QxRandomAction : public Component {
 public:
  bool playOnEnable = true;
  std::vector<Event<>> actions;

  void Play();  // Throws when there are none.

 protected:
  void OnEnable() override;
};

}  // namespace kk
