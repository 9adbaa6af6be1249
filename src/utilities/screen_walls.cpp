/*
 * Surrounds the camera's view with box colliders, one child object for each enabled side.
 * `SetUpWall` creates them and `FitWalls` places them, saving the aspect and orthographic size it
 * fitted to. Each update compares the camera with those saved values and refits on a difference; a
 * camera that merely moves causes no refit.
 */
#include "utilities/screen_walls.h"

#include "engine/scene/describe.h"
#include "toolkit/enums.h"

namespace kk {

using WallDirection = CreateWall2DAroundScreen::WallDirection;

KK_ENUM(WallDirection, TOP, BOTTOM, LEFT, RIGHT);
KK_CLASS(CreateWall2DAroundScreen, Component, _camera, wallThickness, wallLengthExtrude,
         wallSpaceExpand, wallDirectionEnableMask, isAutoSetUpWallOnStart,
         isAutoUpdateWallOnCameraSizeChanged, SetUpWall);

void CreateWall2DAroundScreen::OnStart() {
  if (isAutoSetUpWallOnStart) SetUpWall();
}

void CreateWall2DAroundScreen::OnUpdate() {
  // Before the setup there may be neither a camera nor walls to work with.
  if (!isSetUp_ || !isAutoUpdateWallOnCameraSizeChanged) return;
  if (_camera->Aspect() != _prevCameraAspectRatio ||
      _camera->orthographicSize != _prevCameraOrthographicSize) {
    FitWalls();
  }
}

void CreateWall2DAroundScreen::SetUpWall() {
  if (!_camera) _camera = Camera::Main();
  for (const WallDirection direction : Directions()) {
    const Ref<Object> wall = Object::Create("Wall-" + EnumName(direction));
    wall->SetParent(object());
    // The direction's enum value is the wall's slot, and `FitWalls` looks it up the same way.
    _wallColliders.at(static_cast<size_t>(direction)) = wall->Add<BoxCollider2D>();
  }
  FitWalls();
  isSetUp_ = true;
}

std::vector<WallDirection> CreateWall2DAroundScreen::Directions() const {
  return EnumMaskUtility::GetEnumValues<WallDirection>(wallDirectionEnableMask);
}

Rect CreateWall2DAroundScreen::WallArea(WallDirection direction) const {
  const Rect view = Camera::Main()->ViewRect();
  const bool isUpright = direction == WallDirection::LEFT || direction == WallDirection::RIGHT;
  const bool isFarSide = direction == WallDirection::TOP || direction == WallDirection::RIGHT;
  // The axis the wall's thickness lies along: 0 is x, for the left and right walls, and 1 is y.
  const int across = isUpright ? 0 : 1;

  Vec2 center = view.Center();
  // Half the thickness is added so that the inner face, not the middle, lies on the view's edge,
  // moved out by `wallSpaceExpand`. For a view 20 wide centred on 0, a thickness of 1 and no
  // expansion, the right wall is centred at x = 10.5.
  const float distance = view.Size()[across] / 2 + wallSpaceExpand + wallThickness / 2;
  center[across] += isFarSide ? distance : -distance;
  // The length grows at both ends, which lets neighbouring walls close the corners.
  Vec2 size = view.Size() + 2 * wallLengthExtrude;
  size[across] = wallThickness;
  return Rect::FromCenter(center, size);
}

void CreateWall2DAroundScreen::FitWalls() {
  for (const WallDirection direction : Directions()) {
    const Ref<BoxCollider2D> wall = _wallColliders.at(static_cast<size_t>(direction));
    const Rect area = WallArea(direction);
    wall->object()->SetPosition(Vec3(area.Center(), 0));
    wall->size = area.Size();
  }
  _prevCameraAspectRatio = _camera->Aspect();
  _prevCameraOrthographicSize = _camera->orthographicSize;
}

}  // namespace kk
