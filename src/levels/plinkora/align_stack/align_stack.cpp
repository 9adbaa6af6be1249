/*
 * Lets pieces be dragged sideways and ends the level once all of them lie near x = 0 of their
 * parent's frame. Pointer events set each piece's satisfied flag; its own update reads the flag to
 * glide the piece in, and the level's update polls it to find the win. The level runs Setup on
 * each piece first, so one that starts near the line counts untouched.
 */
#include "levels/plinkora/align_stack/align_stack.h"

#include <algorithm>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/scene/describe.h"
#include "engine/scene/time.h"

namespace kk::Plinkora::Levels::AlignStack {

KK_CLASS(StackItemToAlign, Component, radiusSnapThreshold, snapSpeed, clampPositionX, audioSource,
         sfxStartDrag, hapticStartDrag, sfxDragging, sfxDraggingVolumeScale, hapticDragging,
         deltaMoveMakeDraggingFeedback);
KK_CLASS(LevelAlignStack, LevelBase, delayEndGame, onAligned);

void StackItemToAlign::Setup() {
  _isDragging = false;
  _isOnSatifyPosition = IsNearLine();
}

bool StackItemToAlign::IsNearLine() const {
  return std::abs(object()->LocalPosition().x) < radiusSnapThreshold;
}

void StackItemToAlign::OnPointerDown() {
  if (isPreventDrag.Value()) return;
  _isDragging = true;
  // A held piece does not count as on the line, even while it passes over it, so the win waits
  // until it is let go.
  _isOnSatifyPosition = false;
  _dragOffsetX = object()->Position().x - PointerWorldPosition().x;
  if (audioSource) audioSource->PlayOneShot(sfxStartDrag);
  haptics::Play(hapticStartDrag);
  _deltaMove = 0;
}

void StackItemToAlign::OnPointerDrag() {
  if (!_isDragging) return;
  const float before = object()->Position().x;
  Vec3 world = object()->Position();
  world.x = PointerWorldPosition().x + _dragOffsetX;
  object()->SetPosition(world);

  Vec3 local = object()->LocalPosition();
  local.x = std::clamp(local.x, -clampPositionX, clampPositionX);
  object()->SetLocalPosition(local);

  // Measured after the clamp, so pushing against the limit adds no travel.
  _deltaMove += std::abs(object()->Position().x - before);
  if (_deltaMove <= deltaMoveMakeDraggingFeedback) return;
  if (audioSource) audioSource->PlayOneShot(sfxDragging, sfxDraggingVolumeScale);
  haptics::Play(hapticDragging);
  _deltaMove = 0;
}

void StackItemToAlign::Release() {
  if (!_isDragging) return;
  _isDragging = false;
  _isOnSatifyPosition = IsNearLine();
}

void StackItemToAlign::OnUpdate() {
  if (!_isOnSatifyPosition || _isDragging) return;
  Vec3 local = object()->LocalPosition();
  // At speed 1 and 1/60 s the factor is 50/60, so a gap of 0.06 shrinks to 0.01. The clamp to 1
  // keeps a long frame from overshooting the line.
  local.x += (0 - local.x) * std::clamp(snapSpeed * 50 * Time::Delta(), 0.f, 1.f);
  local.z = 0;
  object()->SetLocalPosition(local);
}

void LevelAlignStack::OnStart() {
  LevelBase::OnStart();
  for (const Ref<StackItemToAlign> item : FindAll<StackItemToAlign>()) {
    item->Setup();
    _stackItems.push_back(item);
  }
  _isAllSatified = false;
}

void LevelAlignStack::OnUpdate() {
  LevelBase::OnUpdate();
  if (_isAllSatified) return;
  const auto onLine = [](Ref<StackItemToAlign> item) { return item->IsOnSatifyPosition(); };
  if (!std::ranges::all_of(_stackItems, onLine)) return;

  // Pieces may still be gliding here; their own updates finish the glide after the win.
  _isAllSatified = true;
  for (const Ref<StackItemToAlign> item : _stackItems) item->isPreventDrag.AddModifier(this);
  onAligned();
  EndGameAfter(this, delayEndGame);
}

}  // namespace kk::Plinkora::Levels::AlignStack
