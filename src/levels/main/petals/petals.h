// Flowers on a sill shed their petals to quick swipes; when all are bare, petals rain down.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "core/level_base.h"
#include "engine/animation/skeleton.h"
#include "engine/audio/audio_source.h"
#include "engine/physics2d/rigidbody.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/rect_transform.h"

namespace kk {
namespace Level_12 {
class FlowerController;
}

class Level12 : public LevelBase {
 public:
  std::vector<Ref<Object>> flowerPartPrefab;  // the petals of the final shower, each with a body
  Ref<RectTransform> spawnPos;                // where the shower comes from
  std::vector<Ref<Level_12::FlowerController>> flowers;
  int countFlowersCompleted = 0;
  Ref<AudioSource> audioSource;

  static constexpr int kShowerParts = 401;

  int CountFlowersCompleted() const { return countFlowersCompleted; }
  // Once every flower is bare, the shower begins.
  void SetCountFlowersCompleted(int count);

 protected:
  void OnStart() override;

 private:
  Routine Shower();
};

namespace Level_12 {

// A flower that sways to a drag and flings a petal for each `speed` pixels of a frame's movement.
class FlowerController : public Component, public DragListener {
 public:
  float speed = 50;  // Screen pixels of a frame's drag for each petal flung
  Ref<Level12> m_Level;
  Ref<AudioSource> m_AudioSource;  // the rustle
  Ref<Canvas> canvas;
  std::vector<Ref<Rigidbody2D>> flowerParts;
  std::deque<Ref<Rigidbody2D>> flowerPartsQueue;
  Ref<RectTransform> rectTransform;
  Ref<CanvasGroup> canvasGroup;
  Ref<Skeleton> skeleton;
  std::string idleState = "idle", leftState = "left", rightState = "right";

  static constexpr float kFlingForce =
      10000;                              // along the drag, plus as much again at random sideways
  static constexpr float kPartLife = 10;  // seconds

 protected:
  void OnCreate() override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
};

}  // namespace Level_12
}  // namespace kk
