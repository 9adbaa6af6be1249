/*
 * Pull turns downward finger moves on the strip into running targets for the strip, the roll, its
 * lines and its shadow, and tweens bring each piece to its latest target. OnUpdate watches where
 * the strip really is; once it has passed kEmptyBelow, RunEmpty shuts off the pulling, drops the
 * strip and starts the wobble that ends the level. The small components at the end work from their
 * own height: two leap to repeat a pattern, and two follow a curve.
 */
#include "levels/tarrow/paper_roll/paper_roll.h"

#include "core/audio_manager.h"
#include "engine/scene/describe.h"
#include "engine/tween/tween.h"

namespace kk::Tarrow::Game::Level5 {
namespace {

constexpr float kPullSeconds = 0.1f;
constexpr float kRollShrink = 1400;  // world units of strip to one whole of the roll's y scale
constexpr float kFlickStretch = 25;  // a flick takes this many times its last interval
constexpr int kRollSoundMs = 500;
constexpr float kDropTo = -800, kDropSeconds = 0.6f;
constexpr float kWobbleSeconds = 0.1f;
constexpr int kWobbleMs = 100, kWobbleSteps = 5;

// The empty roll's bounces: -0.5, +0.6, -0.3, +0.8, -0.1.
float WobbleOffset(int step) { return 0.1f * step - (step % 2 == 0 ? 0.5f : -0.5f); }

}  // namespace

KK_CLASS(Level5, TarrowLevelBase, gobPaperLine, gpbRoll, sprRollRenderer, gobShitLine, sprRolls,
         gobShadowRoll, sfxRollEmpty, sfxRollPaperClick, sfxRollPaper, shitLinePost, lastPost,
         isTapPaper, isGameActive, distanceMove, rollScale, targetMovePaperLine, shadowPosition,
         timeMove, isVibrate, isPlaySFX);
KK_CLASS(LoopItemDown, Component, limitJumpTotal, yTarget, yJumpValue, jumpTime);
KK_CLASS(LoopItemUp, Component, limitJumpTotal, yTarget, yJumpValue, jumpTime);

void Level5::OnStart() {
  TarrowLevelBase::OnStart();
  isGameActive = true;
}

void Level5::BeganEvent(Vec2 vPos) {
  TarrowLevelBase::BeganEvent(vPos);
  if (gobTouchSelected && gobTouchSelected->name == "PaperLine") {
    AudioManager::PlaySFX(sfxRollPaperClick, 1);
    isTapPaper = true;
  }
}

void Level5::MoveEvent(Vec2 vPos) {
  TarrowLevelBase::MoveEvent(vPos);
  if (!isGameActive || !isTapPaper) return;
  const float d = currentMovePost.y - lastMovePost.y;
  // Only the way down pulls. An upward move still shifts lastMovePost, so the next pull counts
  // from where the finger turned, and nothing winds back.
  if (d < 0) Pull(d, d / kRollShrink, d, kPullSeconds);
  lastMovePost = currentMovePost;
}

void Level5::UpEvent(Vec2 vPos) {
  const float t = Interval(currentTimeMove, Time::Now());
  TarrowLevelBase::UpEvent(vPos);
  if (isGameActive && isTapPaper) {
    const float d = currentMovePost.y - lastMovePost.y;
    if (d < 0) {
      // The speed itself serves as the distance: 10 units down in 0.05 seconds gives -200, spread
      // over 0.05 * 25 = 1.25 seconds.
      const float v = d / t;
      Pull(v, v / kRollShrink, v, t * kFlickStretch);
    }
  }
  isTapPaper = false;
}

// The targets add up apart from the pieces, so killing a tween halfway loses no distance. A pull
// of -14 takes the strip's target from 85.4 to 71.4 and the roll's scale from 1 to 0.99, while the
// lines go up by 14. A strip target of -744 means 829.4 units pulled, and a roll scale of about
// 0.41.
void Level5::Pull(float distance, float scale, float edge, float time) {
  timeMove = time;

  distanceMove += distance;
  tween::Kill(gobPaperLine);
  tween::MoveY(gobPaperLine, distanceMove, timeMove).Ease(Ease::OutQuart);

  rollScale += scale;
  tween::Kill(gpbRoll);
  tween::ScaleY(gpbRoll, rollScale, timeMove).Ease(Ease::OutQuart);

  targetMovePaperLine -= edge;
  tween::Kill(gobShitLine);
  tween::MoveY(gobShitLine, targetMovePaperLine, timeMove).Ease(Ease::OutQuart).OnUpdate([this] {
    RollSound();
  });

  shadowPosition += scale;
  tween::Kill(gobShadowRoll);
  tween::MoveY(gobShadowRoll, shadowPosition, timeMove);
}

void Level5::RollSound() {
  // Below the limit no new sound may start: RunEmpty has stopped the rolling, but does not kill
  // the lines' tween that calls this.
  if (isPlaySFX || gobPaperLine->Position().y <= kEmptyBelow) return;
  isPlaySFX = true;
  AudioManager::PlaySFX(sfxRollPaper, 1);
  StartTask(CoolRollSound());
}

Routine Level5::CoolRollSound() {
  co_await Delay(kRollSoundMs);
  isPlaySFX = false;
}

void Level5::OnUpdate() {
  TarrowLevelBase::OnUpdate();
  // The strip falls on to -800, below the limit, so isGameActive is what keeps RunEmpty to a
  // single run.
  if (isGameActive && gobPaperLine->Position().y < kEmptyBelow) RunEmpty();
}

void Level5::RunEmpty() {
  AudioManager::StopSFX();
  isGameActive = false;

  tween::Kill(gobPaperLine);
  tween::MoveY(gobPaperLine, kDropTo, kDropSeconds);

  sprRollRenderer->sprite = sprRolls.at(0);
  // The last pull's tween must go first, or it would shrink the roll again after the scale is put
  // back to full height.
  tween::Kill(gpbRoll);
  gpbRoll->SetLocalScale(Vec3(1, 1, 0));
  gobShitLine->SetActive(false);
  StartTask(WobbleEmpty());
}

Routine Level5::WobbleEmpty() {
  // Each bounce is measured from this resting height, so the offsets do not add up.
  const float p = gpbRoll->Position().y;
  AudioManager::PlaySFX(sfxRollEmpty, 1);
  tween::Fade(gobShadowRoll->Get<SpriteRenderer>(), 0, kWobbleSeconds);
  for (int i = 0; i < kWobbleSteps; ++i) {
    tween::MoveY(gpbRoll, p + WobbleOffset(i), kWobbleSeconds);
    co_await Delay(kWobbleMs);
    // The tween and the wait are equally long; the kill keeps a late tween from pulling against
    // the next one.
    tween::Kill(gpbRoll);
  }
  AudioManager::StopSFX();
  co_await Delay(kWobbleMs);
  tween::MoveY(gpbRoll, p, kWobbleSeconds);
  co_await Delay(kWobbleMs);
  EndGame();
}

void LoopItemDown::OnUpdate() {
  // One leap a frame at most. With yTarget -10 and yJumpValue 30, a piece at -10.5 goes to 19.5. A
  // limit of 0 means no leap.
  if (jumpTime >= limitJumpTotal || object()->Position().y > yTarget) return;
  ++jumpTime;
  object()->Translate(Vec3(0, yJumpValue, 0));
}

void LoopItemUp::OnUpdate() {
  if (jumpTime >= limitJumpTotal || object()->Position().y < yTarget) return;
  ++jumpTime;
  object()->Translate(Vec3(0, -yJumpValue, 0));
}

}  // namespace kk::Tarrow::Game::Level5

namespace kk::Tarrow::Game::Level3 {

KK_CLASS(LineRoll, Component, animationCurve, spriteRenderer);
KK_CLASS(ShitRoll, Component, animationCurve);

void LineRoll::OnUpdate() {
  spriteRenderer->color = {0.4f, 0.4f, 0.4f, animationCurve.Evaluate(object()->Position().y)};
}

void ShitRoll::OnUpdate() {
  const float y = object()->Position().y;
  // Worked out afresh from y each frame, so a sideways shift made elsewhere does not last.
  object()->SetPosition(Vec3(animationCurve.Evaluate(y), y, 0));
}

}  // namespace kk::Tarrow::Game::Level3
