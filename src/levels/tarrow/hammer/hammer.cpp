/*
 * Lets the player lift a hammer and drop it on a screw until the screw is deep enough to end the
 * level. Taking hold makes the hammer's body kinematic; letting go returns it to physics and
 * stores a `force` that grows with its height over the screw head. The collision handlers spend
 * that stored value: the screw turns it into depth, and another hammer can take it over. It is
 * cleared once spent, so one drop gives one blow.
 */
#include "levels/tarrow/hammer/hammer.h"

#include <cstdlib>

#include "core/audio_manager.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/haptics/haptics.h"
#include "engine/physics2d/rigidbody.h"
#include "engine/scene/describe.h"
#include "engine/tween/tween.h"

namespace kk::Tarrow::Game::Level3 {
namespace {

constexpr float kWhiteSeconds = 0.2f;
constexpr float kAimLeft = 0.85f, kAimY = -5.89f;  // where the joint pulls a thrown hammer
constexpr int kPushPauseMs = 500;
constexpr int kHeavyAmplitude = 25, kHeavyMs = 8;
constexpr float kShakeSeconds = 0.1f, kShakePerForce = 0.00001f, kScrewShakePerForce = 0.000005f;
constexpr float kScrewSeconds = 0.01f;
constexpr float kLoudLanding = 1;  // the relative speed up that a landing on wood is heard from

Ref<Level3HammerControll> HammerOf(Ref<Object> object) {
  return object ? object->Get<Level3HammerControll>() : Ref<Level3HammerControll>();
}

}  // namespace

KK_ENUM(HammerSize, Small, Large);
KK_CLASS(Level3, TarrowLevelBase, hammers, fxFireHit, hammerPostDrop, hammerSelected, DeactiveTouch,
         FireHit, BreakSeleted);
KK_CLASS(Level3HammerControll, Component, hammerSize, sfxHammerPutDown, sfxHammerHitHammer,
         collider2D, sprHammer, targetJoint2D, isHammerActive, force, isCanPushForce);
KK_CLASS(Level3Screw, Component, sfxHammerHit1, sfxHammerHit2);

void Level3::BeganEvent(Vec2 vPos) {
  TarrowLevelBase::BeganEvent(vPos);
  if (!gobTouchSelected) return;
  const std::string& name = gobTouchSelected->name;
  if (name != "Hilt" && name != "Rectangle") return;
  // The colliders sit on parts of the hammer, while the component is on their parent.
  const auto hammer = HammerOf(gobTouchSelected->Parent());
  if (!hammer) return;
  hammer->ActiveHammerRigid(false);
  // The size doubles as an index, so `hammers` must list its objects in the order of the
  // HammerSize values.
  hammerSelected = static_cast<int>(hammer->hammerSize);
}

void Level3::MoveEvent(Vec2 vPos) {
  TarrowLevelBase::MoveEvent(vPos);
  if (hammerSelected < 0) return;
  // The whole hammer is moved, not `gobTouchSelected`, which is just the part that was pressed.
  hammers.at(hammerSelected)->Translate(currentMovePost - lastMovePost);
  lastMovePost = currentMovePost;
  hammerPostDrop = Vec2(currentMovePost);
}

void Level3::UpEvent(Vec2 vPos) {
  TarrowLevelBase::UpEvent(vPos);
  DeactiveTouch();
}

void Level3::DeactiveTouch() {
  // Both the lifted finger and a touch of the ground come here. Whichever is second finds -1 and
  // does nothing, so the force is not worked out twice for one release.
  if (hammerSelected < 0) return;
  HammerOf(hammers.at(hammerSelected))->ActiveHammerRigid(true);
  hammerSelected = -1;
}

void Level3::FireHit(Vec2 pos) {
  fxFireHit->object()->SetPosition(Vec3(pos, 0));
  fxFireHit->Play();
}

// Unlike DeactiveTouch, this forgets the hammer without handing it back to physics or giving it a
// force.
void Level3::BreakSeleted() {
  RemoveSelected();
  hammerSelected = -1;
}

void Level3HammerControll::ActiveHammerRigid(bool isActived) {
  // Has to come first: ActiveHammer makes the body dynamic, and taking hold must then turn it
  // kinematic again.
  if (!isHammerActive) ActiveHammer();
  const auto body = Get<Rigidbody2D>();
  if (isActived) {
    force = 0;
    log::Info("force: {}", force);
    // Measured from the screw head, so twice the height gives twice the force, a release level
    // with the head gives none, and one below it turns the sign round.
    const float height = object()->Position().y - FindObject("HeadScrew")->Position().y;
    force = (hammerSize == HammerSize::Large ? kLargeForce : kSmallForce) * height;
    // A held hammer is kinematic and feels no push: it falls by its weight and the joint's pull,
    // and the blow it lands is the one it carries in `force`.
    body->AddRelativeForce(Vec2(0, force));
    // A hammer let go at x = 2 is pulled towards x = 1.15. The target is set before the joint is
    // enabled, so the joint does not pull towards the previous one.
    targetJoint2D->target = Vec2(object()->Position().x - kAimLeft, kAimY);
    targetJoint2D->SetEnabled(true);
    body->SetKinematic(false);
  } else {
    body->SetKinematic(true);
    // A kinematic body keeps its speed: a hammer caught while it falls or slides would go on
    // without the finger, out of the hand and off the bench.
    body->Stop();
  }
  body->simulated = true;
}

// Runs at the first touch of a hammer; `isHammerActive` keeps later ones from repeating it. From
// here on the collider is solid and no longer a trigger.
void Level3HammerControll::ActiveHammer() {
  isHammerActive = true;
  const auto body = Get<Rigidbody2D>();
  body->SetKinematic(false);
  body->simulated = true;
  collider2D->isTrigger = false;
  tween::Color(sprHammer, colors::kWhite, kWhiteSeconds);
}

// Takes over another hammer's blow. The pause that follows keeps the two from passing the same
// force back and forth while they touch.
void Level3HammerControll::PushForce(float pushed) {
  isCanPushForce = false;
  force = pushed;
  StartTask(AllowPushAgain());
}

void Level3HammerControll::BlockBackForce() {
  isCanPushForce = false;
  StartTask(AllowPushAgain());
}

Routine Level3HammerControll::AllowPushAgain() {
  co_await Delay(kPushPauseMs);
  isCanPushForce = true;
}

void Level3HammerControll::DeactiveJoin() { targetJoint2D->SetEnabled(false); }

void Level3HammerControll::HitFeedback(float strength) {
  haptics::SetHeavyImpact(kHeavyAmplitude, kHeavyMs);
  haptics::Vibrate();
  const Ref<Object> camera = Camera::Main()->object();
  tween::Complete(camera);  // Each shake starts from where the camera rests.
  tween::ShakePosition(camera, std::abs(strength), kShakeSeconds,
                       {.vibrato = 90, .randomness = 10, .fadeOut = true});
}

void Level3HammerControll::OnUpdate() {
  const float floor = hammerSize == HammerSize::Large ? kLargeFloor : kSmallFloor;
  const Vec3 at = object()->Position();
  // Only the position is corrected, not the speed, and a hammer in the hand is held up as well as
  // a falling one.
  if (at.y < floor) object()->SetPosition(Vec3(at.x, floor, at.z));
}

void Level3HammerControll::OnCollisionEnter(const Collision2D& collision) {
  const std::string& other = collision.object->name;
  if (other == "Ground" || other == "Ground1") {
    // If this hammer is still in the hand, the release gives it a fresh `force`, and the shake
    // below is sized by that one.
    StageLevel<Level3>()->DeactiveTouch();
    HitFeedback(force * kShakePerForce);
  } else if (other == "Wood" || other == "Wood1") {
    if (collision.relativeVelocity.y > kLoudLanding) AudioManager::PlaySFX(sfxHammerPutDown, 1);
    HitFeedback(force * kShakePerForce);
  } else if ((other == "HammerBig" || other == "HammerSmall") && force < kBlowAtLeast) {
    AudioManager::PlaySFX(sfxHammerHitHammer, 1);
    const auto hammer = HammerOf(collision.object);
    if (!hammer) return;
    // The receiver takes the force before it is zeroed here, and both are then blocked. Without
    // the block, the other hammer's own handler could hand the force straight back for the same
    // contact.
    if (hammer->IsCanPushForce()) {
      hammer->PushForce(force);
      BlockBackForce();
      force = 0;
    }
    // Done even when the push was refused, so a struck hammer is no longer drawn to its target.
    hammer->DeactiveJoin();
  }
}

void Level3Screw::OnCollisionEnter(const Collision2D& collision) { Hit(collision, false); }

void Level3Screw::OnCollisionStay(const Collision2D& collision) { Hit(collision, true); }

void Level3Screw::Hit(const Collision2D& collision, bool pushed) {
  const auto hammer = HammerOf(collision.object);
  if (!hammer) return;
  // A hammer still resting on the screw is freed from its joint, so it is not pulled on against
  // the head.
  if (pushed) hammer->DeactiveJoin();
  const auto level = StageLevel<Level3>();
  level->hammerPostDrop = {0, 0};
  const float f = -hammer->force;
  // Cleared as soon as it is read. Contact goes on for many steps, and each would otherwise drive
  // the screw again with the same drop.
  hammer->force = 0;
  if (f > kDriveAtLeast) {
    float to = object()->Position().y - f * kDrivePerForce;
    // A blow arriving during lasting contact that would pass the winning depth ends at a fixed
    // one. The first impact has no such limit.
    if (pushed && to < Level3::kDrivenBelow) to = kPushedLowest;
    // The depth is judged when the move completes, since the screw has not reached `to` before
    // then.
    tween::MoveY(object(), to, kScrewSeconds).OnComplete([this] { CheckDriven(); });
    AudioManager::PlaySFX(sfxHammerHit1.at(Random().Range(0, 2)), 1);
    if (!pushed) {
      // The effect goes to the middle of the contact: points (1,2) and (3,2) give (2,2). The
      // division needs at least one point.
      Vec2 mean{0, 0};
      for (const Vec2 point : collision.points) mean += point;
      level->FireHit(mean / static_cast<float>(collision.points.size()));
    }
  }
  // A hammer that only rests on the head is felt once, when it lands, and not at every step.
  if (!pushed || f > 0) Level3HammerControll::HitFeedback(f * kScrewShakePerForce);
}

void Level3Screw::CheckDriven() {
  const auto level = StageLevel<Level3>();
  // Later blows can bring a driven screw here again, and the ending flag keeps the level from
  // being ended twice.
  if (object()->Position().y < Level3::kDrivenBelow && !level->isEndingGame) level->EndGame();
}

}  // namespace kk::Tarrow::Game::Level3
