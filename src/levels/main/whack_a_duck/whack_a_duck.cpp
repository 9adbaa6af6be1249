/*
 * Sends ducks up out of random holes and counts the hits until the target is reached. OnUpdate
 * waits for a pause with no duck out, then starts ducks through Rise. A duck can be hit only
 * between reaching the top and the end of its sinking. Hit or missed, it goes through ResetDuck,
 * which frees it for another turn and restarts the pause. The per-duck lists share one index, and
 * so do holeTf and maskHole.
 */
#include "levels/main/whack_a_duck/whack_a_duck.h"

#include <algorithm>

#include "engine/base/random.h"
#include "engine/haptics/haptics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/describe.h"
#include "engine/tween/tween.h"

namespace kk::WqScripts {

KK_CLASS(Level54, LevelBase, target, duck, hammerFrefab, throwHammer, pongHammer, audioSourceHammer,
         duckPrefab, reloadTime, _reloadTime, holeTf, countDuck, ClickDuck, ShowAllDucks);

void Level54::OnStart() {
  LevelBase::OnStart();
  audioSource = Get<AudioSource>();
  const size_t ducks = duck.size();
  startDuck.assign(ducks, false);
  canClick.assign(ducks, false);
  currentHole.assign(ducks, {});
  duckState.assign(ducks, {});
  hammer.assign(ducks, {});

  for (size_t i = 0; i < ducks; ++i) {
    duck[i]->SetActive(false);
    duckState[i] = {duck[i]->Child(1), duck[i]->Child(0)};
    hammer[i] = Instantiate(hammerFrefab, Vec3(0), Quat(1, 0, 0, 0));
    hammer[i]->SetActive(false);
  }
  for (const auto& hole : holeTf) {
    // Takes the first mask below each hole, in the order of holeTf. Each hole needs one, or the
    // later indexes would no longer match.
    for (const Ref<Object> below : hole->Subtree(Among::All)) {
      if (below == hole || !below->Get<SpriteMask>()) continue;
      maskHole.push_back(below);
      below->SetActive(false);
      break;
    }
  }
}

void Level54::OnUpdate() {
  LevelBase::OnUpdate();
  if (isEndingGame) return;

  // The clock stands still while a duck is out. Once it has passed reloadTime, ducks may start on
  // every frame until a reset puts it back to 0.
  if (_reloadTime <= reloadTime) {
    if (std::ranges::none_of(startDuck, [](bool out) { return out; })) {
      _reloadTime += Time::Delta();
    }
    return;
  }
  // Only as many ducks as there are hits still needed may start: with 3 ducks, a target of 10 and
  // 8 hits, the loop covers ducks 0 and 1.
  const int ducks = std::min(static_cast<int>(duck.size()), target - countDuck);
  for (int i = 0; i < ducks; ++i) {
    if (Random().Range(0, 2) != 1 || startDuck[i] || holeTf.empty()) continue;
    const int hole = Random().Range(0, static_cast<int>(holeTf.size()));
    if (maskHole[hole]->ActiveSelf()) continue;  // taken: it may come out later

    currentHole[i] = holeTf[hole];
    startDuck[i] = true;
    ChangeStateDuck(i, 0);
    maskHole[hole]->SetActive(true);
    Rise(i);
  }
}

void Level54::Rise(int index) {
  const Ref<Object> hole = currentHole[index];
  const float top = hole->Position().y;
  // A duck in a hole at y 0 is drawn with orders from 151 while it is out; ResetDuck sets them
  // from 101 again.
  if (top == 0) SetSortingOrders(index, 151);

  duck[index]->SetPosition(hole->Position() - Vec3(0, kRise, 0));
  duck[index]->SetActive(true);
  tween::MoveY(duck[index], top, kBob).OnComplete([this, index, hole, top] {
    canClick[index] = true;
    tween::MoveY(duck[index], top - kSink, kBob).OnComplete([this, index, hole] {
      canClick[index] = false;
      if (IsUsable(hole)) {
        // Looked up afresh, because a hit on another duck may have erased a hole and shifted the
        // indexes since the rise.
        maskHole[std::ranges::find(holeTf, hole) - holeTf.begin()]->SetActive(false);
      }
      Start(ResetDuck(index));
    });
  });
}

void Level54::ClickDuck(int index) {
  if (isEndingGame || !startDuck.at(index)) return;

  const Ref<Object> hole = currentHole[index];
  // The hammer stays active until ResetDuck, so more clicks on the same duck do not throw it
  // again.
  if (!hammer[index]->ActiveSelf()) {
    hammer[index]->SetPosition(hole->Position() + kHammerOffset);
    hammer[index]->SetAngle(45);
    hammer[index]->SetActive(true);
    audioSourceHammer->PlayOneShot(throwHammer);
    tween::Rotate(hammer[index], {0, 0, 90}, kSnap).OnComplete([this, index] {
      if (!canClick[index]) return;
      audioSourceHammer->PlayOneShot(pongHammer);
      haptics::Play(HapticType::LightImpact);
    });
  }
  if (!canClick[index]) return;

  // Cleared at once, so that a second click during the snap cannot count the same duck twice.
  canClick[index] = false;
  // Stops the sinking, which would pull against the move back up.
  tween::Kill(duck[index]);
  tween::MoveY(duck[index], hole->Position().y, kSnap).OnComplete([this, index, hole] {
    ChangeStateDuck(index, 1);
    ++countDuck;
    audioSource->Play();
    if (countDuck >= target) EndGame();

    _reloadTime = 0;
    // A hit uses the hole up. Its mask is erased at the same position, so after hole 2 goes, the
    // former hole 3 is number 2 in both lists.
    if (const auto usable = std::ranges::find(holeTf, hole); usable != holeTf.end()) {
      const auto mask = maskHole.begin() + (usable - holeTf.begin());
      (*mask)->SetActive(false);
      maskHole.erase(mask);
      holeTf.erase(usable);
    }
    Start(ResetDuck(index));
    Instantiate(duckPrefab, duck[index]->Position(), Quat(1, 0, 0, 0));
  });
}

void Level54::ChangeStateDuck(int index, int state) {
  const auto& [own, hit] = duckState.at(index);
  own->SetActive(state == 0);
  hit->SetActive(state == 1);
}

void Level54::ShowAllDucks() { Start(RevealDucks()); }

Routine Level54::RevealDucks() {
  for (size_t hole = 0; hole < holeTf.size(); ++hole) {
    maskHole[hole]->SetActive(false);
    Instantiate(duckPrefab, holeTf[hole]->Position(), Quat(1, 0, 0, 0));
    co_await Seconds(0.2f);
  }
}

Routine Level54::ResetDuck(int index) {
  co_await Seconds(0.5f);
  // Needs currentHole, so it runs before that is cleared below.
  if (currentHole[index] && currentHole[index]->Position().y == 0) SetSortingOrders(index, 101);
  duck[index]->SetActive(false);
  canClick[index] = false;
  _reloadTime = 0;
  // Held true through the half-second wait, so OnUpdate cannot start this duck again before it is
  // hidden.
  startDuck[index] = false;
  currentHole[index] = {};
  hammer[index]->SetActive(false);
}

void Level54::SetSortingOrders(int index, int first) const {
  for (const auto& look : duck[index]->GetAllInChildren<SpriteRenderer>(Among::All)) {
    look->sortingOrder = first++;
  }
}

bool Level54::IsUsable(const Ref<Object>& hole) const {
  return std::ranges::find(holeTf, hole) != holeTf.end();
}

}  // namespace kk::WqScripts
