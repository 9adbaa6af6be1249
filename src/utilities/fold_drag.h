// Peeling a MeshFold with a finger. It needs no collider: a press on the flap or near the fold
// takes hold. Once no fold can be made, the sheet comes off and falls out of view.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/haptics/haptics.h"
#include "engine/render/guides.h"
#include "engine/tween/tween.h"
#include "utilities/mesh_fold.h"
#include "utilities/modifiers.h"

namespace kk {

class MeshFoldDraggable;

// What all peeling drags share; derive from FoldDragOf. Lengths and angles are the sheet's own.
class FoldDrag : public Component, public GuideDrawer {
 public:
  Ref<MeshFold> meshFold;
  // The sector, seen from the pin point, in which the drag point may move.
  float mainDragableAngle = 0, rangeDragableAngle = 360;
  float blockRadiusFromPinPoint = 0.1f;      // The drag point stays outside it.
  float extrudeTouchDragableRadius = 0.25f;  // how far beside the flap a press still takes hold
  // While any of these is on, a press shakes it and takes no hold.
  std::vector<Ref<MeshFoldDraggable>> requiredMeshesDetached;

  // The part of the finger's motion that the sheet follows, by the screen widths it has travelled.
  Curve dampingMulByMouseDistanceTraveledInScaledViewportSpace = Curve::Constant(1);
  float vibrateIntervalByMouseDistanceTraveledInScaledViewportSpace = 0.1f;
  HapticType vibrateType = HapticType::LightImpact;

  Ref<AudioSource> audioSourceDragging;  // optional, and looping
  // Its volume by how far the drag point moves in a frame, approached by `lerpVolume` each frame.
  Curve volumeMapToDeltaLocalDragPointChangedDistance = Curve::Linear(0, 0, 1, 1);
  float lerpVolume = 0.1f;

  Vec2 velocityFallRange{7, 8};        // of the speed at which it flies off, in the world
  Vec2 constForce{0, -50};             // its acceleration then
  float positionYDisableObject = -20;  // Below this it is switched off.

  float shakeMagnitude = 0.1f, shakeDuration = 0.1f;
  int shakeVibrato = 10;

  // Ends a drag in progress when it is set. It does not refuse a new one.
  BoolModifierWithRegisteredSource IsPreventDrag{[this] {
    if (IsPreventDrag.Value() && isDragging_ && !isDetached_) OnEndDrag();
  }};

  bool IsDragging() const { return isDragging_; }  // stays true once it is detached
  bool IsDetached() const { return isDetached_; }

  void Shake();
  void FallOutside();

 protected:
  enum class Happening { StartDrag, EndDrag, Detached };

  // Where the finger would have the drag point; on the sector's edge when a little outside it.
  struct Pull {
    Vec3 point;
    bool allowed;  // false when it leads away from the sector
  };

  virtual void Announce(Happening happening) = 0;

  virtual bool AcceptsPress() const { return true; }
  // Which point of the flat sheet is held, given the one that is pressed.
  virtual Vec2 GrabPoint(Vec2 pressed) const;
  Vec2 PulledInside(Vec2 point) const;  // or the pin point, if that would be on the unlifted part

  virtual void OnDragging() { MoveFold(FollowPointer()); }  // in each frame of a drag
  Pull FollowPointer();                                     // once a frame: it ticks the haptics
  void MoveFold(const Pull& pull);                          // with its sound; it may detach
  void OnEndDrag();
  void StopSound() const;

  void OnUpdate() override;
  void OnDrawGuides() override;

 private:
  Vec3 SheetPoint(Vec2 screenPoint) const;
  Pull KeptInSector(Vec3 point) const;
  void Press();
  void TryDrag(Vec2 point);
  bool ShakeSheetsInTheWay() const;  // returns whether there were any
  void Detach();
  Routine Fall(Vec2 velocity);

  bool isDragging_ = false, isDetached_ = false;
  float _mouseDistanceTraveledInScaledViewportSpace = 0;
  float _prevVibrateTime = 0;  // that distance, at the last haptic
  Vec2 _prevMouseScreenPosition, _dampedMouseScreenPosition, _offsetMouseScreenPosition;
  Tween _shakeTween;
};

// Adds the events, which pass the drag as its own class. No end of the drag follows a detaching.
template <class Self>
class FoldDragOf : public FoldDrag {
 public:
  Event<Ref<Self>> onStartDrag, onEndDrag, onDetached;

 private:
  void Announce(Happening happening) final {
    const Ref<Self> self = static_cast<Self*>(this);
    switch (happening) {
      case Happening::StartDrag: return onStartDrag(self);
      case Happening::EndDrag: return onEndDrag(self);
      case Happening::Detached: return onDetached(self);
    }
  }
};

class MeshFoldDraggable : public FoldDragOf<MeshFoldDraggable> {};

}  // namespace kk
