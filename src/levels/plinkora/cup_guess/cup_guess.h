// Cups turned upside down on a table, laid out in rows for the first round of a guessing game. The
// game goes no further yet: the cups stay still, and the level has no win of its own.
#pragma once

#include <vector>

#include "engine/base/curve.h"
#include "engine/pointer/pointer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/routine.h"
#include "engine/tween/tween.h"
#include "levels/plinkora/common/contract.h"
#include "toolkit/camera_fit.h"

namespace kk::Plinkora::Levels::GuessCup {

// One cup. A press flashes it and raises `onSelect`, but only while it is interactable.
class CupToGuess : public Component, public PointerListener {
 public:
  Event<Ref<CupToGuess>> onSelect;
  Color colorSelect{0.5f, 0.5f, 0.5f, 1};  // the tint at a press, which fades back to white
  Ref<SpriteRenderer> spriteRenderer;
  float durationTweenColor = 0.2f;
  Ease easeTweenColor = Ease::OutBack;
  Color colorInteractable = colors::kWhite;
  Color colorNotInteractable{0.5f, 0.5f, 0.5f, 1};

  bool IsInteractable() const { return _isInteractable; }
  void SetInteractable(bool interactable);

 private:
  void OnPointerDown() override;

  Tween _tweenColor;
  bool _isInteractable = true;
};

class LevelGuessCup : public LevelBase {
 public:
  struct RoundPlayConfig {
    std::vector<int> numCupEachRow;  // row 0, the lowest, first
    float shuffleSpeedMultiplier = 1;
  };

  Vec2 cupSize{1, 1};  // one cup's cell
  Vec2 spacing{1, 1};  // between the cups of a row (x) and between rows (y)
  Vec2 margin{1, 1};   // around the largest layout, on each side
  Vec2 extrudedBoundarySizeScale{1, 1.5f};
  Ref<Object> boundaryQuad;  // scaled to the boundary, for the camera to frame
  Ref<CameraMatchWorldBound> cameraMatchWorldBound;
  Vec2 positionOffset;  // the centre of the layout
  int _currentRoundIndex = 0;
  std::vector<RoundPlayConfig> roundPlayConfigs;
  RoundPlayConfig lastRoundConfig;  // only its size counts
  Ref<CupToGuess> prefabCup;
  std::vector<std::vector<Ref<CupToGuess>>> cupEachRows;
  int __previewRoundIndexEditor = -1;  // the round whose cells the guides show; -1 for none

  // The rest of the game is not played yet; a scene may set these for it all the same.
  struct IntRange {
    int min = 0;
    int max = 0;
  };
  Ref<AudioSource> audioSource;
  std::vector<Ref<Object>> guessObjects;  // one for each round
  float delayBetweenCupAppear = 0.1f;
  float cupInitPositionX = 15;
  float durationAppearCup = 0.5f;
  Ease easeAppearCup = Ease::OutQuad;
  AudioClip sfxAppearCup;
  Vec2 pitchRangeAppearCup{0.9f, 1.1f};
  HapticType hapticAppearCup = HapticType::LightImpact;
  float durationLiftUpCup = 0.5f;
  Ease easeLiftUpCup = Ease::OutQuad;
  float durationPutDownCup = 0.5f;
  Ease easePutDownCup = Ease::OutQuad;
  float delayFirstShuffle = 1;
  IntRange numShuffleEachRound{7, 10};
  float delayBetweenShuffle = 0.5f;
  float durationShuffle = 0.5f;
  Curve easeMoveStraightOnShuffle = Curve::EaseInOut(0, 0, 1, 1);
  Curve easeMovePependicularOnShuffle = Curve::Linear(0, 0, 1, 0);
  float waitAfterLastShuffle = 1;
  AudioClip sfxShuffle;
  Vec2 pitchRangeShuffle{0.9f, 1.1f};
  HapticType hapticShuffle = HapticType::LightImpact;
  AudioClip sfxSelect;
  HapticType hapticSelect = HapticType::LightImpact;

  // The boundary that holds the largest layout of all the rounds, with its margin.
  Vec2 BoundarySize() const;
  // Where cup `column` of a row of `count` cups sits, in a layout of `rows` rows.
  Vec3 CupPosition(int row, int column, int count, int rows) const;

 protected:
  void OnStart() override;

 private:
  Routine PlayRound(RoundPlayConfig config);
};

}  // namespace kk::Plinkora::Levels::GuessCup
