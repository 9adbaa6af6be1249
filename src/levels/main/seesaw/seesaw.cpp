/*
 * Runs a seesaw that tips over again and again until taps have rescued it often enough.
 * WoodPlank's MainLoop drives the motion and announces each state, to which the sitter and the
 * level respond with effects, sounds and tap areas. Control flows back through two flags: the
 * level's Tap sets CanExitLeaningState to end a wobble, and its progress tween sets
 * CanExitMainLoop after the last rescue. The loop then rocks for ever, and the End state leads to
 * the cheers and the win.
 */
#include "levels/main/seesaw/seesaw.h"

#include <functional>

#include "engine/base/random.h"
#include "engine/scene/describe.h"
#include "utilities/component_extension.h"

namespace kk::Kelmar {

KK_ENUM(WoodPlank::State, Start, BeginSeesaw, BeginLean, LeanLeft, LeanRight, ReturnSeesaw, End);
KK_CLASS(WoodPlank, Component, _seesawTimes, _seesawAngle, _minLeanAngle, _maxLeanAngle,
         _onSwitchState);
KK_CLASS(WoodPlankCharacter, Component, _woodPlank, _seesawMultiplier, _leanMultiplier, _sweatVFX,
         _sparklesVFX);
KK_CLASS(Level95, KelmarLevelBase, _woodPlank, _leftInteractableArea, _rightInteractableArea,
         _progressSpriteRenderer, _leftHitVFX, _rightHitVFX, _leftDangerTransform,
         _rightDangerTransform, _woodPlankLeanTimes, _exitLeanStateTapTimes, _tapAudioClip,
         _helpAudioClip, _cheerAudioClip, EndGame);

namespace {

constexpr std::string_view kClipUvUp = "_ClipUvUp";
constexpr float kNextTipSwapsSide = 0.6f;  // the chance that the next tip goes the other way

}  // namespace

// --- The plank ---

Tween WoodPlank::Turn(float degrees, float seconds) {
  return tween::LocalRotateZ(object(), degrees, seconds).Ease(Ease::Linear);
}

// Rock, tip, wobble until rescued, and rock again; after the last rescue, rock for ever.
Routine WoodPlank::MainLoop() {
  const Tween first = Turn(_seesawAngle, 0.25f);
  _onSwitchState(State::Start);
  co_await first;
  CanExitMainLoop = false;

  while (true) {
    // Read once a round, before the rocking starts, so a finished level goes straight to endless
    // rocking without another tip.
    const bool lastRescueDone = CanExitMainLoop;
    const Tween rocking = Turn(-_seesawAngle, 0.5f);
    if (lastRescueDone) {
      rocking.Loops(Tween::kForever, LoopType::Yoyo);
      _onSwitchState(State::End);
      co_return;
    }
    // An odd count ends at -_seesawAngle, the side to which the plank then tips. After an even
    // count it is back at _seesawAngle and swings across first.
    rocking.Loops(_seesawTimes, LoopType::Yoyo);
    _onSwitchState(State::BeginSeesaw);
    co_await rocking;

    // The lean angles are factors, not degrees: a _seesawAngle of 10 and a _maxLeanAngle of 2 tip
    // the plank to -20.
    const Tween tipping = Turn(-_seesawAngle * _maxLeanAngle, 0.3f);
    _onSwitchState(State::BeginLean);
    co_await tipping;

    // The plank has turned to the opposite sign of _seesawAngle, so a negative angle means a
    // positive rotation, which is the left lean.
    _onSwitchState(_seesawAngle < 0 ? State::LeanLeft : State::LeanRight);
    const Tween wobble = tween::Sequence(object())
                             .Append(Turn(-_seesawAngle * _minLeanAngle, 0.25f))
                             .Append(Turn(-_seesawAngle * _maxLeanAngle, 0.25f))
                             .Loops(Tween::kForever, LoopType::Yoyo);
    // Still true from the last rescue, if there was one; left so, it would end this wobble at
    // once.
    CanExitLeaningState = false;
    while (!CanExitLeaningState) co_await NextFrame();

    // The wobble has no end of its own and would fight the righting tween over the same rotation.
    wobble.Kill();
    // The sign is changed before righting, so that the plank comes to rest where the next rocking
    // starts. From a tip at -20, an angle kept at 10 rights to 10 and tips to -20 again; one
    // changed to -10 rights to -10 and tips to 20.
    if (Random().Value() < kNextTipSwapsSide) _seesawAngle = -_seesawAngle;
    const Tween righting = Turn(_seesawAngle, 0.3f);
    _onSwitchState(State::ReturnSeesaw);
    co_await righting;
    // The progress tween started by the rescuing tap takes 0.3 seconds, as long as the righting.
    // The extra frame lets it finish and set CanExitMainLoop before the loop reads it.
    co_await NextFrame();
  }
}

// --- The sitter ---

void WoodPlankCharacter::OnCreate() {
  token_ = _woodPlank->OnSwitchState().Add(this, &WoodPlankCharacter::OnSwitchState);
}

void WoodPlankCharacter::OnDestroy() {
  // The plank may be destroyed before its sitter, hence the test.
  if (_woodPlank) _woodPlank->OnSwitchState().Remove(token_);
}

void WoodPlankCharacter::OnStart() {
  _sweatVFX->object()->SetActive(false);
  _sparklesVFX->object()->SetActive(false);
}

void WoodPlankCharacter::OnSwitchState(WoodPlank::State state) {
  using State = WoodPlank::State;
  // Any state but a lean turns the sweat off, while the sparkles are only ever turned on and so
  // stay.
  _sweatVFX->object()->SetActive(state == State::LeanLeft || state == State::LeanRight);
  if (state == State::End) _sparklesVFX->object()->SetActive(true);
}

// --- The level ---

void Level95::OnCreate() {
  KelmarLevelBase::OnCreate();
  stateToken_ = _woodPlank->OnSwitchState().Add(this, &Level95::OnSwitchState);
  leftToken_ = _leftInteractableArea->OnClick().Add(this, &Level95::OnTapLeft);
  rightToken_ = _rightInteractableArea->OnClick().Add(this, &Level95::OnTapRight);
  _clipUvUpPropId = static_cast<int>(std::hash<std::string_view>{}(kClipUvUp));
}

void Level95::OnDestroy() {
  if (_woodPlank) _woodPlank->OnSwitchState().Remove(stateToken_);
  if (_leftInteractableArea) _leftInteractableArea->OnClick().Remove(leftToken_);
  if (_rightInteractableArea) _rightInteractableArea->OnClick().Remove(rightToken_);
  KelmarLevelBase::OnDestroy();
}

void Level95::OnStart() {
  KelmarLevelBase::OnStart();
  _currentWoodPlankExitLeanStateTimes = 0;
  _currentTapTimes = 0;
  // The bar's clip value starts at 1 and falls to 0 as rescues add up.
  _progressSpriteRenderer->material.SetFloat(kClipUvUp, 1);
}

float Level95::Progress() const { return _progressSpriteRenderer->material.GetFloat(kClipUvUp); }

void Level95::OnSwitchState(WoodPlank::State state) {
  using State = WoodPlank::State;
  const bool left = state == State::LeanLeft, right = state == State::LeanRight;
  // The call for help repeats each second through a lean. The state that follows is not a lean, so
  // it always reaches the Kill below.
  if (left || right) {
    _helpSoundSequence = tween::Sequence(this)
                             .AppendCallback([this] { PlaySound(_helpAudioClip); })
                             .AppendInterval(1);
    _helpSoundSequence.Loops(Tween::kForever);
  } else {
    _helpSoundSequence.Kill();
  }

  // Only the side that leans takes taps; in all other states both areas are off.
  _leftInteractableArea->object()->SetActive(left);
  _leftDangerTransform->SetActive(left);
  _rightInteractableArea->object()->SetActive(right);
  _rightDangerTransform->SetActive(right);
  // This is the level's own EndGame, with the cheers, a second after the endless rocking begins.
  if (state == State::End)
    ComponentExtension::WaitToDo(
        this, [this] { EndGame(); }, 1);
}

void Level95::OnTapLeft() {
  _leftHitVFX->Play();
  PlaySound(_tapAudioClip);
  Tap();
}

void Level95::OnTapRight() {
  _rightHitVFX->Play();
  PlaySound(_tapAudioClip);
  Tap();
}

void Level95::Tap() {
  // Taps short of the target only count. The one that reaches it frees the plank and resets the
  // count for the next lean.
  if (++_currentTapTimes != _exitLeanStateTapTimes) return;

  _woodPlank->CanExitLeaningState = true;
  const int rescues = ++_currentWoodPlankExitLeanStateTimes;
  _currentTapTimes = 0;
  const Ref<SpriteRenderer> progress = _progressSpriteRenderer;
  // Moves the bar from where it stands now to the share of rescues still to come. With three
  // needed, it goes to about 0.67, then 0.33, then 0.
  tween::Value(
      progress, [this] { return Progress(); },
      1 - static_cast<float>(rescues) / static_cast<float>(_woodPlankLeanTimes), 0.3f,
      [progress](float value) { progress->material.SetFloat(kClipUvUp, value); })
      .Ease(Ease::Linear)
      .OnComplete([this, rescues] {
        // `rescues` is a copy, so the test concerns the tap that started this tween. The flag
        // waits for the bar to finish moving.
        if (rescues == _woodPlankLeanTimes) _woodPlank->CanExitMainLoop = true;
      });
}

// Five cheers, a quarter of a second apart, and a second later the win.
void Level95::EndGame() {
  tween::Sequence(this)
      .AppendCallback([this] { PlaySound(_cheerAudioClip); })
      .AppendInterval(0.25f)
      .Loops(5)
      .OnComplete([this] {
        // Named with its base class, since a plain EndGame() would start the cheers over again.
        // The five rounds take 1.25 seconds, so the win comes 2.25 seconds after the first cheer.
        ComponentExtension::WaitToDo(
            this, [this] { KelmarLevelBase::EndGame(); }, 1);
      });
}

}  // namespace kk::Kelmar
