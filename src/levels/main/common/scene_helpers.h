// Small components that any scene may carry. None of them knows about levels.
#pragma once

#include "engine/render/camera.h"
#include "engine/render/overlay.h"

namespace kk {

// Keeps the width of a 9:16 view of size 5 on taller screens.
class FitScreenCamera : public Component {
  void OnStart() override;

  Ref<Camera> cam;
};

// Shows the frame rate in the top left corner, from now on.
class ShowFPS : public Component, public Overlay {
 public:
  int OverlayOrder() const override;
  void DrawOverlay(Pen& pen) const override;

 private:
  void OnStart() override;
};

// Scales a unit quad to fill the view, once the camera has been fitted.
class QuadSizeMatchCameraSize : public Component {
  void OnStart() override;
};

class AutoRotation : public Component {
 public:
  bool rotateX = false, rotateY = false, rotateZ = false;  // its own axes
  float speed = 1;                                         // degrees a second

 private:
  void OnUpdate() override;
};

}  // namespace kk
