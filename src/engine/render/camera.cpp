/*
 * Converts between world, viewport and screen points, and chooses the main camera. Screen points
 * are divided by the screen's size to become viewport points, and these rest on HalfView, which
 * gives half the visible width and height at a depth; the projection matrix uses it too, so
 * picking and drawing agree. Positions and rotations are read from the object at each call, so the
 * conversions need a camera that is attached to one.
 */
#include "engine/render/camera.h"

#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/input/input.h"
#include "engine/scene/describe.h"
#include "engine/scene/screen.h"

namespace kk {
namespace {

// Oldest first. Cameras enter when they are made, so that every OnCreate of their scene finds them.
std::vector<Ref<Camera>>& AllCameras() {
  static std::vector<Ref<Camera>> cameras;
  return cameras;
}

}  // namespace

KK_RECORD(RenderTexture, width, height);
KK_CLASS(Camera, Component, orthographic, orthographicSize, fieldOfView, nearClip, farClip,
         background, light, targetTexture)
    .Property("fit", &Camera::Fit, &Camera::SetFit);

Camera::Camera() {
  // Drops the references that have become empty, so that the list does not grow with every scene.
  std::erase(AllCameras(), Ref<Camera>());
  AllCameras().push_back(this);
}

Ref<Camera> Camera::Main() {
  for (auto newest = AllCameras().rbegin(); newest != AllCameras().rend(); ++newest) {
    const Ref<Camera> camera = *newest;
    // A camera is listed from its constructor on, so it may not have an object yet.
    if (!camera || !camera->object()) continue;
    if (camera->Enabled() && camera->object()->IsActive() && !camera->targetTexture) return camera;
  }
  return {};
}

void Camera::SetFit(Vec2 size) {
  fit_ = size;
  if (size == Vec2()) return;
  // Takes the taller of the wanted height and the height that the wanted width needs. A size of
  // (20, 10) at aspect 1.6 needs 20 / 1.6 = 12.5, so the half height becomes 6.25; from 10 units
  // away that is a field of view of about 64 degrees.
  orthographicSize = std::max(size.y, size.x / Aspect()) / 2;
  if (object())
    fieldOfView = 2 * Degrees(std::atan2(orthographicSize, Length(object()->Position())));
}

float Camera::Aspect() const {
  if (!targetTexture) return Screen::Aspect();
  return static_cast<float>(targetTexture->width) / targetTexture->height;
}

float Camera::DepthOf(Vec3 world) const {
  return Dot(world - object()->Position(), object()->Forward());
}

Vec2 Camera::HalfView(float depth) const {
  // An orthographic view is equally large at every depth.
  const float height = orthographic ? orthographicSize : depth * std::tan(Radians(fieldOfView / 2));
  return {height * Aspect(), height};
}

Vec3 Camera::ViewportToWorld(Vec3 viewport) const {
  // Maps 0..1 to -1..1, so the viewport's centre lies on the camera's axis.
  const Vec2 across = (Vec2(viewport) * 2.f - 1.f) * HalfView(viewport.z);
  return object()->Position() + object()->Rotation() * Vec3(across, viewport.z);
}

Vec2 Camera::ViewportToWorld(Vec2 viewport) const {
  const Ray ray = ViewportRay(viewport);
  // A ray parallel to the plane never meets it; its own start is used then.
  return Vec2(ray.At(ray.direction.z == 0 ? 0 : -ray.origin.z / ray.direction.z));
}

Vec3 Camera::ScreenToWorld(Vec3 screen) const {
  return ViewportToWorld(screen / Vec3(Screen::Size(), 1));
}

Vec2 Camera::ScreenToWorld(Vec2 screen) const { return ViewportToWorld(screen / Screen::Size()); }

Vec3 Camera::WorldToViewport(Vec3 world) const {
  const Vec3 local = Inverse(object()->Rotation()) * (world - object()->Position());
  const Vec2 half = HalfView(local.z);
  // In perspective the view shrinks to a point at depth 0, where the division would fail; such
  // points get the viewport's (0, 0).
  return Vec3(half.y == 0 ? Vec2() : (Vec2(local) / half + 1.f) / 2.f, local.z);
}

Vec3 Camera::WorldToScreen(Vec3 world) const {
  return WorldToViewport(world) * Vec3(Screen::Size(), 1);
}

Ray Camera::ViewportRay(Vec2 viewport) const {
  const Vec3 origin = ViewportToWorld(Vec3(viewport, nearClip));
  // In perspective the rays fan out from the camera's position, although each starts on the near
  // plane.
  return {origin, orthographic ? object()->Forward() : Normalized(origin - object()->Position())};
}

Ray Camera::ScreenRay(Vec2 screen) const { return ViewportRay(screen / Screen::Size()); }

Rect Camera::ViewRect() const {
  // Starts as an empty rectangle at one corner and grows to hold the other three, so a rolled
  // camera gets the box around its view.
  Rect rect = Rect::FromCenter(ViewportToWorld(Vec2(0, 0)), {});
  for (const Vec2& corner : {Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
    rect = rect.Including(ViewportToWorld(corner));
  }
  return rect;
}

Mat4 Camera::WorldToClip() const {
  // A frustum is given by its extent on the near plane, hence this depth.
  const Vec2 half = HalfView(nearClip);
  const Mat4 projection =
      orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                   : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
  // The inverse of the object's placement: the world is first moved by the negated position, then
  // turned back. Scale is left out.
  return projection *
         glm::translate(glm::mat4_cast(Inverse(object()->Rotation())), -object()->Position());
}

Vec3 PointerWorldPosition() {
  return Vec3(Camera::Main()->ScreenToWorld(input::PointerPosition()), 0);
}

}  // namespace kk
