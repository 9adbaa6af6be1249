/*
 * Level61 keeps one live stick at the bottom, sends a paw to disturb foods on the belts, and racks
 * finished skewers until the rack is full. A SkewerStick shoots up on a swipe, gathers foods
 * through its trigger, and at the top either hands itself to the level or slides back and returns
 * the foods to their slots. A FoodItem carries the state between them: a bowl keeps it off the
 * stick, and beltAnchor says where it goes back to.
 */
#include "levels/main/skewer/skewer.h"

#include "core/audio_manager.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/describe.h"
#include "engine/tween/tween.h"
#include "toolkit/random_picks.h"

namespace kk {

KK_CLASS(Level61, LevelBase, paw, paw2, pawX, pokableXrange, conveyerBelts, skeweredStickAnchors,
         prefabStick, pokeDist, acPoke, acPokeS, specialSpeedMult, currentStick, OnClickStick,
         SetSteal);

namespace Level_SkewerFood {
KK_CLASS(FoodItem, Component, acCorrectN, acCorrectS, bowlSpawned, anim, foodHole, beltAnchor,
         isSkewered, foodRenderer, zeroOnClick, core, AddBowl, RemoveBowl, OnTap);
KK_CLASS(SkewerStick, Component, moveSound, skewerSound, isComplete, level, skewerCollider,
         skewerAnchors, minSwipeDistance, OnSwipeUp);
}  // namespace Level_SkewerFood

using Level_SkewerFood::FoodItem;
using Level_SkewerFood::SkewerStick;

namespace {

Animator& AnimatorOf(Ref<Object> paw) { return *paw->GetInChildren<Animator>(Among::All); }

// Shows the object afresh, so that its animation starts over.
void Restart(Ref<Object> object) {
  object->SetActive(false);
  object->SetActive(true);
}

}  // namespace

void Level61::OnStart() {
  LevelBase::OnStart();
  if (isSpecialLevel) {
    for (const auto& belt : conveyerBelts) {
      belt->speed *= specialSpeedMult;
      // The animation is sped up by the same factor, so that it keeps pace with the belt.
      if (belt->conveyerAnim) belt->conveyerAnim->speed *= specialSpeedMult;
    }
  }
  SpawnStick();
  Start(Poke());
}

void Level61::SpawnStick() {
  const Ref<Object> stick = Instantiate(prefabStick);
  currentStick = stick->Get<SkewerStick>();
  currentStick->level = this;
  // Far below the resting height of -4. Swipes are refused while MoveBack runs, so the new stick
  // can't be shot before it has arrived.
  stick->SetPosition(Vec3(0, -14, 0));
  currentStick->MoveBack();  // which brings it up to where it rests
}

void Level61::OnClickStick() {
  if (currentStick) currentStick->OnSwipeUp();
}

// The paw knocks a food that is about to leave out of its slot, or on the special level covers it.
Routine Level61::Poke() {
  while (true) {
    if (isEndingGame) co_return;
    co_await Seconds(isSpecialLevel ? 0.1f : 1);
    // The paw that pokes is also the one that steals: once the rack is full it must not be called
    // back to a belt in the middle of the theft.
    if (isEndingGame) co_return;

    Ref<FoodItem> target;
    // Looks again every 0.15 seconds, with a fresh list each time because the foods ride on, until
    // one is within reach.
    while (!target) {
      std::vector<Ref<FoodItem>> candidates;
      const auto consider = [&](int belt, float min, float max) {
        if (belt >= static_cast<int>(conveyerBelts.size())) return;
        for (const Ref<Object> slot : conveyerBelts[belt]->items) {
          if (!slot || slot->ChildCount() == 0) continue;
          const float x = slot->Position().x;
          if (x < min || x > max) continue;
          const Ref<Object> child = slot->Child(0);
          const Ref<FoodItem> food = child->Get<FoodItem>();
          // A food off the centre of its slot has been knocked already, or is still gliding back
          // from a skewer.
          if (!food || child->LocalPosition().x != 0) continue;
          if (isSpecialLevel && food->bowlSpawned) continue;
          candidates.push_back(food);
        }
      };
      if (isSpecialLevel) consider(0, pokableXrange.min, pokableXrange.max);
      // The default range of 2.5 to 3.5 becomes -3.5 to -2.5 here.
      consider(1, -pokableXrange.max, -pokableXrange.min);
      consider(2, pokableXrange.min, pokableXrange.max);

      if (!candidates.empty()) {
        target = QxExtensionMethods::GetRandomElement(candidates);
        const Vec3 at = target->object()->Position();
        const float side = at.x < 0 ? -1.f : 1.f;
        // A food at x = -3 brings the paw to -6, mirrored by the negative scale.
        paw->SetPosition(Vec3(pawX * side, at.y, 0));
        paw->SetLocalScale(Vec3(side, 1, 1));
        Restart(paw);
      }
      // Also runs after a food was found, which gives the paw a moment to show before the food is
      // hit.
      co_await Seconds(0.15f);
      if (isEndingGame) co_return;
    }

    if (isSpecialLevel) {
      target->AddBowl();
    } else {
      const Ref<Object> food = target->object();
      Vec3 local = food->LocalPosition();
      // Left of the middle the offset is added, right of it subtracted: a local x of 0 becomes 1.2
      // or -1.2. OnTap knows a knocked food by this offset.
      local.x += food->Position().x < 0 ? pokeDist : -pokeDist;
      food->SetLocalPosition(local);
    }
    AudioManager::PlaySFX(isSpecialLevel ? acPokeS : acPoke);
  }
}

void Level61::OnSkewerCompleted(Ref<SkewerStick> skewer) {
  // A place is free while it has no child, so parenting the skewer below is what takes it.
  const auto place = std::find_if(skeweredStickAnchors.begin(), skeweredStickAnchors.end(),
                                  [](Ref<Object> anchor) { return anchor->ChildCount() == 0; });
  if (place == skeweredStickAnchors.end()) {
    log::Error("No rack place is left for a skewer");
    return;
  }
  skewer->skewerCollider->SetEnabled(false);
  skewer->object()->SetParent(*place);
  tween::LocalMove(skewer->object(), Vec3(0), 0.5f);
  tween::Scale(skewer->object(), 0.77f, 0.5f);

  // Any place but the last calls for another stick; filling the last one ends the level.
  if (std::next(place) != skeweredStickAnchors.end()) {
    SpawnStick();
    return;
  }
  EndGame();
  paw->SetLocalScale(Vec3(-1, 1, 1));
  paw->SetPosition(Vec3(-5.2f, -6, 0));
  paw2->SetLocalScale(Vec3(1, 1, 1));
  paw2->SetPosition(Vec3(5.2f, -6, 0));
  for (const Ref<Object> each : {paw, paw2}) {
    each->SetActive(true);
    AnimatorOf(each).Play("Steal");
  }
}

void Level61::SetSteal() {
  const auto take = [this](Ref<Object> thief, size_t place) {
    if (place >= skeweredStickAnchors.size()) return;
    const Ref<Object> anchor = skeweredStickAnchors[place];
    // As a child of the animator's object the skewer moves along with the paw.
    if (anchor->ChildCount() > 0) anchor->Child(0)->SetParent(AnimatorOf(thief).object());
  };
  take(paw, 0);
  take(paw, 1);
  // The normal level gives up places 0 and 1 only; places that don't exist or are empty are
  // skipped.
  if (isSpecialLevel) {
    take(paw2, 2);
    take(paw2, 3);
  }
}

namespace Level_SkewerFood {

void FoodItem::OnStart() {
  std::string sprite;
  for (const auto& renderer : object()->GetAllInChildren<SpriteRenderer>(Among::All)) {
    if (renderer->sprite) {
      sprite = renderer->sprite->name;
      break;
    }
  }
  const Ref<Object> parent = object()->Parent();
  const Ref<ConveyerBelt> belt = parent ? parent->GetInParent<ConveyerBelt>() : Ref<ConveyerBelt>();
  // SkewerStick logs this name when it takes the food.
  object()->name =
      sprite + " in " + (parent ? parent->name : "") + " in " + (belt ? belt->object()->name : "");
}

std::string FoodItem::Kind() const {
  return foodRenderer->sprite ? foodRenderer->sprite->name : std::string();
}

void FoodItem::OnTap() {
  if (isSkewered) return;
  if (LevelBase::instance && LevelBase::instance->isSpecialLevel) {
    RemoveBowl();
  } else if (object()->LocalPosition() != Vec3(0)) {
    object()->SetLocalPosition(Vec3(0));
    AudioManager::PlaySFX(acCorrectN);
  }
}

void FoodItem::AddBowl() {
  if (bowlSpawned) return;
  // The same test of x as for the paw in Poke, so the bowl comes from the paw's side.
  anim->Play(std::string("AddBowl") + (object()->Position().x < 0 ? "L" : "R"));
  bowlSpawned = true;
}

void FoodItem::RemoveBowl() {
  if (!bowlSpawned) return;
  // The upper bound is left out, so this picks 0 or 1.
  anim->Play("RemoveBowl" + std::to_string(Random().Range(0, 2)));
  bowlSpawned = false;
  AudioManager::PlaySFX(acCorrectS);
}

void FoodItem::PlayAnimSkewer() {
  // Stops an unfinished pulse or a glide back to the belt. The scale is then reset, or the new
  // pulse would start from, and return to, a size caught midway.
  tween::Kill(object());
  object()->SetLocalScale(Vec3(1));
  tween::Scale(object(), 1.15f, 0.12f).Loops(2, LoopType::Yoyo);
}

// A swipe upward from anywhere, as long as it is long enough.
void SkewerStick::OnUpdate() {
  if (isComplete) return;
  const auto pointer = [] {
    return Camera::Main()->ScreenToWorld(Vec3(input::PointerPosition(), 0));
  };
  if (input::PointerPressed()) startPos = pointer();
  if (input::PointerReleased()) {
    endPos = pointer();
    // The whole distance counts, not just the height: from (0, 0) to (2, 0.5) is about 2.06 and
    // passes the default minimum of 1.
    if (endPos.y > startPos.y && Distance(endPos, startPos) > minSwipeDistance) OnSwipeUp();
  }
}

void SkewerStick::OnSwipeUp() {
  // One movement at a time: a swipe during the rise, the pause or the slide back is dropped.
  if (isMovingBack || isComplete || isMovingUp) return;
  isMovingUp = true;
  skewerCollider->SetEnabled(true);
  tween::Kill(object());
  Vec3 position = object()->Position();
  position.y = kRestY;
  object()->SetPosition(position);
  tween::MoveY(object(), kTopY, 0.5f).OnComplete([this] {
    isMovingUp = false;
    CheckSkeweredFoods();
    // Foods that don't match have already caused a MoveBack inside the check; this second call
    // only restarts its pause. With too few foods this is the call that sends the stick back.
    if (!isComplete) MoveBack();
  });
  AudioManager::PlaySFX(moveSound);
}

void SkewerStick::OnTriggerEnter(Ref<Collider2D> other) {
  if (isComplete) return;
  // The collider that was hit sits on a child of the food, so the food is looked for on the
  // parent.
  const Ref<Object> parent = other->object()->Parent();
  const Ref<FoodItem> food = parent ? parent->Get<FoodItem>() : Ref<FoodItem>();
  if (!food || food->bowlSpawned) return;
  // A full stick lets further foods ride by.
  if (skeweringFoods.size() >= skewerAnchors.size()) return;
  if (std::find(skeweringFoods.begin(), skeweringFoods.end(), food) != skeweringFoods.end()) return;

  skeweringFoods.push_back(food);
  food->foodHole->object()->SetActive(true);
  int place = 0;
  while (place < static_cast<int>(skewerAnchors.size()) && skewerAnchors[place]->ChildCount() > 0) {
    ++place;
  }
  if (place == static_cast<int>(skewerAnchors.size()))
    place = 0;  // only if a place was filled by hand
  food->object()->SetParent(skewerAnchors[place]);
  food->object()->SetLocalPosition(Vec3(0));
  // Stays off until MovingBack returns the food to its slot.
  food->core->SetEnabled(false);
  log::Info("Skewer food {} to anchor {}", food->object()->name, place);

  food->PlayAnimSkewer();
  AudioManager::PlaySFX(skewerSound);
}

void SkewerStick::CheckSkeweredFoods() {
  // With fewer than three nothing is completed, and the caller sends the stick back.
  if (skeweringFoods.size() != 3) return;
  const std::string kind = skeweringFoods.front()->Kind();
  for (const auto& food : skeweringFoods) {
    if (food->Kind() != kind) {
      MoveBack();
      return;
    }
  }
  // From here on OnTap ignores them.
  for (const auto& food : skeweringFoods) food->isSkewered = true;
  skeweringFoods.clear();
  level->OnSkewerCompleted(this);
  // Keeps the caller from sending the stick back, and ends its swipes and catches.
  isComplete = true;
}

void SkewerStick::MoveBack() {
  // Drops a return that is still pausing, so that two never run together.
  StopAllRoutines();
  Start(MovingBack());
}

Routine SkewerStick::MovingBack() {
  isMovingBack = true;
  // Off for the pause and the slide, so that the stick catches nothing on its way; it comes on
  // again at rest.
  skewerCollider->SetEnabled(false);
  co_await *w1;

  tween::Kill(object());
  tween::MoveY(object(), kRestY, 0.5f).OnComplete([this] {
    skewerCollider->SetEnabled(true);
    isMovingBack = false;
  });

  // The foods leave as the slide begins, not when it ends.
  for (const Ref<Object> place : skewerAnchors) {
    for (const Ref<Object> child : place->Children()) {
      const Ref<FoodItem> food = child->Get<FoodItem>();
      if (!food) continue;
      food->foodHole->object()->SetActive(false);
      log::Info("Return food {} to belt", food->Kind());
      // The slot has ridden on meanwhile; the food heads for wherever it is now, and a knocked
      // food ends up centred again.
      child->SetParent(food->beltAnchor);
      tween::LocalMove(child, Vec3(0), 0.25f);
      food->core->SetEnabled(true);
    }
  }
  // Otherwise the old entries would still count, and a stick that held three would take nothing on
  // the next swipe.
  skeweringFoods.clear();
}

}  // namespace Level_SkewerFood
}  // namespace kk
