/*
 * Lets quick drags strip flowers of their petals and then rains petals over the scene. Each
 * FlowerController shuffles its petals into a queue when created, and OnDrag takes them from the
 * front and flings them. The flower whose queue runs empty raises the count in Level12. When that
 * count equals the number of flowers found at the start, Level12 runs the shower and ends the game
 * after its last petal.
 */
#include "levels/main/petals/petals.h"

#include "engine/scene/describe.h"
#include "toolkit/random_picks.h"

namespace kk {

KK_CLASS(Level12, LevelBase, flowerPartPrefab, spawnPos, flowers, countFlowersCompleted,
         audioSource);

namespace Level_12 {
KK_CLASS(FlowerController, Component, speed, m_Level, m_AudioSource, canvas, flowerParts,
         rectTransform, canvasGroup, idleState, leftState, rightState);
}

using Level_12::FlowerController;

void Level12::OnStart() {
  LevelBase::OnStart();
  flowers = FindAll<FlowerController>(Among::All);
  countFlowersCompleted = 0;
  audioSource = Get<AudioSource>();
}

void Level12::SetCountFlowersCompleted(int count) {
  countFlowersCompleted = count;
  // An exact match is enough, because each flower adds one only when its last petal goes. The
  // shower thus starts once.
  if (countFlowersCompleted != static_cast<int>(flowers.size())) return;
  if (audioSource) audioSource->Play();
  Start(Shower());
}

Routine Level12::Shower() {
  for (int n = 0; n < kShowerParts; ++n) {
    if (!flowerPartPrefab.empty()) {
      const Ref<Object> part =
          Instantiate(QxExtensionMethods::GetRandomElement(flowerPartPrefab), spawnPos->object());
      part->SetLocalPosition(Vec3(0));
      part->SetLocalScale(Vec3(Random().Range(0.5f, 1.f)));
      if (const auto body = part->Get<Rigidbody2D>()) {
        // The x part is never negative and the y part never positive, so petals are pushed to one
        // side and down by varying amounts.
        body->AddForce({20000 * Random().Value(), 20000 * Random().Range(-1.f, 0.f)});
      }
    }
    co_await Seconds(Random().Range(0.f, 0.001f));  // a frame, in effect
  }
  EndGame();
}

namespace Level_12 {

void FlowerController::OnCreate() {
  m_Level = FindFirst<Level12>(Among::All);
  m_AudioSource = Get<AudioSource>();
  rectTransform = Get<RectTransform>();
  canvasGroup = Get<CanvasGroup>();
  skeleton = object()->GetInChildren<Skeleton>(Among::All);
  flowerParts = object()->GetAllInChildren<Rigidbody2D>(Among::All);
  // Shuffled before the queue is filled, so petals leave in a random order. The queue is used up
  // by drags, while flowerParts keeps the whole list.
  QxExtensionMethods::Shuffle(flowerParts);
  flowerPartsQueue.assign(flowerParts.begin(), flowerParts.end());
}

void FlowerController::OnBeginDrag(const PointerEvent&) {
  if (m_AudioSource) m_AudioSource->Play();
}

void FlowerController::OnDrag(const PointerEvent& event) {
  const Vec2 d = event.delta;
  // Sideways movement of more than 10 pixels in a frame sways the flower and restarts the sound;
  // anything less queues the idle animation.
  if (d.x > 10) {
    if (m_AudioSource) m_AudioSource->Play();
    if (skeleton) skeleton->state.SetAnimation(0, rightState, false);
  } else if (d.x < -10) {
    if (m_AudioSource) m_AudioSource->Play();
    if (skeleton) skeleton->state.SetAnimation(0, leftState, true);
  } else if (skeleton) {
    skeleton->state.AddAnimation(0, idleState, true, 0);
  }

  const float length = Length(d);
  // A bare flower stops here, so it can't be counted twice. A slow drag sways the flower but takes
  // no petal.
  if (flowerPartsQueue.empty() || length <= speed) return;

  // The number of petals is length / speed rounded up. At a speed of 50, a frame of 120 pixels
  // gives 2.4 and flings three petals, and one of 100 flings two. A petal that no longer exists
  // still uses up its turn.
  for (int k = 0; length / speed > static_cast<float>(k) && !flowerPartsQueue.empty(); ++k) {
    const Ref<Rigidbody2D> part = flowerPartsQueue.front();
    flowerPartsQueue.pop_front();
    if (!part) continue;
    // The petal moves up to the flower's parent, so that it no longer follows the flower, and only
    // then gets its physics switched on.
    part->object()->SetParent(object()->Parent());
    part->simulated = true;
    part->bodyType = BodyType::Dynamic;
    const float sideways = static_cast<float>(Random().Range(-10000, 10000));
    part->AddForce(d / length * kFlingForce + Vec2(sideways, 0));
    Destroy(part->object(), kPartLife);
  }

  if (flowerPartsQueue.empty()) {
    m_Level->SetCountFlowersCompleted(m_Level->CountFlowersCompleted() + 1);
    if (m_AudioSource) m_AudioSource->Stop();
  }
}

void FlowerController::OnEndDrag(const PointerEvent&) {
  if (skeleton) skeleton->state.AddAnimation(0, idleState, true, 0);
  if (m_AudioSource) m_AudioSource->Stop();
}

}  // namespace Level_12
}  // namespace kk
