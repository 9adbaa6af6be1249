// A roll of paper hangs on the wall. Pulling its strip down unrolls it, sheet by sheet, until the
// roll is empty.
#pragma once

#include <vector>

#include "engine/render/sprite_renderer.h"
#include "levels/tarrow/common/tarrow_level_base.h"

namespace kk::Tarrow::Game::Level5 {

class Level5 : public TarrowLevelBase {
 public:
  // Below this world y the strip has left the roll.
  static constexpr float kEmptyBelow = -744;

  Ref<Object> gobPaperLine;  // the strip, "PaperLine"
  Ref<Object> gpbRoll;
  Ref<SpriteRenderer> sprRollRenderer;
  Ref<Object> gobShitLine;       // the lines on the roll's face, which turn as it unrolls
  std::vector<Sprite> sprRolls;  // 0: the empty roll
  Ref<Object> gobShadowRoll;     // with a sprite renderer
  AudioClip sfxRollEmpty, sfxRollPaperClick, sfxRollPaper;
  Vec2 shitLinePost{0, -36.2f};
  Vec2 lastPost;
  bool isTapPaper = false;
  bool isGameActive = false;
  float distanceMove = 85.4f;     // where the strip is going, in world y
  float rollScale = 1;            // the roll's y scale that it is going to
  float targetMovePaperLine = 0;  // where the lines are going, in world y
  float shadowPosition = 6.11f;   // where the shadow is going, in world y
  float timeMove = 0;             // seconds that the latest pull takes
  bool isVibrate = false;
  bool isPlaySFX = false;  // the rolling sound is cooling down

 protected:
  void OnStart() override;
  void OnUpdate() override;
  void BeganEvent(Vec2 vPos) override;
  void MoveEvent(Vec2 vPos) override;
  void UpEvent(Vec2 vPos) override;

 private:
  // A downward pull: `distance` and `edge` in world units, `scale` in the roll's y scale.
  void Pull(float distance, float scale, float edge, float time);
  void RollSound();
  Routine CoolRollSound();
  void RunEmpty();
  Routine WobbleEmpty();
};

// A piece of the strip's pattern that, once below `yTarget`, leaps `yJumpValue` up, so that a few
// pieces look like an endless strip. It leaps `limitJumpTotal` times at most.
class LoopItemDown : public Component {
 public:
  int limitJumpTotal = 0;
  float yTarget = 0, yJumpValue = 0;  // world y, and world units
  int jumpTime = 0;

 protected:
  void OnUpdate() override;
};

// The same, for pieces that rise: once above `yTarget` they leap down.
class LoopItemUp : public Component {
 public:
  int limitJumpTotal = 0;
  float yTarget = 0, yJumpValue = 0;
  int jumpTime = 0;

 protected:
  void OnUpdate() override;
};

}  // namespace kk::Tarrow::Game::Level5

namespace kk::Tarrow::Game::Level3 {

// A line on the roll's face, grey and as opaque as its curve says at its height.
class LineRoll : public Component {
 public:
  Curve animationCurve;  // world y to alpha
  Ref<SpriteRenderer> spriteRenderer;

 protected:
  void OnUpdate() override;
};

// Keeps a line on the roll's curved face: its x follows its height.
class ShitRoll : public Component {
 public:
  Curve animationCurve;  // world y to world x

 protected:
  void OnUpdate() override;
};

}  // namespace kk::Tarrow::Game::Level3
