/*
 * Plays a two-click matching game: pick a keycap, then click the switch at the same index in the
 * other list. Clicks reach the level through handlers added at the start, each bound to its index.
 * The IsPicked flags carry the choice from the first click to the second. A match moves the keycap
 * onto its switch and may end the game, after which clicks are ignored.
 */
#include "levels/main/keycaps/keycaps.h"

#include <algorithm>

#include "core/audio_manager.h"
#include "engine/haptics/haptics.h"
#include "engine/physics2d/collider.h"
#include "engine/scene/describe.h"
#include "engine/tween/tween.h"

namespace kk {

KK_CLASS(ObjectSwitch, Component, onClick);
KK_CLASS(Level40, LevelBase, keycaps, switches, sizeInit, sizeIncrease, pickSound, placedSound,
         isBlock, OnClickKeycap, OnClickSwitch);

void Level40::OnStart() {
  LevelBase::OnStart();
  SetUpKeycap();
  SetUpSwitch();
}

void Level40::SetUpKeycap() {
  for (size_t i = 0; i < keycaps.size(); ++i) {
    keycaps[i]->onClick.Add(this, [this, i] { OnClickKeycap(static_cast<int>(i)); });
  }
}

void Level40::SetUpSwitch() {
  for (size_t i = 0; i < switches.size(); ++i) {
    switches[i]->onClick.Add(this, [this, i] { OnClickSwitch(static_cast<int>(i)); });
  }
}

void Level40::OnClickKeycap(int index) {
  if (isBlock) return;

  haptics::Play(HapticType::Selection);
  AudioManager::PlaySFX(pickSound, 1);
  const Ref<Keycap> picked = keycaps.at(index);
  picked->IsPicked = true;
  Shake(picked);
  tween::Scale(picked->object(), sizeIncrease, kSeconds);
  // Clearing all the others keeps at most one keycap picked, and also returns them to their plain
  // size and angle.
  for (const auto& other : keycaps) {
    if (other == picked) continue;
    tween::Scale(other->object(), sizeInit, kSeconds);
    tween::RotateZ(other->object(), 0, kSeconds);
    other->IsPicked = false;
  }
}

void Level40::OnClickSwitch(int index) {
  if (isBlock) return;

  haptics::Play(HapticType::Selection);
  // The switch's index is used on the keycaps too, and at() throws past the end, so there must be
  // a keycap for each switch.
  const Ref<Keycap> keycap = keycaps.at(index);
  // A wrong switch costs nothing: with keycap 0 picked, a click on switch 2 shakes keycap 0 and
  // leaves it picked. With none picked, only the haptic plays.
  if (!keycap->IsPicked) {
    const auto picked = std::ranges::find_if(keycaps, [](auto cap) { return cap->IsPicked; });
    if (picked != keycaps.end()) Shake(*picked);
    return;
  }

  keycap->IsCorrect = true;
  // Without this, a later click on a wrong switch could find the placed keycap and shake it.
  keycap->IsPicked = false;
  const Ref<Object> cap = keycap->object(), onto = switches.at(index)->object();
  tween::Move(cap, onto->Position(), kSeconds);
  tween::Scale(cap, sizeInit, kSeconds);
  tween::RotateZ(cap, 0, kSeconds);
  AudioManager::PlaySFX(placedSound, 1);
  // Both colliders go off, so neither half of a finished pair takes another click.
  cap->Get<Collider2D>()->SetEnabled(false);
  onto->Get<Collider2D>()->SetEnabled(false);
  CheckWinLevel();
}

void Level40::Shake(Ref<Keycap> keycap) {
  tween::ShakeRotation(keycap->object(), 25, kSeconds, {.vibrato = 25, .randomness = 90});
}

void Level40::CheckWinLevel() {
  if (!AllCorrect(keycaps)) return;

  isBlock = true;
  EndGame();
}

}  // namespace kk
