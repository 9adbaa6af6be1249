// Drawings that show designers a component's settings, over the world. Players never see them.
#pragma once

#include "engine/base/color.h"
#include "engine/base/math.h"

namespace kk {

class Pen;

// For components. It is called for each drawn frame, while guides are switched on.
class GuideDrawer {
 public:
  virtual void OnDrawGuides() = 0;

 protected:
  ~GuideDrawer() = default;
};

namespace guides {

void SetEnabled(bool enabled);  // off in a new World

// Each OnDrawGuides begins with white and the identity.
Color CurrentColor();
void SetColor(Color color);
Mat4 CurrentMatrix();
void SetMatrix(const Mat4& matrix);

// These draw nothing outside OnDrawGuides.
void Line(Vec3 from, Vec3 to);
void WireBox(Vec3 center, Vec3 size);
void Box(Vec3 center, Vec3 size);
void Sphere(Vec3 center, float radius);

// Calls every running GuideDrawer, when switched on. The pen's space is the world.
void DrawAll(Pen& pen);

}  // namespace guides
}  // namespace kk
