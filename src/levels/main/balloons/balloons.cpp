/*
 * Pumps up balloons one after another and pops the released ones. OnLateUpdate follows the dragged
 * handle and turns a push below the lower limit into a Stroke, which inflates the balloon at
 * currentBallIndex. When that tween ends, the balloon either bursts and stays on the pump or is
 * released by ChangeBall, which brings up the next. PawRound sends the cat's hand to each active
 * balloon, and ChangeBall then pops those already released. The level ends when no balloon is
 * active.
 */
#include "levels/main/balloons/balloons.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/haptics/haptics.h"
#include "engine/physics2d/collider.h"
#include "engine/physics2d/rigidbody.h"
#include "engine/scene/describe.h"
#include "engine/scene/time.h"
#include "engine/tween/tween.h"
#include "utilities/object_pool.h"

namespace kk {

KK_CLASS(Level55, LevelBase, bar, particlePop, speed, limitYTop, limitYBottom, sfxPop, sfxBump,
         sfxCollide, dragBar, listBalls, currentBallIndex, direction, currentMaxY, lastPosY,
         timePause, readyBall, audioSource, cat_hand, prefabPinchInPipe, durationPinchInPipeMove,
         pinchSizeCurve, path, ChangeBall, PopBalloons);

void Level55::OnStart() {
  LevelBase::OnStart();
  dragBar = bar->Get<DragObject2D>();
  audioSource = Get<AudioSource>();
  currentBallIndex = 0;
}

void Level55::OnLateUpdate() {
  if (isEndingGame) return;
  if (timePause > 0) timePause -= Time::Delta();
  if (!dragBar->IsDragging()) return;

  // The peak is where the handle stood highest since the last stroke; standing still lowers it to
  // where it stands, so only the height it is pushed down from counts.
  const float y = bar->Position().y;
  direction = y < lastPosY;
  currentMaxY = y != lastPosY ? std::max(currentMaxY, y) : y;
  // Keeping the peak at or above the lower limit means that a stroke never has a negative
  // strength.
  currentMaxY = std::max(currentMaxY, limitYBottom);
  lastPosY = y;

  if (y >= limitYBottom || timePause > 0) return;
  log::Info("{} MaxY: {} timePause: {}", direction, currentMaxY, timePause);
  // Once the last balloon has gone, the pump has nothing on it and a stroke does nothing.
  if (direction && HasBall()) Stroke();
}

void Level55::Stroke() {
  haptics::Play(HapticType::MediumImpact);
  audioSource->PlayOneShot(sfxCollide);
  const Ref<Object> ball = listBalls[currentBallIndex];
  const Vec3 scale = ball->LocalScale();

  if (scale.x >= kFull && scale.y >= kFull) {
    tween::Scale(ball, kBulge, kPopSeconds).OnComplete([this, ball] {
      audioSource->PlayOneShot(sfxPop);
      particlePop->object()->SetPosition(ball->Position());
      particlePop->Play();
      ball->SetLocalScale(kLimp);
      readyBall = false;
    });
    return;
  }

  // The strength is speed times the share of the travel the handle was raised: with a speed of
  // 0.4, a peak halfway between the limits adds 0.2 to each axis.
  const float s = speed * (currentMaxY - limitYBottom) / (limitYTop - limitYBottom);
  timePause = kStrokePause;
  Start(Puff(s));
  // Forgetting the peak makes the handle rise again before it can inflate. If it only goes on
  // downward, the peak becomes limitYBottom and the strength zero.
  currentMaxY = -std::numeric_limits<float>::infinity();
  audioSource->volume = std::clamp(s, 0.f, 1.f);
  audioSource->PlayOneShot(sfxBump);
  const Vec3 to(std::clamp(scale.x + s, 0.f, kMostInflated),
                std::clamp(scale.y + s, 0.f, kMostInflated), 1);
  tween::Scale(ball, to, kInflateSeconds).OnComplete([this, ball] {
    const Vec3 now = ball->LocalScale();
    // Bursting is tested first, since such a balloon would pass the test for a full one as well.
    if (now.x >= kOverFull && now.y >= kOverFull) {
      Burst(ball);
    } else if (now.x >= kFull || now.y >= kFull) {
      readyBall = true;
      ChangeBall(currentBallIndex);
    }
  });
}

// The index does not advance, so the same balloon, now limp, has to be pumped up again.
void Level55::Burst(Ref<Object> ball) {
  audioSource->PlayOneShot(sfxPop);
  particlePop->object()->SetPosition(ball->Position());
  particlePop->Play();
  tween::Scale(ball, kBulge, kPopSeconds).OnComplete([ball] { ball->SetLocalScale(kLimp); });
}

// Does two jobs, depending on the index. The balloon on the pump is released, but only when
// readyBall says that it is full; an earlier one is popped. For any other index nothing happens.
void Level55::ChangeBall(int index) {
  if (index == currentBallIndex && readyBall) {
    readyBall = false;
    const Ref<Object> ball = listBalls.at(index);
    ball->SetParent(nullptr);
    if (const auto body = ball->Get<Rigidbody2D>()) body->SetKinematic(false);
    if (const auto collider = ball->Get<Collider2D>()) collider->isTrigger = false;
    ++currentBallIndex;
    if (HasBall()) listBalls[currentBallIndex]->SetActive(true);
  } else if (index >= 0 && index < currentBallIndex && index < std::ssize(listBalls)) {
    Start(Pop(index));
  }
}

Routine Level55::Pop(int index) {
  const Ref<Object> ball = listBalls[index];
  co_await tween::Scale(ball, kBulge, kPopSeconds);
  audioSource->PlayOneShot(sfxPop);
  co_await tween::Scale(ball, kLimp, kPopSeconds);
  particlePop->object()->SetPosition(ball->Position());
  particlePop->Play();
  ball->SetActive(false);
  // Releasing a balloon activates the next one, so popping earlier balloons cannot end the level
  // while another waits on the pump.
  if (std::ranges::none_of(listBalls, [](const Ref<Object>& b) { return b->ActiveSelf(); })) {
    EndGame();
  }
}

// A puff of air runs down the hose, from its end to its start, and shrinks as it goes.
Routine Level55::Puff(float size) {
  const auto pool = ObjectPoolDictArray::Instance();
  const Ref<Object> puff = pool->GetGameObject(prefabPinchInPipe);
  if (!puff) co_return;
  puff->SetLocalAngle(Random().Range(0.f, 360.f));
  const float start = Time::Now();
  while (true) {
    const float progress = (Time::Now() - start) / durationPinchInPipeMove;
    if (progress >= 1) break;
    // The path is walked backwards: at a progress of 0.25 the puff is at 0.75 of it.
    puff->SetPosition(path->PointAtTime(std::clamp(1 - progress, 0.f, 1.f)));
    puff->SetLocalScale(size * pinchSizeCurve.Evaluate(progress));
    co_await NextFrame();
  }
  pool->ReleaseGameObject(puff);
}

void Level55::PopBalloons() { Start(PawRound()); }

Routine Level55::PawRound() {
  for (int i = 0; i < std::ssize(listBalls); ++i) {
    const Ref<Object> ball = listBalls[i];
    if (!ball->ActiveSelf()) continue;
    // The hand heads for where the balloon was when the move began. The pop goes by index, so it
    // works even if the balloon has drifted away since.
    tween::Move(cat_hand, ball->Position(), kPawSeconds).OnComplete([this, i] {
      ChangeBall(i);
      tween::MoveX(cat_hand, kPawAwayX, kPawAwaySeconds);
    });
    // The round waits a fixed time for each visit, not for the tweens, so kPawVisitSeconds has to
    // leave room for the hand to arrive before it is sent on.
    co_await Seconds(kPawVisitSeconds);
  }
}

}  // namespace kk
