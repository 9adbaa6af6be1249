#pragma once

#include <array>

#include "engine/physics2d/collider.h"
#include "engine/render/camera.h"

namespace kk {

// Invisible walls just outside the main camera's view, which keep 2D bodies on the screen.
class CreateWall2DAroundScreen : public Component {
 public:
  enum class WallDirection { TOP, BOTTOM, LEFT, RIGHT };

  Ref<Camera> _camera;  // the one that is watched for changes; by default the main one
  float wallThickness = 1;
  float wallLengthExtrude = 2;      // beyond the view, at each end
  float wallSpaceExpand = 0;        // between the view and a wall
  int wallDirectionEnableMask = 0;  // a bit for each direction; 15 closes all four sides
  bool isAutoSetUpWallOnStart = true;
  bool isAutoUpdateWallOnCameraSizeChanged = true;

  // Builds a new set of walls. An earlier set stays, but no longer follows the camera.
  void SetUpWall();

 private:
  void OnStart() override;
  void OnUpdate() override;

  std::vector<WallDirection> Directions() const;
  Rect WallArea(WallDirection direction) const;
  void FitWalls();

  std::array<Ref<BoxCollider2D>, 4> _wallColliders;  // by direction
  float _prevCameraOrthographicSize = 0, _prevCameraAspectRatio = 0;
  bool isSetUp_ = false;
};

}  // namespace kk
