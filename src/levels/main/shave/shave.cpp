/*
 * Checks in every frame whether the last hair has left its distributor, then takes the razor from
 * the player, glides it back to where it started and ends the level.
 */
#include "levels/main/shave/shave.h"

#include <algorithm>

#include "engine/scene/describe.h"
#include "engine/tween/tween.h"

namespace kk {

KK_CLASS(Level52, LevelBase, hairDistributor, razor, razorOriPos);

void Level52::OnStart() {
  LevelBase::OnStart();
  razorOriPos = razor->object()->LocalPosition();
}

bool Level52::IsShaved() const {
  // An empty list of distributors counts as shaved.
  return std::ranges::all_of(hairDistributor, [](Ref<AreaDistributor> distributor) {
    return distributor->object()->ChildCount() == 0;
  });
}

void Level52::OnUpdate() {
  LevelBase::OnUpdate();
  if (!IsShaved() || isEndingGame) return;

  // A drag still under way would pull against the glide home.
  razor->OnDragStop();
  razor->SetEnabled(false);
  const Ref<Object> held = razor->object();
  tween::LocalMove(held, razorOriPos, kHomeSeconds).Ease(Ease::InOutSine).OnComplete([this, held] {
    held->SetLocalPosition(razorOriPos);
  });
  EndGame();
}

}  // namespace kk
