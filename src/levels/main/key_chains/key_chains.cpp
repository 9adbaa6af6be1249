/*
 * Carries key chains after the pointer, hangs them on hooks and tests their order. A press makes
 * the chain kinematic and records its offset from the pointer, drags move it, and the release
 * event hands it on to be hung or dropped. When the glide onto a hook ends, the level's own
 * CheckWin runs: one level compares the keys' x positions, the other reads two rows with rays and
 * compares key numbers. A win blocks every chain, waits a second and ends the game.
 */
#include "levels/main/key_chains/key_chains.h"

#include <algorithm>

#include "core/audio_manager.h"
#include "engine/base/log.h"
#include "engine/haptics/haptics.h"
#include "engine/input/input.h"
#include "engine/physics2d/queries.h"
#include "engine/render/camera.h"
#include "engine/scene/describe.h"
#include "engine/tween/tween.h"

namespace kk {

KK_ENUM(KeyNumber, One, Two, Three, Four, Five, Six, Seven, Eight, Nine, Ten);
KK_CLASS(KeyObject, Component, keyNumber);
KK_CLASS(KeyChain, Component, initPosition);
KK_CLASS(KeyChainController, Component, keyChainRb, keyObjectRb, keyObjectSprite,
         keyChainLeftSprite, keyChainRightSprite, OnEndDrag, PlayPickSfx, limitPosY, MouseDown,
         MouseDrag, MouseUp);
KK_CLASS(KeyChainLevel, LevelBase, keyChains, hangers, dropDistance, pickSfx, dropSfx, HangKey,
         PlayPickSfx, PlayDropSfx);
KK_CLASS(Level33New, KeyChainLevel, keyObjects);
KK_CLASS(SpecialLevel33, KeyChainLevel, firstRayCastPosition, secondRayCastPosition);

void KeyChain::OnStart() {
  initPosition = object()->Position2D();
  hanged_ = false;
}

// --- The chain in the hand ---

Vec3 KeyChainController::PointerWorld() const {
  return Camera::Main()->ScreenToWorld(Vec3(input::PointerPosition(), mZCoord));
}

void KeyChainController::MouseDown() {
  if (isBlock_) return;

  // The counter is shared by all chains, so the latest press lands on top. From 4, the first press
  // gives the right half 5, the key 6 and the left half 7, with the key between the halves; the
  // next press gives 7, 8 and 9.
  layer += 2;
  keyObjectSprite->sortingOrder = layer;
  keyChainLeftSprite->sortingOrder = layer + 1;
  keyChainRightSprite->sortingOrder = layer - 1;
  PlayPickSfx();
  // A chain on its way onto a hook stops there: it is in the hand now.
  tween::Kill(object());
  keyChainRb->SetKinematic(true);
  keyChainRb->Stop();
  keyObjectRb->Stop();
  haptics::Play(HapticType::MediumImpact);
  // The depth must be taken before the offset, because PointerWorld reads it to turn the pointer
  // into a world position.
  mZCoord = Camera::Main()->WorldToScreen(object()->Position()).z;
  mOffset = object()->Position() - PointerWorld();
}

void KeyChainController::MouseDrag() {
  if (isBlock_) return;

  keyChainRb->SetKinematic(true);
  keyObjectRb->Stop();
  const Vec3 wanted = PointerWorld() + mOffset;
  // Only above the limit does the chain follow the pointer, kept within the view. At the limit or
  // below it, the chain rests on the limit and keeps its x as well, so it does not slide sideways
  // there.
  if (wanted.y > limitPosY) {
    const Vec2 inside = Camera::Main()->ViewRect().Clamp(Vec2(wanted));
    object()->SetPosition(Vec3(inside, wanted.z));
  } else {
    const Vec3 here = object()->Position();
    object()->SetPosition({here.x, limitPosY, here.z});
  }
}

void KeyChainController::MouseUp() {
  if (isBlock_) return;

  keyChainRb->Stop();
  keyObjectRb->Stop();
  // The chain's body is still kinematic here. It falls only if the event's handler turns that off,
  // as HangKey does for a chain out of reach of the hooks.
  OnEndDrag();
}

// --- The hooks ---

void KeyChainLevel::PlayPickSfx() { AudioManager::PlaySFX(pickSfx, 1); }
void KeyChainLevel::PlayDropSfx() { AudioManager::PlaySFX(dropSfx, 1); }

void KeyChainLevel::HangKey(Ref<KeyChain> keyChain) {
  const Ref<Object> chain = keyChain->object();
  const auto body = keyChain->Get<Rigidbody2D>();
  // The first hook in list order within dropDistance wins, even if a later one is nearer. Each
  // miss before it marks the chain as loose and falling, which the match then overrides. With no
  // hooks at all, the chain stays kinematic.
  for (const auto& hook : hangers) {
    if (Distance2D(hook->Position(), chain->Position()) > dropDistance) {
      keyChain->SetHanged(false);
      body->SetKinematic(false);
      continue;
    }

    body->SetKinematic(true);
    const Vec2 point = hook->Position2D() - Vec2(0, kHookDrop);
    hook->Get<SpriteRenderer>()->sortingOrder = KeyChainController::layer + 1;
    PlayDropSfx();
    tween::Move(chain, Vec3(point, 0), kHangSeconds).OnComplete([this, keyChain, point] {
      // The flag goes up only on arrival, and before CheckWin, which counts the chain as hanging
      // by it.
      keyChain->SetHanged(true);
      keyChain->SetInitPosition(point);
      CheckWin();
    });
    return;
  }
}

bool KeyChainLevel::AllHangApart() const {
  // Written as i + 1 < size so that an empty list skips the loop; size() - 1 would wrap around to
  // a huge number.
  for (size_t i = 0; i + 1 < keyChains.size(); ++i) {
    const Vec2 one = keyChains[i]->object()->Position2D();
    const Vec2 next = keyChains[i + 1]->object()->Position2D();
    if (Distance(one, next) <= kSameHook) return false;
  }
  return std::ranges::all_of(keyChains, [](const auto& chain) { return chain->Hanged(); });
}

Routine KeyChainLevel::Ending() {
  // Blocked before the wait, so that no chain can be taken off its hook during that second.
  for (const auto& chain : keyChains) chain->Get<KeyChainController>()->SetBlock(true);
  co_await Seconds(1);
  EndGame();
}

// --- One row ---

namespace {

// Ascending or descending: no step goes against the first.
template <class T>
bool InOrder(const std::vector<T>& values) {
  // Equal neighbours pass, and so does a row of none or one: 1, 2, 2 counts as ascending, while 1,
  // 3, 2 fails both ways.
  return std::ranges::is_sorted(values) || std::ranges::is_sorted(values, std::greater<>());
}

}  // namespace

void Level33New::CheckWin() {
  if (!std::ranges::all_of(keyChains, [](const auto& chain) { return chain->Hanged(); })) return;
  if (!AllHangApart()) return;
  std::vector<float> xs;
  // The list fixes the wanted order, and the positions are tested against it: x values of -2, 0,
  // 1.5 or of 1.5, 0, -2 pass, but -2, 1.5, 0 does not.
  for (const auto& key : keyObjects) xs.push_back(key->Position().x);
  if (!InOrder(xs)) return;

  Start(Ending());
}

// --- Two rows ---

void SpecialLevel33::OnStart() {
  LevelBase::OnStart();
  layerMask = LayerMask::Of("Olvek");
}

std::vector<Ref<KeyObject>> SpecialLevel33::KeysAlong(Vec2 rowEnd) const {
  std::vector<Ref<KeyObject>> keys;
  // The ray runs left from the row's right-hand end. Reading a row backwards does no harm, as
  // InOrder takes either direction.
  for (const auto& hit : physics2d::RaycastAll(rowEnd, {-1, 0}, kRowLength, layerMask)) {
    if (const auto key = hit.collider->Get<KeyObject>()) keys.push_back(key);
  }
  return keys;
}

void SpecialLevel33::CheckWin() {
  const auto first = KeysAlong(firstRayCastPosition);
  const auto second = KeysAlong(secondRayCastPosition);
  if (first.size() != kKeysInARow || second.size() != kKeysInARow) return;

  std::vector<int> firstNumbers, secondNumbers;
  for (const auto& key : first) firstNumbers.push_back(static_cast<int>(key->keyNumber));
  for (const auto& key : second) secondNumbers.push_back(static_cast<int>(key->keyNumber));
  // InOrder alone would let 1, 2, 2, 3, 4 through. Looking at neighbours is enough: equal numbers
  // that lie apart, as in 2, 4, 2, already break the order.
  const auto repeats = [](const std::vector<int>& row) {
    return std::ranges::adjacent_find(row) != row.end();
  };
  if (repeats(firstNumbers) || repeats(secondNumbers)) return;
  if (!AllHangApart()) return;
  if (!InOrder(firstNumbers) || !InOrder(secondNumbers)) return;

  log::Error("Win");
  Start(Ending());
}

void SpecialLevel33::OnDrawGuides() {
  const auto row = [](Vec2 end, Color color) {
    guides::SetColor(color);
    guides::Sphere(Vec3(end, 0), 1);
    guides::Line(Vec3(end, 0), Vec3(end - Vec2(kRowLength, 0), 0));
  };
  row(firstRayCastPosition, colors::kRed);
  row(secondRayCastPosition, colors::kGreen);
}

}  // namespace kk
