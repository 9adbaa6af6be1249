// Reactions to the pointer on the object's collider. A click is a release over what was pressed.
#pragma once

#include <vector>

#include "engine/content/assets.h"
#include "engine/pointer/pointer.h"

namespace kk {

class OnClickAction : public Component, public PointerListener {
 public:
  Event<> onClick;

 protected:
  void OnPointerClick() override { onClick(); }
};

class MouseDownAction : public Component, public PointerListener {
 public:
  Event<> action;

 protected:
  void OnPointerDown() override { action(); }
};

// While enabled, a click puts the object on its parent's origin.
class ZeroOnClick : public Component, public PointerListener {
 public:
  std::vector<AudioClip> acClick;

 protected:
  void OnPointerClick() override;
};

// A press puts the first child on the object's origin.
class ZeroChildOnClick : public Component, public PointerListener {
 protected:
  void OnPointerDown() override;
};

}  // namespace kk
