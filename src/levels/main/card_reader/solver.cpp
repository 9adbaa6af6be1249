#include "playtest/solver.h"

#include "levels/main/card_reader/card_reader.h"

namespace kk {
namespace {

// Offers the cards to the slot one by one, waiting each time for the reader's answer.
void Solve(Hand& hand) {
  const auto level = See<Level20>();
  if (level->currentCollider) return hand.Wait(0.2f);
  const Vec2 slot = See("/Stage/Slot")->Position2D();
  for (const auto& card : level->mColliderCards) {
    if (!card->Enabled()) return hand.Wait(0.2f);
  }
  // A card that has been spat out lies below the reader; one still elsewhere is tried first, and
  // of cards piled up, the one on top.
  const Vec2 spat = level->object()->Position2D() + Vec2(Level20::kEjected);
  Ref<const Collider2D> card;
  for (const auto& other : level->mColliderCards) {
    if (!Hand::FreePixel(other)) continue;
    if (!card || Distance(other->object()->Position2D(), spat) > 0.5f) card = other;
    if (Distance(card->object()->Position2D(), spat) > 0.5f) break;
  }
  if (!card) return hand.Wait(0.2f);
  hand.DragOnto(card, slot);
  hand.WaitUntil([&] { return !level->currentCollider || !card->Enabled(); }, 1);
  hand.Wait(0.3f);
}

}  // namespace

KK_SOLVER("Level20", Solve);

}  // namespace kk
