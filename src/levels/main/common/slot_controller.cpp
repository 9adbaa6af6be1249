#include "levels/main/common/slot_controller.h"

#include <map>
#include <typeindex>

#include "engine/base/random.h"
#include "engine/render/camera.h"
#include "engine/scene/describe.h"

namespace kk {
namespace {

constexpr float kAboveBannerY = -3.8f;
// What the interface covers of the screen, in screen units (the screen is 1080 wide): the pause,
// skip and restart buttons along the top, and the banner along the bottom. A piece held there
// would slip under them, out of reach.
constexpr float kTopButtonsHeight = 160;
constexpr float kBannerHeight = 130;

// The screen, between its top buttons and its banner.
Rect HoldingArea() {
  const Rect view = Camera::Main()->ViewRect();
  const float unit = view.width / 1080;
  return Rect::FromCorners({view.x, view.y + kBannerHeight * unit},
                           {view.Max().x, view.Max().y - kTopButtonsHeight * unit});
}

}  // namespace

KK_CLASS(PieceFlag, Component, IsCorrect);
KK_CLASS(SlotController, Component, dropDistance, sizeInit, sizeIncrease, spriteRenderer, minLayer,
         MouseDown, MouseDrag, MouseUp);
KK_CLASS(LedgeController, SlotController, collider2D);

float RandomTilt() { return static_cast<float>(Random().Range(-10, 10)); }

Vec3 SlotController::GetMouseWorldPos() { return PointerWorldPosition(); }

int& SlotController::maxLayer() {
  static std::map<std::type_index, int> byClass;
  return byClass[typeid(*this)];
}

void SlotController::OnStart() { maxLayer() = style_.firstLayer; }

void SlotController::MouseDown() {
  if (Blocked()) return;

  haptics::Play(style_.haptic);
  OnPick();
  // The jump keeps to the drag's limits, or tap after tap would lift a piece out of sight.
  if (const Vec3 lift = Lift(); lift != Vec3{})
    Piece()->SetPosition(Limited(Piece()->Position() + lift));
  mOffset = Piece()->Position() - GetMouseWorldPos();
  spriteRenderer->sortingOrder = ++maxLayer();
  if (style_.liesTilted) TurnTo(0);
  tween::Scale(Piece(), sizeIncrease, kMoveSeconds).Ease(style_.ease);
}

void SlotController::MouseDrag() {
  if (!Blocked()) Follow(GetMouseWorldPos() + mOffset);
}

void SlotController::MouseUp() {
  if (Blocked()) return;

  haptics::Play(style_.haptic);
  OnDrop();
  tween::Scale(Piece(), sizeInit, kMoveSeconds).Ease(style_.ease);
  TryToPlace();
}

void SlotController::Follow(Vec3 wanted) { Piece()->SetPosition(Limited(wanted)); }

void SlotController::TryToPlace() {
  if (IsNear(Slot())) return Place(Slot()->Position());
  Flag()->IsCorrect = false;
  OnMiss();
}

void SlotController::Place(Vec3 position) {
  const Tween snap = tween::Move(Piece(), position, kMoveSeconds).Ease(style_.ease);
  Flag()->IsCorrect = true;
  spriteRenderer->sortingOrder = minLayer;
  if (style_.liesTilted) TurnTo(0);
  OnHit(snap);
}

void SlotController::OnMiss() {
  spriteRenderer->sortingOrder = maxLayer();
  if (style_.liesTilted) TurnTo(LooseAngle());
}

bool SlotController::IsNear(Ref<Object> slot) const {
  return Distance2D(Piece()->Position(), slot->Position()) < dropDistance;
}

Vec3 SlotController::Limited(Vec3 position) const {
  if (style_.limits == Limits::None) return position;
  Rect area = HoldingArea();
  // Never lower than the banner's top, for a camera that shows less of the world than most.
  if (style_.limits == Limits::AboveBanner && kAboveBannerY > area.y) {
    area = Rect::FromCorners({area.x, kAboveBannerY}, area.Max());
  }
  return Vec3(area.Clamp(Vec2(position)), position.z);
}

void SlotController::TurnTo(float degrees) {
  tween::RotateZ(Piece(), degrees, kMoveSeconds).Ease(style_.ease);
}

void LedgeController::OnStart() {
  SlotController::OnStart();
  initPos = object()->Position();
  limitPosY = initPos.y;
}

// Above the ledge the controller's own object follows, and below it the piece's: the scene puts
// both on one object.
void LedgeController::Follow(Vec3 wanted) {
  if (wanted.y > limitPosY) {
    object()->SetPosition(Vec3(HoldingArea().Clamp(Vec2(wanted)), wanted.z));
  } else {
    const Vec3 here = object()->Position();
    Piece()->SetPosition({here.x, limitPosY, here.z});
  }
}

void LedgeController::OnMiss() {
  collider2D->SetEnabled(false);
  const Vec3 released = Piece()->Position();
  tween::Move(Piece(), Vec3(released.x, initPos.y, 0), kDropSeconds)
      .Ease(Ease::Linear)
      .OnComplete([collider = collider2D] {
        if (collider) collider->SetEnabled(true);
      });
}

}  // namespace kk
