// A box of tissues. One sheet at a time rises to the slot; pulled up, it catches there, stretches,
// and tears free, to be flung away. The next rises meanwhile, and when the last sheet of the box
// has fallen out of sight the box is done.
#pragma once

#include <functional>
#include <vector>

#include "engine/pointer/pointer.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "levels/plinkora/common/contract.h"
#include "utilities/typed_pools.h"

namespace kk::Plinkora::Levels::Lv38 {

class Paper : public Component, public PointerListener {
 public:
  enum class State { HIDDEN, TWEEN_TOP, ON_TOP, STUCK, ON_AIR };
  using Callback = std::function<void(Ref<Paper>)>;

  // Sorting orders of the sheet.
  static constexpr int SpriteSortOrderHidden = 0;
  static constexpr int SpriteSortOrderTop = 1;
  static constexpr int SpriteSortOrderOnAir = 5;

  Ref<SortingGroup> sortingGroup;
  Ref<SpriteRenderer> spriteRendererUp, spriteRendererDown;
  HapticType vibrateOnStartDrag = HapticType::Selection;
  AudioClip sfxOnStartDrag;
  float deltaYEmitDragEvent = 0.1f;  // rise between two pull steps
  HapticType vibrateOnStartStuck = HapticType::LightImpact;
  float positionStuckOffsetY = 0.5f;  // above the slot, where it tears free
  Vec3 scaleStuck{0.5f, 2, 1};        // just as it tears
  float lerpStuck = 0.1f;
  float deltaYMulOnStuck = 0.5f;
  std::vector<AudioClip> sfxBreakStuck;
  HapticType vibrateBreakStuck = HapticType::Success;
  Vec3 scaleOnAir{0.7f, 1.75f, 1};
  Curve moveDistanceMulAfterBreakStuckOverTime;  // over the share of the duration
  float durationMoveDistanceMulAfterBreakStuck = 0.2f;
  Vec2 initFlyOnAirVelocityRange{7, 8};
  Vec3 constForce{0, -50, 0};
  float positionYDisappeared = -10;

  State CurrentState() const { return _state; }
  bool IsDragging() const { return _isDragging; }

  void SetUp(Ref<AudioSource> audioSource, Sprite up, Sprite down, Vec3 positionHole,
             Vec3 startPosition, Callback onDraging, Callback onBreakStuck, Callback onDisappeared);
  void ShowOnTop(float x, float y);

 protected:
  void OnCreate() override;
  void OnUpdate() override;
  void OnPointerDown() override;
  void OnPointerDrag() override;
  void OnPointerUp() override;

 private:
  Vec3 PointerWorld() const;
  void BreakStuck();
  Routine FollowLoosely();

  State _state = State::HIDDEN;
  Ref<Object> _transform;
  Ref<AudioSource> _audioSource;
  float _prevPaperPosYEmitDragEvent = 0;
  float _moveDistanceMulAfterBreakStuck = 1;
  Vec3 _positionHole;
  float _zCoord = 0;
  Vec3 _prevWorldPos;
  bool _isDragging = false;
  Vec3 _velocity;
  Tween _tweenToTop;
  Callback _onDraging, _onBreakStuck, _onDisappeared;
};

class Level0038 : public LevelBase {
 public:
  Ref<AudioSource> audioSource;
  int numPapers = 3;  // before the last one
  Ref<Object> box;
  std::vector<Sprite> spritesUp, spritesDown;
  Color lastPaperColor;
  Vec3 holePosition;
  float offsetYSpawnHidden = -2;
  Vec2 offsetYSpawnRange{-1, -0.5f};
  float incHoleZCoord = -0.1f;
  HapticType vibrateOnDrag = HapticType::LightImpact;
  float shakeBoxOnDragDuration = 0.1f, shakeBoxOnDragStrength = 0.5f;
  int shakeBoxOnDragVibrato = 10;
  Ref<Object> stackContainer;
  Vec2 stackPositionRange;  // local y of the lowest and the highest stack picture
  ObjectStackPoolControl<Paper> poolPapers;
  Ref<Paper> lastPaper;
  Ref<Object> prefabStackPaper;

  Ref<const Paper> PaperTop() const { return _paperTop; }
  int CountPaperSpawned() const { return _countPaperSpawned; }

  Ref<Paper> SetUpNewPaper();
  void OnDragging(Ref<Paper> paper);
  void OnBreakStuck(Ref<Paper> paper);
  void OnDisappeared(Ref<Paper> paper);

 protected:
  void OnStart() override;

 private:
  void Prepare(Ref<Paper> paper);
  void Raise(Ref<Paper> paper);

  Ref<Paper> _paperTop, _paperNearTop;
  int _countPaperSpawned = 0;
  Tween _tweenShakeBox;
  std::vector<Ref<Object>> _stackPapers;
};

}  // namespace kk::Plinkora::Levels::Lv38
