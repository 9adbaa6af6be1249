#include "playtest/solver.h"
#include "levels/plinkora/peel_film/peel_film.h"

namespace kk {
namespace {

using Plinkora::Levels::PeelFilmLevel;

// Takes the first sheet still on by its turned-back end and pulls it on, from the pinned end past
// the point where it lets go.
void Solve(Hand& hand) {
  const auto level = See<PeelFilmLevel>();
  if (level->meshFoldDragable.empty()) return hand.Wait(0.5f);
  const auto& sheet = *level->meshFoldDragable.front();
  const Vec2 pin = sheet.meshFold->pinPointTransform->Position2D();
  const Vec2 letGo = sheet.meshFold->detachPointTransform->Position2D();
  hand.Drag(sheet.meshFold->dragPointTransform->Position2D(), pin + (letGo - pin) * 2.6f);
  hand.Wait(0.3f);
}

}  // namespace

KK_SOLVER("Level10", Solve);
KK_SOLVER("Level74", Solve);

}  // namespace kk
