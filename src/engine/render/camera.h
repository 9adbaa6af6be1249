#pragma once

#include <optional>

#include "engine/base/color.h"
#include "engine/scene/object.h"

namespace kk {

inline constexpr Color kDefaultBackground{1, 0.957f, 0.875f};  // cream

struct Ray {
  Vec3 origin;
  Vec3 direction{0, 0, 1};  // of length 1

  Vec3 At(float distance) const { return origin + direction * distance; }
};

// A picture that a camera is captured into, in pixels. See BuildFrame and gpu::Capture.
struct RenderTexture {
  int width = 0, height = 0;
};

// Looks along its object's +z; its scale does not matter. In screen and viewport points, z is the
// depth: world units in front of the camera. The viewport runs from (0, 0) to (1, 1).
class Camera : public Component {
 public:
  Camera();

  // The newest enabled camera that draws to the screen; missing when there is none.
  static Ref<Camera> Main();

  bool orthographic = true;
  float orthographicSize = 5;  // half the view's height, in world units
  float fieldOfView = 60;      // degrees from bottom to top
  float nearClip = 0.3f, farClip = 1000;
  Color background = kDefaultBackground;
  Vec3 light{-0.35f, 0.85f, -0.4f};  // points at the light that shades solids
  std::optional<RenderTexture> targetTexture;

  // Sets the size and the field of view so that this much of the world just fits the screen; in
  // perspective, at the distance of the world's origin. Zero changes nothing.
  void SetFit(Vec2 size);
  Vec2 Fit() const { return fit_; }

  float Aspect() const;  // width / height
  float DepthOf(Vec3 world) const;

  Vec3 ScreenToWorld(Vec3 screen) const;
  Vec3 ViewportToWorld(Vec3 viewport) const;
  // What is seen there on the world's plane z = 0.
  Vec2 ScreenToWorld(Vec2 screen) const;
  Vec2 ViewportToWorld(Vec2 viewport) const;
  Vec3 WorldToScreen(Vec3 world) const;
  Vec3 WorldToViewport(Vec3 world) const;
  Vec2 WorldToScreen(Vec2 world) const { return Vec2(WorldToScreen(Vec3(world, 0))); }

  Ray ScreenRay(Vec2 screen) const;  // It starts on the near plane.
  Rect ViewRect() const;             // what is seen of the plane z = 0
  Mat4 WorldToClip() const;

 private:
  Vec2 HalfView(float depth) const;
  Ray ViewportRay(Vec2 viewport) const;

  Vec2 fit_;
};

// Where the main camera sees the pointer on the plane z = 0. Throws when there is no camera.
Vec3 PointerWorldPosition();

}  // namespace kk
