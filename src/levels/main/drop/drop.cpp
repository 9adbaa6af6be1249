/*
 * Holds the lever back until both things have dropped, then wins once it is dragged below minY.
 */
#include "levels/main/drop/drop.h"

#include <algorithm>

#include "engine/scene/describe.h"

namespace kk {

KK_CLASS(Level18, LevelBase, animDrop, drag, faceOn, faceOff, minY, dropped, OnDrop);

void Level18::OnDrop(int index) {
  dropped.at(index) = true;
  if (std::ranges::all_of(dropped, [](bool done) { return done; })) drag->SetEnabled(true);
}

void Level18::OnUpdate() {
  LevelBase::OnUpdate();
  if (!drag->Enabled() || drag->object()->Position().y >= minY) return;

  drag->OnDragStop();
  // Disabling the drag also shuts the test above, so the next frame doesn't end the level again.
  drag->SetEnabled(false);
  animDrop->SetEnabled(true);
  faceOn->SetActive(true);
  faceOff->SetActive(false);
  EndGame();
}

}  // namespace kk
