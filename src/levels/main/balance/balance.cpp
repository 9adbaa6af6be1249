#include "levels/main/balance/balance.h"

#include "engine/base/random.h"
#include "engine/physics2d/rigidbody.h"
#include "engine/scene/describe.h"
#include "engine/scene/scenes.h"

namespace kk::WqScripts {

KK_CLASS(Level38, LevelBase, maxTime, target, hand, audioClock, clock, clockFill, startRotation,
         StartCountDown);

void Level38::OnStart() {
  LevelBase::OnStart();
  waitToReset = false;
  target->Rotate({0, 0, Random().Range(-kMostStartTilt, kMostStartTilt)});
  audioSource = Get<AudioSource>();
  startGame = false;
}

// Every grab of the hand asks for the start, but only the first starts the watch: a later one
// would set its ticking going again, after the win too, when the watch has been stopped.
void Level38::StartCountDown() {
  if (startGame || isEndingGame) return;
  startGame = true;
  audioClock->Play();
  target->Get<Rigidbody2D>()->bodyType = BodyType::Dynamic;
}

bool Level38::HasFallen() const {
  const float tilt = target->Angle();
  return (kMostTilt < tilt && tilt < 360 - kMostTilt) || target->Position().y < hand->Position().y;
}

void Level38::OnUpdate() {
  if (isEndingGame || waitToReset || !startGame) return;
  currentTime += Time::Delta();
  const float share = currentTime / maxTime;
  clock->fillAmount = share;
  clockFill->object()->SetLocalRotation(FromEuler({0, 0, startRotation - 360 * share}));
  if (currentTime >= maxTime) {
    EndGame();
    return;
  }
  if (!HasFallen()) return;

  audioSource->Play();
  waitToReset = true;
  After(kResetSeconds, [this] {
    waitToReset = false;
    startGame = false;
    // A skip in that second has ended the level, and the win panel is on its way.
    if (!isEndingGame) scenes::Load(scenes::ActiveName());
  });
}

}  // namespace kk::WqScripts
