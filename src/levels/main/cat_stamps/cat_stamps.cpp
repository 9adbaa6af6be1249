#include "levels/main/cat_stamps/cat_stamps.h"

#include <algorithm>

#include "engine/haptics/haptics.h"
#include "engine/physics2d/collider.h"
#include "engine/scene/describe.h"
#include "engine/tween/tween.h"

namespace kk {
namespace {

constexpr float kInPlaceSqr = 1e-10f;  // the centre snap puts a stamp exactly on its place

}  // namespace

KK_CLASS(Level51, LevelBase, anotherAudioSource, objectTarget, dragObjects, listTarget,
         currentTarget, sfxcat, audioSource, currentPosX, duration, maskDone, cat_hand,
         startPosHand, SetCurrentTarget, CheckTarget);

void Level51::OnStart() {
  LevelBase::OnStart();
  audioSource = Get<AudioSource>();
  dragObjects.clear();
  for (int j = 0; j < std::ssize(objectTarget); ++j) {
    const Ref<DragObject2D> drag = objectTarget[j]->Get<DragObject2D>();
    dragObjects.push_back(drag);
    drag->onDragStop.Add(this, [this, j] { CheckTarget(j); });
  }
  if (cat_hand) cat_hand->SetPosition(startPosHand);
}

bool Level51::HasCurrent() const {
  return currentTarget >= 0 && currentTarget < std::ssize(objectTarget);
}

// The slide sounds and buzzes only while the stamp moves sideways.
void Level51::OnUpdate() {
  LevelBase::OnUpdate();
  if (!HasCurrent()) return;

  const Ref<Object> piece = objectTarget[currentTarget];
  if (dragObjects[currentTarget]->IsDragging() && audioSource && !audioSource->IsPlaying()) {
    audioSource->Play();
  }
  if (duration > 0) duration -= Time::Delta();
  const float x = piece->LocalPosition().x;
  if (x == currentPosX) {
    StopFeedback();
  } else if (duration <= 0) {
    haptics::PlayContinuous(kHapticIntensity, kHapticSharpness, kHapticSeconds);
    duration = kHapticSeconds;
  }
  currentPosX = x;
}

// The haptic is long, and must not outlive a level that is left in the middle of a drag.
void Level51::OnDestroy() {
  LevelBase::OnDestroy();
  if (duration > 0) haptics::StopContinuous();
}

void Level51::StopFeedback() {
  if (audioSource) audioSource->Stop();
  duration = 0;
  haptics::StopContinuous();
}

void Level51::SetCurrentTarget(int index) {
  if (index == -1 && HasCurrent()) StopFeedback();
  if (std::ranges::find(listTarget, index) == listTarget.end()) currentTarget = index;
}

// A stamp is counted once, however often it is checked: counted twice, it would end the level
// with another still loose.
void Level51::CheckTarget(int index) {
  const Ref<Object> piece = objectTarget.at(index);
  if (SqrLength(piece->LocalPosition()) >= kInPlaceSqr) return;
  if (std::ranges::find(listTarget, index) != listTarget.end()) return;

  if (anotherAudioSource) anotherAudioSource->PlayOneShot(sfxcat);
  const Ref<Object> place = piece->Parent();
  if (cat_hand) Frank(Vec3(place->Position().x, place->Parent()->Position().y, 0));
  for (const Ref<Object> object : {piece, place}) {
    if (const auto collider = object->Get<Collider2D>()) collider->SetEnabled(false);
  }
  listTarget.push_back(index);
  if (std::ssize(listTarget) == std::ssize(objectTarget)) EndGame();
}

// A paw still on its way finishes its stamp at once, so that none is lost.
void Level51::Frank(Vec3 at) {
  while (tween::IsTweening(cat_hand)) tween::Complete(cat_hand);
  tween::Move(cat_hand, at, kPawSeconds).OnComplete([this, at] {
    Instantiate(maskDone, at, Quat(1, 0, 0, 0));
    tween::Move(cat_hand, startPosHand, kPawSeconds);
  });
}

}  // namespace kk
