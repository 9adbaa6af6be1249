/*
 * Runs a bat-and-ball level. The ball's collision handler resets its speed at each bounce, the
 * paddle follows the drag along x, and the box parts crack and then vanish under hits from objects
 * tagged "Player". A part that goes reports to Level13 through ChangeStateBox, which only plays a
 * sound and counts. The win takes another path: CompleteDuck collects ducks and ends the game at
 * targetPoint.
 */
#include "levels/main/paddle/paddle.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/scene/describe.h"
#include "toolkit/random_picks.h"

namespace kk {

KK_CLASS(Level13, LevelBase, targetPoint, currentState, bearImage, bearTrapped, audioSource,
         listDuck, ball, tfBear, bearFree, bearLaugh, rbBear, audioClipHitPaddle, brokenParts,
         canvas, CompleteDuck);

namespace Level_13 {
KK_CLASS(BallController, Component, audioClipHitWall, paddle, speed, audioSource, rb, currentSpeed,
         cdPaddle, audioClipHitPaddle, currentHeight);
KK_CLASS(BoxPartController, Component, currentState, partNormal, partBroken, box, audioSource,
         otherParts);
KK_CLASS(PaddleController, Component, rectTransform, canvas, canvasGroup, animator, level, Bump);
}  // namespace Level_13

void Level13::OnCreate() {
  LevelBase::OnCreate();
  audioSource = Get<AudioSource>();
  currentState = 0;
  if (bearImage) bearImage->sprite = bearTrapped;
  listDuck.clear();
}

// Null and repeated ducks are dropped, so the list grows by one different duck at a time. It
// therefore meets targetPoint exactly once, and ducks that come later can't end the game again.
void Level13::CompleteDuck(Ref<Object> duck) {
  if (!duck || std::find(listDuck.begin(), listDuck.end(), duck) != listDuck.end()) return;
  listDuck.push_back(duck);
  if (static_cast<int>(listDuck.size()) == targetPoint) EndGame();
}

void Level13::ChangeStateBox() {
  if (audioSource) audioSource->Play();
  ++currentState;
}

namespace Level_13 {

namespace {

float AngleOf(Vec2 velocity) { return Degrees(std::atan2(velocity.y, velocity.x)); }

}  // namespace

void BallController::OnStart() {
  audioSource = Get<AudioSource>();
  rb = Get<Rigidbody2D>();
  // `speed` is a divisor, so a larger value makes a slower ball. A 1080 by 1920 display has a
  // diagonal of about 2203, which over 400 gives about 5.5.
  currentSpeed = Length(paddle->canvas->DisplaySize()) / speed;
  log::Info("Ball speed {}", currentSpeed);
  rb->SetVelocity(Normalized(kStartDirection) * currentSpeed);
}

void BallController::OnCollisionEnter(const Collision2D&) {
  Vec2 velocity = rb->Velocity();
  const float angle = AngleOf(velocity);
  const float a = std::abs(angle);
  // Adds half the ball's speed to one component, keeping its sign; a zero component goes negative.
  // At speed 6, a flight of (0, 6) becomes (-3, 6), which turns it from 90 to about 117 degrees.
  // `velocity` is captured by reference, so the second log shows the new angle.
  const auto nudge = [&](float& along) {
    log::Info("Before: {}", angle);
    along += (along > 0 ? 1.f : -1.f) * currentSpeed / 2;
    log::Info("After: {}", AngleOf(velocity));
  };
  // The absolute angle runs from 0 to 180, so 90 covers both up and down, while level flight needs
  // a test at each end. Without the nudge the ball could bounce to and fro on one line for ever.
  if (std::abs(a - 90) < kNudgeAngle) {
    nudge(velocity.x);
  } else if (a < kNudgeAngle || std::abs(a - 180) < kNudgeAngle) {
    nudge(velocity.y);
  }
  // The nudge also lengthens the velocity, so it is scaled back to currentSpeed here.
  if (Length(velocity) > 0) rb->SetVelocity(Normalized(velocity) * currentSpeed);
  if (!audioClipHitWall.empty() && audioSource) {
    audioSource->PlayOneShot(QxExtensionMethods::GetRandomElement(audioClipHitWall));
  }
}

void BoxPartController::OnStart() {
  if (partNormal) partNormal->SetActive(true);
  if (partBroken) partBroken->SetActive(false);
  currentState = 0;
  box = FindFirst<Level13>(Among::All);
  audioSource = Get<AudioSource>();
}

void BoxPartController::OnCollisionEnter(const Collision2D& collision) {
  if (!collision.object || collision.object->tag != "Player") return;
  if (audioSource) audioSource->Play();
  // The first hit only swaps the pictures. The second reports to the level before the part
  // destroys itself, so ChangeStateBox counts parts gone, not hits.
  if (currentState == 0) {
    currentState = 1;
    if (partNormal) partNormal->SetActive(false);
    if (partBroken) partBroken->SetActive(true);
  } else if (currentState == 1) {
    box->ChangeStateBox();
    Destroy(object());
  }
}

void PaddleController::OnCreate() { level = FindFirst<Level13>(Among::All); }

void PaddleController::Bump() {
  if (animator) animator->Play("bump");
}

void PaddleController::OnBeginDrag(const PointerEvent&) {
  log::Info("Start Dragging");
  if (canvasGroup) canvasGroup->blocksRaycasts = false;
}

void PaddleController::OnDrag(const PointerEvent& event) {
  if (level && level->isEndingGame) return;
  // The drag comes in screen pixels and the anchored position is in canvas units, hence the
  // division. A display 1080 wide at scale 1 has a half of 540 and lets x run from -340 to 340.
  // std::clamp needs its lower bound not to exceed the upper, so the canvas must be at least 400
  // units wide.
  const float scale = canvas->ScaleFactor();
  Vec2 position = rectTransform->AnchoredPosition();
  position.x += event.delta.x / scale;
  const float half = canvas->DisplaySize().x / scale / 2;
  position.x = std::clamp(position.x, -half + kEdgeMargin, half - kEdgeMargin);
  rectTransform->SetAnchoredPosition(position);
}

void PaddleController::OnEndDrag(const PointerEvent&) {
  // Undoes what OnBeginDrag switched off; without it the paddle would stay transparent to the
  // pointer after its first drag.
  if (canvasGroup) canvasGroup->blocksRaycasts = true;
}

}  // namespace Level_13
}  // namespace kk
