/*
 * Plays the pencil level one action at a time: a call does the first thing that applies and
 * returns, so the next one looks at the level afresh. A sharpened pencil waiting outside goes to
 * its slot first, then blunt ones are fed in, and last, misplaced ones are swapped.
 */
#include "playtest/solver.h"

#include <cmath>

#include "levels/tarrow/pencils/pencils.h"

namespace kk::Tarrow::Game::Level46 {
namespace {

// Shortest at the top: slot s takes the pencil of length s + 1.
int WantedLength(int slot) { return slot + 1; }

// Brings the held pencil's point to the hole, circling it a little if the first aim misses.
void PushIntoHole(Hand& hand, Ref<const Level46Pencil> pencil) {
  hand.Carry(pencil->trTarget, pencil->posTargetHolo);
  // Rings of radius 0.04 to 0.28, given up as soon as the sharpener takes the pencil and
  // isPencialSelected turns false.
  for (float radius = 0.04f; radius < 0.3f && pencil->isPencialSelected; radius += 0.04f) {
    // The hand may hold the pencil away from its tip; with this offset added, the tip and not the
    // hand runs round the hole.
    const Vec2 grip = hand.Position() - Vec2(pencil->trTarget->Position());
    std::vector<Vec2> ring;
    for (int step = 0; step <= 12; ++step) {
      const float angle = static_cast<float>(step) * 6.2832f / 12;
      ring.push_back(pencil->posTargetHolo + grip +
                     radius * Vec2(std::cos(angle), std::sin(angle)));
    }
    hand.Trace(ring, Hand::kEasySpeed / 3);
  }
  hand.Release();
}

void Solve(Hand& hand) {
  const auto level = See<Level46>();
  if (!level->isHoloFree) return hand.Wait(0.3f);
  for (const auto& [slot, config] : level->dictPencilConfigs) {
    const auto pencil = config->gobPencil;
    if (pencil->pencilStatus == PencilStatus::HoloCompleted) {
      // Out of the sharpener: straight into the slot that wants it.
      int goal = slot;
      for (const auto& [other, wanted] : level->dictPencilConfigs) {
        if (WantedLength(other) == config->pencilLength) goal = other;
      }
      hand.DragOnto(pencil, Vec2(level->dictPencilConfigs.at(goal)->postStatic) + Vec2(0.3f, 0));
      return hand.Wait(0.3f);
    }
    if (pencil->pencilStatus == PencilStatus::GoingHolo ||
        pencil->pencilStatus == PencilStatus::HoloOuting) {
      return hand.Wait(0.3f);
    }
  }
  for (const auto& [slot, config] : level->dictPencilConfigs) {
    const auto pencil = config->gobPencil;
    if (pencil->pencilStatus != PencilStatus::Static) continue;
    if (!hand.Grab(pencil)) return hand.Wait(0.3f);
    PushIntoHole(hand, pencil);
    return hand.Wait(0.3f);
  }
  // Dropping the wanted pencil on a slot makes UpEvent swap the two: with lengths 2, 1, 3, 4, slot
  // 0 wants 1, finds it in slot 1, and one drag gives 1, 2, 3, 4.
  for (const auto& [slot, config] : level->dictPencilConfigs) {
    if (config->pencilLength == WantedLength(slot)) continue;
    for (const auto& [other, there] : level->dictPencilConfigs) {
      if (there->pencilLength != WantedLength(slot)) continue;
      hand.DragOnto(there->gobPencil, Vec2(config->postStatic) + Vec2(0.3f, 0));
      return hand.Wait(0.3f);
    }
  }
  hand.Wait(0.5f);
}

}  // namespace

KK_SOLVER("Level46", Solve);

}  // namespace kk::Tarrow::Game::Level46
