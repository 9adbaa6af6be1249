// Framing a scene for the screen at hand.
#pragma once

#include "engine/render/camera.h"
#include "engine/render/guides.h"
#include "toolkit/float_range.h"

namespace kk {

// Sizes its object's camera at creation: the narrower the screen, the more height is shown. The
// mapping goes on beyond the ends of its ranges.
class QxCameraFitter : public Component {
 public:
  FloatRange sizeRange{7.2f, 9};        // half-heights, in world units
  FloatRange ratioRange{0.45f, 0.75f};  // width / height

  void FitCamera();

 protected:
  void OnCreate() override { FitCamera(); }
};

// Frames its object's camera on a rectangle of the world, when it starts.
class CameraMatchWorldBound : public Component, public GuideDrawer {
 public:
  enum class ScaleMode {
    Fit,   // All of the rectangle is seen.
    Fill,  // Nothing but the rectangle is seen.
  };

  Ref<Object> quadTransform;  // Its position is the rectangle's centre, its local scale the size.
  ScaleMode scaleMode = ScaleMode::Fit;
  // These two are for an orthographic camera.
  float scaleMul = 1;
  Vec2 anchor;  // -1 to 1: the side of the rectangle that the view lines up with

  void AdjustCamera();

 protected:
  void OnStart() override { AdjustCamera(); }
  void OnDrawGuides() override;
};

// Keeps the object at a distance from one edge of an orthographic camera's view.
class StickToScreenEdge : public Component {
 public:
  enum class EdgePosition { Left, Right, Top, Bottom };

  Ref<Camera> mainCamera;  // the main camera unless set
  float padding = 0.1f;    // a fraction of the view
  EdgePosition stickToEdge = EdgePosition::Left;

 protected:
  void OnStart() override;
  void OnLateUpdate() override;
};

}  // namespace kk
