/*
 * Takes a card through the reader: a trigger contact centres it, TakeCard locks it and pulls it
 * in, and Read either prints the bill and ends the level or passes it to Reject, which spits it
 * out and makes the reader ready again. currentCollider is set from TakeCard until an eject ends.
 * mDragableCards follows the order of mColliderCards, so one index serves both.
 */
#include "levels/main/card_reader/card_reader.h"

#include <algorithm>

#include "engine/base/random.h"
#include "engine/haptics/haptics.h"
#include "engine/scene/describe.h"

namespace kk {
namespace {

// The whir lasts as long as the pull, kPullSeconds, and the print buzz as long as the bill's
// slide, kBillSeconds.
constexpr float kWhirIntensity = 0.1f, kWhirSharpness = 0.1f, kWhirSeconds = 1.5f;
constexpr float kPrintIntensity = 0.3f, kPrintSharpness = 0.1f, kPrintSeconds = 1;

}  // namespace

KK_CLASS(Level20, LevelBase, spriteMask, mColliderCards, mDragableCards, billTf, correctSound,
         wrongSound, printBillSound, mResults, correctCard, transitionTweener, audioSource,
         currentCard, currentCollider, animator);

void Level20::OnStart() {
  audioSource = Get<AudioSource>();
  animator = Get<Animator>();
  LevelBase::OnStart();
  // Drawn anew at each start, whatever value correctCard held before.
  correctCard = Random().Range(0, static_cast<int>(mColliderCards.size()));
  mDragableCards.clear();
  for (const auto& card : mColliderCards) {
    mDragableCards.push_back(card->object()->Get<DraggableObject>());
  }
  animator->Play("idle");
}

// A card is taken only if it comes to the slot over its middle.
void Level20::OnTriggerEnter(Ref<Collider2D> other) {
  if (isEndingGame || other == currentCollider) return;
  const float x = other->object()->Position().x;
  // Both bounds are strict: a card at x 0.3 is taken, one at exactly 0.5 is not.
  if (!(-kSlotHalfWidth < x && x < kSlotHalfWidth)) return;
  tween::MoveX(other->object(), 0, kCenterSeconds).OnComplete([this, other] { TakeCard(other); });
}

void Level20::TakeCard(Ref<Collider2D> card) {
  const auto found = std::ranges::find(mColliderCards, card);
  // A collider outside the list is not a card, and the reader does not start for it.
  if (found == mColliderCards.end()) return;
  const int index = static_cast<int>(found - mColliderCards.begin());
  currentCollider = card;
  currentCard = index;
  spriteMask->object()->SetActive(true);
  // With every card's collider off, no second card can set off the trigger while this one is read.
  for (const auto& collider : mColliderCards) collider->SetEnabled(false);
  mDragableCards[index]->isPreventDrag.AddModifier(this);

  audioSource->Play();
  haptics::PlayContinuous(kWhirIntensity, kWhirSharpness, kWhirSeconds);
  animator->Play("shake");
  // Read runs only when the pull is over, so the answer comes with the card inside.
  transitionTweener = tween::Move(card->object(), object()->Position() + kPulledIn, kPullSeconds)
                          .OnComplete([this, index] { Read(index); });
}

// Exactly one sign shows. The list must hold both, since at throws on a shorter one.
void Level20::ShowResult(bool right) {
  mResults.at(0)->SetActive(right);
  mResults.at(1)->SetActive(!right);
}

void Level20::Read(int index) {
  if (index != correctCard) return Reject(index);
  animator->Play("idle");
  haptics::Play(HapticType::HeavyImpact);
  audioSource->PlayOneShot(correctSound);
  audioSource->PlayOneShot(printBillSound);
  ShowResult(true);
  haptics::PlayContinuous(kPrintIntensity, kPrintSharpness, kPrintSeconds);
  // The level ends once the bill is out. The colliders stay off on this path, so no further card
  // is taken meanwhile.
  tween::MoveY(billTf, kBillY, kBillSeconds).OnComplete([this] { EndGame(); });
}

void Level20::Reject(int index) {
  haptics::Play(HapticType::HeavyImpact);
  audioSource->PlayOneShot(wrongSound);
  ShowResult(false);
  transitionTweener.Kill(true);
  animator->Play("idle");
  const Ref<Object> card = mColliderCards[index]->object();
  // The card lands 8 below the reader: with the reader at y 2, it stops at y -6. The colliders
  // come back only then, so the card does not trigger the slot on its way out, and clearing
  // currentCollider lets the same card be offered again.
  tween::Move(card, object()->Position() + kEjected, kEjectSeconds).OnComplete([this, index] {
    for (const auto& sign : mResults) sign->SetActive(false);
    spriteMask->object()->SetActive(false);
    for (const auto& collider : mColliderCards) collider->SetEnabled(true);
    currentCollider = nullptr;
    transitionTweener.Kill();
    mDragableCards[index]->isPreventDrag.RemoveModifier(this);
  });
}

}  // namespace kk
