/*
 * Touch events move either the cat or the roller, and the level lets the roller be dragged only
 * after the cat has settled on its carpet. When the roller's face touches a tuft, the pick-up is
 * queued and then carried out in OnUpdate, which moves the tuft over to the roller and asks the
 * level whether the shirt is bare. Each tuft taken up also puts one late step on the level's
 * static stack, which the level works off one a frame. The roller's ySpeed links the drag to the
 * tufts that ride round on it.
 */
#include "levels/tarrow/lint_roller/lint_roller.h"

#include <cmath>
#include <string_view>

#include "core/audio_manager.h"
#include "engine/base/random.h"
#include "engine/physics2d/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/describe.h"
#include "engine/tween/tween.h"
#include "toolkit/hierarchy.h"

namespace kk::Tarrow::Game::Level43 {
namespace {

constexpr int kMeowCoolMs = 1300, kAngerCoolMs = 1200;
constexpr int kBareShirtMs = 1000, kWinSoundMs = 1000;
constexpr float kSettleSeconds = 0.1f, kHomeSeconds = 0.1f;
constexpr float kIdleEvery = 7;  // seconds
constexpr float kBackSeconds = 0.25f;
constexpr float kRefuseShake = 0.12f, kRefuseSeconds = 0.3f;
constexpr Color kOnRoll{0.9f, 0.9f, 0.9f, 1};

// A scene gives its repeats a number after the name: "fur" is also "fur3".
bool IsCalled(const Object& object, std::string_view name) {
  const std::string_view actual = object.name;
  if (!actual.starts_with(name)) return false;
  // The rest may be empty, so plain "fur" passes, and so does "fur12"; "furry" does not.
  const std::string_view rest = actual.substr(name.size());
  return rest.find_first_not_of("0123456789") == std::string_view::npos;
}

}  // namespace

std::stack<Action> Level43::stackActionUpdate;

KK_CLASS(Level43, TarrowLevelBase, audioClips, trCatFurTshirt, isCatToSlot,
         DropGobSelectedByManual);
KK_CLASS(Level43ItemDrag, Component, lastPost);
KK_CLASS(Level43Cat, Level43ItemDrag, trCat, trCarpet, catDrop, cattouch, catIdle, sfxCatAngry,
         sfxCatAngry2, catBack, isCatTrue, isCatMeoMeo, time, position, isCatAngry, onAngry);
KK_CLASS(Level43Tool, Level43ItemDrag, rollerRun, sfxPick, sfxDrop, sfxRefused, trFurGarbageRoll,
         ySpeed, isPlayingRoller, stayWithin);
KK_CLASS(Level43ToolRoll, Component, trFurGarbages, isMoveOnTshirt, furTaken);
KK_CLASS(Level43FurOnRoll, Component);

// --- The level ---

void Level43::OnStart() {
  TarrowLevelBase::OnStart();
  stackActionUpdate = {};
}

void Level43::OnUpdate() {
  TarrowLevelBase::OnUpdate();
  if (stackActionUpdate.empty()) return;
  // Taken off the stack before it runs, so that a step which pushes another does not have the new
  // one popped in its place.
  const Action action = std::move(stackActionUpdate.top());
  stackActionUpdate.pop();
  action();
}

// The steps left over belong to this scene's pieces, and must not reach the next one.
void Level43::OnDestroy() {
  stackActionUpdate = {};
  TarrowLevelBase::OnDestroy();
}

void Level43::BeganEvent(Vec2 vPos) {
  TarrowLevelBase::BeganEvent(vPos);
  if (!gobTouchSelected) return;
  if (gobTouchSelected->name == "cat") {
    gobTouchSelected->Get<Level43Cat>()->onDrag();
  } else if (gobTouchSelected->name == "tool") {
    const auto tool = gobTouchSelected->Get<Level43Tool>();
    if (isCatToSlot) return tool->onDrag();
    // Deselected, so that the moves and the release that follow find no item and the roller stays
    // where it is.
    RemoveSelected();
    tool->Refuse();
  } else {
    RemoveSelected();
  }
}

void Level43::MoveEvent(Vec2 vPos) {
  TarrowLevelBase::MoveEvent(vPos);
  if (const auto item = Selected<Level43ItemDrag>()) {
    item->OnMove(Vec3(currentMovePost.x - lastMovePost.x, currentMovePost.y - lastMovePost.y, 0));
  }
  // Brought up to date after the item has had its step: a finger going from y 1.0 to 1.2 gives
  // 0.2, and the next move counts from 1.2.
  lastMovePost = currentMovePost;
}

void Level43::UpEvent(Vec2 vPos) {
  if (const auto item = Selected<Level43ItemDrag>()) item->onDrop();
  TarrowLevelBase::UpEvent(vPos);
}

// PickUp calls this after it has given the tuft a new parent, so the last tuft is already out of
// the count.
void Level43::CheckWin() {
  if (trCatFurTshirt->ChildCount() == 0) StartTask(ShowBareShirt());
}

Routine Level43::ShowBareShirt() {
  co_await Delay(kBareShirtMs);
  AudioManager::PlaySFX(audioClips.at(0), 1);
  co_await Delay(kWinSoundMs);
  EndGame();
}

// --- Dragging ---

void Level43ItemDrag::onDrag() { lastPost = object()->Position2D(); }

void Level43ItemDrag::OnMove(Vec3 pos) { object()->Translate(pos); }

// --- The cat ---

void Level43Cat::OnStart() { position = trCat->Position(); }

void Level43Cat::onDrag() {
  if (isCatTrue) StageLevel<Level43>()->RemoveSelected();  // settled for good
  // Only the sound is held back while it cools down; an unsettled cat can still be dragged.
  if (isCatMeoMeo) return;
  isCatMeoMeo = true;
  AudioManager::PlaySFX(cattouch, 1);
  StartTask(CoolMeow());
}

Routine Level43Cat::CoolMeow() {
  co_await Delay(kMeowCoolMs);
  isCatMeoMeo = false;
}

void Level43Cat::onDrop() {
  Level43ItemDrag::onDrop();
  if (isCatTrue) return;
  const Vec3 carpet = trCarpet->Position();
  // Measured in x and y alone. A cat 0.6 across and 0.7 up from the carpet is about 0.92 away and
  // settles; at 0.6 and 0.9 it is about 1.08 away and goes home.
  if (glm::distance(Vec2(carpet), Vec2(trCat->Position())) < kSettleWithin) {
    isCatTrue = true;
    tween::Move(trCat, Vec3(carpet.x, carpet.y, 0), kSettleSeconds);
    const auto level = StageLevel<Level43>();
    level->RemoveSelected();
    level->isCatToSlot = true;
    AudioManager::PlaySFX(catDrop, 1);
    Idle(Time::Delta());
  } else {
    tween::Move(trCat, position, kHomeSeconds);
    AudioManager::PlaySFX(catBack, 1);
  }
}

void Level43Cat::OnUpdate() {
  if (isCatTrue) Idle(Time::Delta());
}

void Level43Cat::Idle(float seconds) {
  time += seconds;
  if (time < kIdleEvery) return;
  AudioManager::PlaySFX(catIdle, 1);
  time = 0;
}

void Level43Cat::CatAngry() {
  // The roller can enter the cat's collider again and again, but it complains once in 1200 ms at
  // most.
  if (isCatAngry) return;
  isCatAngry = true;
  AudioManager::PlaySFX(Random().Range(0, 2) == 1 ? sfxCatAngry2 : sfxCatAngry, 1);
  onAngry();
  StartTask(CoolAnger());
}

Routine Level43Cat::CoolAnger() {
  co_await Delay(kAngerCoolMs);
  isCatAngry = false;
}

// --- The roller ---

void Level43Tool::OnStart() {
  // The member has the same name as its type and hides it here, so the type needs the word "class"
  // in front.
  Level43ToolRoll = object()->Find("tool-roll")->Get<class Level43ToolRoll>();
}

void Level43Tool::onDrag() {
  Level43ItemDrag::onDrag();
  // A roller let go out of bounds may still be gliding back, and that tween would fight the
  // finger.
  tween::Kill(object());
  AudioManager::PlaySFX(sfxPick, 1);
}

void Level43Tool::OnMove(Vec3 pos) {
  ySpeed = pos.y;
  Level43ItemDrag::OnMove(pos);
  if (std::abs(ySpeed) > kRollingAbove) StartTask(PlayRoller());
}

Routine Level43Tool::PlayRoller() {
  // OnMove starts this on every fast move, so the flag keeps it to one sound at a time, for the
  // clip's own length: 0.8 seconds gives 800 ms.
  if (isPlayingRoller || !Level43ToolRoll->isMoveOnTshirt) co_return;
  isPlayingRoller = true;
  AudioManager::PlaySFX(rollerRun, 1);
  co_await Delay(static_cast<int>(std::lround(rollerRun->length * 1000)));
  isPlayingRoller = false;
}

void Level43Tool::onDrop() {
  // Otherwise OnTriggerStay would go on turning the tufts by the last move while the roller rests
  // on the shirt.
  ySpeed = 0;
  AudioManager::PlaySFX(sfxDrop, 1);
  const Vec2 at = object()->Position2D();
  // A point inside the area clamps to itself and needs no tween. With the right edge at x 3, a
  // roller dropped at 3.5 glides back to 3.
  const Vec2 within = stayWithin.Clamp(at);
  if (within != at) tween::Move(object(), Vec3(within, object()->Position().z), kBackSeconds);
}

void Level43Tool::Refuse() {
  AudioManager::PlaySFX(sfxRefused, 1);
  // A shake still running is brought to its end first, so that quick presses do not start the next
  // one from a shifted position.
  tween::Complete(object());
  tween::PunchPosition(object(), Vec3(kRefuseShake, 0, 0), kRefuseSeconds, {.vibrato = 6});
}

// --- The roller's face ---

void Level43ToolRoll::OnStart() { actFurAndRoll = {}; }

Ref<Level43Tool> Level43ToolRoll::Tool() const { return object()->Parent()->Get<Level43Tool>(); }

void Level43ToolRoll::OnTriggerEnter(Ref<Collider2D> other) {
  const Ref<Object> touched = other->object();
  if (IsCalled(*touched, "fur")) {
    // Only queued here, so that the change of parent and the switching off of the collider happen
    // in OnUpdate and not inside the physics callback.
    actFurAndRoll.push([this, touched] { PickUp(touched); });
  } else if (touched->name == "shirt") {
    isMoveOnTshirt = true;
  } else if (touched->name == "cat") {
    touched->Get<Level43Cat>()->CatAngry();
  }
}

void Level43ToolRoll::OnUpdate() {
  for (int i = 0; i < kPicksPerFrame && !actFurAndRoll.empty(); ++i) {
    const Action pick = std::move(actFurAndRoll.top());
    actFurAndRoll.pop();
    pick();
  }
}

void Level43ToolRoll::OnTriggerStay(Ref<Collider2D> other) {
  if (other->object()->name != "shirt") return;
  const float ySpeed = Tool()->ySpeed;
  // The whole load shifts by the roller's own step: at ySpeed 0.1 a tuft at local y -0.6 goes to
  // -0.5.
  for (const Ref<Object> f : QxExtensionMethods::GetChildren(trFurGarbages)) {
    const Vec3 at = f->LocalPosition();
    f->SetLocalPosition(Vec3(at.x, at.y + ySpeed, at.z));
  }
}

void Level43ToolRoll::OnTriggerExit(Ref<Collider2D> other) {
  if (other->object()->name == "shirt") isMoveOnTshirt = false;
}

void Level43ToolRoll::PickUp(Ref<Object> f) {
  if (!f || f->Get<Level43FurOnRoll>()) return;  // touched twice before it was taken
  // Read before the tuft changes parent. With the holder at x 2 and the tuft at 1.7, the new local
  // x is 0.3.
  const float x0 = f->Position().x;
  f->SetParent(trFurGarbages);
  // When the roller goes up, the tuft starts low and OnTriggerStay carries it up across the face;
  // going down or standing still, it starts high.
  const float y = Tool()->ySpeed > 0 ? -kPickedAt : kPickedAt;
  f->SetLocalPosition(Vec3(trFurGarbages->Position().x - x0, y, 0));
  const auto sprite = f->Get<SpriteRenderer>();
  sprite->maskInteraction = MaskInteraction::VisibleInsideMask;
  sprite->color = kOnRoll;
  // Marks the tuft as taken for the check at the top, and brings about its one Wrap.
  f->Add<Level43FurOnRoll>();
  // Without its collider the tuft does not touch the face again while it rides.
  f->Get<CircleCollider2D>()->SetEnabled(false);
  AudioManager::PlaySFX(furTaken, 1);
  StageLevel<Level43>()->CheckWin();
}

// --- A tuft on the roller ---

void Level43FurOnRoll::OnStart() {
  // The stack is static and may outlast the tuft, so the step holds a Ref and tests it before use.
  Level43::stackActionUpdate.push([self = Ref<Level43FurOnRoll>(this)] {
    if (self) self->Wrap();
  });
}

void Level43FurOnRoll::Wrap() {
  const Vec3 at = object()->LocalPosition();
  // From 1.1 the tuft goes to -0.5, and from -1.1 to 0.5; at exactly 1 or -1 it stays.
  if (at.y > kEdge) {
    object()->SetLocalPosition(Vec3(at.x, at.y - kRound, at.z));
  } else if (at.y < -kEdge) {
    object()->SetLocalPosition(Vec3(at.x, at.y + kRound, at.z));
  }
}

}  // namespace kk::Tarrow::Game::Level43
