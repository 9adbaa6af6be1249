// A plank rocks on a stone in a pond with the cat on it. Now and then it tips to one side and
// stays there, wobbling, until that side is tapped enough times to set it rocking again.
#pragma once

#include "engine/particles/particle_system.h"
#include "levels/main/common/kelmar.h"

namespace kk::Kelmar {

class WoodPlank : public Component {
 public:
  enum class State { Start, BeginSeesaw, BeginLean, LeanLeft, LeanRight, ReturnSeesaw, End };

  int _seesawTimes = 5;         // one-way swings in a spell of rocking
  float _seesawAngle = 1;       // degrees of a swing; negative: the next tip goes left
  float _minLeanAngle = 6.75f;  // The tipped plank wobbles between these
  float _maxLeanAngle = 7.25f;  // multiples of the swing.
  Event<State> _onSwitchState;  // at every change of state

  int SeesawTimes() const { return _seesawTimes; }
  float SeesawAngle() const { return _seesawAngle; }
  float MinLeanAngle() const { return _minLeanAngle; }
  float MaxLeanAngle() const { return _maxLeanAngle; }
  Event<State>& OnSwitchState() { return _onSwitchState; }

  bool CanExitMainLoop = false;      // The last rescue is done: rock for ever.
  bool CanExitLeaningState = false;  // This tip's taps are done.

 protected:
  void OnStart() override { Start(MainLoop()); }

 private:
  Routine MainLoop();
  Tween Turn(float degrees, float seconds);
};

// The sitter's sweat while the plank is tipped, and its sparkles at the end.
class WoodPlankCharacter : public Component {
 public:
  Ref<WoodPlank> _woodPlank;
  float _seesawMultiplier = 2, _leanMultiplier = 1;  // not read
  Ref<ParticleSystem> _sweatVFX, _sparklesVFX;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  void OnSwitchState(WoodPlank::State state);
  int token_ = 0;
};

class Level95 : public KelmarLevelBase {
 public:
  Ref<WoodPlank> _woodPlank;
  Ref<InteractableArea> _leftInteractableArea, _rightInteractableArea;
  Ref<SpriteRenderer> _progressSpriteRenderer;  // its material's "_ClipUvUp" falls with each rescue
  Ref<ParticleSystem> _leftHitVFX, _rightHitVFX;
  Ref<Object> _leftDangerTransform, _rightDangerTransform;
  int _woodPlankLeanTimes = 0;     // rescues to win
  int _exitLeanStateTapTimes = 0;  // taps to a rescue
  AudioClip _tapAudioClip, _helpAudioClip, _cheerAudioClip;
  int _currentWoodPlankExitLeanStateTimes = 0;  // rescues done
  int _currentTapTimes = 0;                     // toward this rescue
  int _clipUvUpPropId = 0;
  Sequence _helpSoundSequence;  // the cry for help, once a second while tipped

  void EndGame() override;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  void OnSwitchState(WoodPlank::State state);
  void OnTapLeft();
  void OnTapRight();
  void Tap();
  float Progress() const;

  int stateToken_ = 0, leftToken_ = 0, rightToken_ = 0;
};

}  // namespace kk::Kelmar
