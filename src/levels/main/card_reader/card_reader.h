// One of the cards on the counter pays: the reader takes each card offered to its slot, and
// prints the bill for the right one or spits the others back out.
#pragma once

#include <vector>

#include "core/level_base.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics2d/collider.h"
#include "engine/physics2d/contact.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "utilities/draggable_object.h"

namespace kk {

class Level20 : public LevelBase, public ContactListener2D {
 public:
  static constexpr float kSlotHalfWidth = 0.5f;  // world x from 0 within which a card is taken
  static constexpr float kCenterSeconds = 0.5f, kPullSeconds = 1.5f, kEjectSeconds = 0.5f;
  static constexpr Vec3 kPulledIn{0, 1, 0}, kEjected{0, -8, 0};  // from the reader
  static constexpr float kBillY = 6.4f, kBillSeconds = 1;

  Ref<SpriteMask> spriteMask;
  std::vector<Ref<Collider2D>> mColliderCards;
  std::vector<Ref<DraggableObject>> mDragableCards;
  Ref<Object> billTf;
  AudioClip correctSound, wrongSound, printBillSound;
  std::vector<Ref<Object>> mResults;  // the right-card sign, then the wrong-card sign
  int correctCard = 0;
  Tween transitionTweener;
  Ref<AudioSource> audioSource;  // the reader's whir
  int currentCard = 0;
  Ref<Collider2D> currentCollider;  // none while the reader is empty
  Ref<Animator> animator;

 protected:
  void OnStart() override;
  void OnTriggerEnter(Ref<Collider2D> other) override;

 private:
  void TakeCard(Ref<Collider2D> card);
  void Read(int index);
  void Reject(int index);
  void ShowResult(bool right);
};

}  // namespace kk
