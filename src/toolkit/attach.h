// Components that tie one object to another, or pin it in place.
#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace kk {

// Follows a target late in every frame. A speed is the share of the gap closed per second; 0 snaps.
class QxAttachTransform : public Component {
 public:
  bool disableOnTargetGone = false;  // deactivates the attacher
  // The bounds are half the screen in pixels, though the position is in world units.
  bool stayInScreen = false;
  Ref<Object> target;
  Ref<Object> attacher;  // what is moved; this object unless set
  float lerpSpeedPos = 0, lerpSpeedRot = 0, lerpSpeedScale = 0;
  Vec3 offsetPos;
  bool useLocal = false;
  bool position = false, rotation = false, scale = false;
  bool posXonly = false, posYonly = false;  // With both, x follows once y matches.

  void SyncPos(float speed);
  void SyncRot(float speed);
  void SyncScale(float speed);
  void _SyncPos() { SyncPos(0); }

 protected:
  void OnLateUpdate() override;

 private:
  Ref<Object> Attacher() const { return attacher ? attacher : object(); }
  Vec3 GoalPosition() const;
};

// Passes its own enabling, disabling and destruction on to a target.
class QxAttachExistance : public Component {
 public:
  Ref<Object> target;
  Ref<Component> targetMono;  // When set, it is switched instead of `target`.
  bool enable = true, disable = true, destroy = true;
  bool inverted = false;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Switch(bool on);
};

// Holds the position that the object had when this was enabled.
class KeepPosition : public Component {
 public:
  bool local = false;

  void ResetPosition();

 protected:
  void OnEnable() override;
  void OnUpdate() override { ResetPosition(); }

 private:
  Vec3 initialPosition, initialLocalPosition;
};

// Holds a rotation in the world.
class KeepRotation : public Component {
 public:
  Quat rotation{1, 0, 0, 0};

 protected:
  void OnEnable() override { OnUpdate(); }
  void OnUpdate() override { object()->SetRotation(rotation); }
};

// Parallax: puts other objects at this one's position times (1 + posMult).
class RelativePositionShift : public Component {
 public:
  struct RelativeTransform {
    Ref<Object> transform;
    Vec3 posMult;
  };

  std::vector<RelativeTransform> relativeTransforms;
  bool isLocal = true;

 protected:
  void OnUpdate() override;
};

}  // namespace kk
