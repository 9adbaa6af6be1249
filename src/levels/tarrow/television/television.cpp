/*
 * Plays the television room: dragging the plug to the outlet gives power, and pressing the
 * remote's button then turns the set on and ends the level. Level1_1 hands touches and drag steps
 * to the selected ItemSelectedBase; ElectricSocket moves the plug and, on touching the hole, runs
 * PlugIn, which calls back PowerOn. That sets isTiviPowerOn, which decides whether a press on the
 * button goes to its item or starts OpenTivi and RemoveMove side by side.
 */
#include "levels/tarrow/television/television.h"

#include "core/audio_manager.h"
#include "engine/haptics/haptics.h"
#include "engine/scene/describe.h"
#include "engine/scene/time.h"
#include "engine/tween/tween.h"

namespace kk::Tarrow::Game {
namespace Level1 {
namespace {

constexpr float kScreenUp = 0.25f, kScreenDim = 0.8f, kScreenDimSeconds = 0.2f;
constexpr float kWelcomeSeconds = 0.25f, kPreOpenOutSeconds = 0.35f;
constexpr int kClickMs = 250, kWarmMs = 250, kDimMs = 200, kHoldMs = 800;
constexpr int kRemoteWaitMs = 1550, kRemoteMs = 600, kPutDownMs = 300;
constexpr float kRemoteSeconds = 0.6f, kRemoteScale = 0.7f;
constexpr Vec3 kRemoteAway{0, -8, 0};
constexpr Color kRemoteGrey{180.f / 255, 180.f / 255, 180.f / 255, 1};

}  // namespace

KK_CLASS(Level1_1, TarrowLevelBase, gobRemote, screen, screenPreOpen, screenWellcome, remoteClick,
         tiviopen, remotePutDown, gobElectricPoin, gobRedSignal, gobRedSignalPowerOn, isGameActived,
         isTiviPowerOn);

void Level1_1::OnStart() {
  TarrowLevelBase::OnStart();
  // Half the view's width, with the camera taken to stand at x 0: at size 5 and aspect 0.5 it is
  // 2.5, which puts the outlet at 1.9.
  const float right = cam->orthographicSize * cam->Aspect();
  gobElectricPoin->SetPosition(Vec3(right - kOutletInset, kOutletY, 0));
}

void Level1_1::BeganEvent(Vec2 vPos) {
  TarrowLevelBase::BeganEvent(vPos);
  if (!gobTouchSelected) return;
  const std::string& picked = gobTouchSelected->name;
  // With the power on, the plug can't be pulled out again. Both branches let go before the item
  // check below, so the item's OnTouch isn't called.
  if (picked == "Socket" && isTiviPowerOn) {
    RemoveSelected();
  } else if (picked == "PowerButton" && isTiviPowerOn) {
    RemoveSelected();
    haptics::Play(HapticType::SoftImpact);
    StartTask(OpenTivi());
    StartTask(RemoveMove());
  }
  if (const auto item = Selected<ItemSelectedBase>()) item->OnTouch();
}

void Level1_1::MoveEvent(Vec2 vPos) {
  TarrowLevelBase::MoveEvent(vPos);
  if (!gobTouchSelected) return;
  const Vec3 distance = currentMovePost - lastMovePost;
  if (const auto item = Selected<ItemSelectedBase>()) item->OnMove(distance);
  lastMovePost = currentMovePost;
}

void Level1_1::PowerOn() {
  isTiviPowerOn = true;
  gobRedSignalPowerOn->SetActive(true);
}

// The waits add up to 1500 ms before the welcome picture fades in: 250 for the click, 250 as the
// screen lights, 200 as it dims and 800 held. RemoveMove runs by its own clock, so a change here
// needs one in kRemoteWaitMs.
Routine Level1_1::OpenTivi() {
  gobRedSignalPowerOn->SetActive(false);
  AudioManager::PlaySFX(remoteClick, 1);
  co_await Delay(kClickMs);

  gobRedSignal->SetActive(true);
  tween::Fade(screenPreOpen, 1, kScreenUp);
  AudioManager::PlaySFX(tiviopen, 1);
  co_await Delay(kWarmMs);

  tween::Fade(screenPreOpen, kScreenDim, kScreenDimSeconds);
  co_await Delay(kDimMs);
  co_await Delay(kHoldMs);

  tween::Fade(screenWellcome, 1, kWelcomeSeconds);
  tween::Fade(screenPreOpen, 0, kPreOpenOutSeconds);
}

// The remote starts to move 50 ms after the welcome picture begins to fade in. The level ends at
// 1550 + 600 + 300 = 2450 ms, when the screen's fades, over by 1850 ms, are done.
Routine Level1_1::RemoveMove() {
  isGameActived = false;
  co_await Delay(kRemoteWaitMs);

  tween::Scale(gobRemote, Vec3(kRemoteScale, kRemoteScale, 0), kRemoteSeconds);
  tween::Move(gobRemote, kRemoteAway, kRemoteSeconds);
  tween::Color(gobRemote->Get<SpriteRenderer>(), kRemoteGrey, kRemoteSeconds);
  co_await Delay(kRemoteMs);

  AudioManager::PlaySFX(remotePutDown, 1);
  co_await Delay(kPutDownMs);
  EndGame();
}

}  // namespace Level1

namespace Level1New {

KK_CLASS(Level1New, TarrowLevelBase);

void Level1New::BeganEvent(Vec2 vPos) {
  TarrowLevelBase::BeganEvent(vPos);
  if (gobTouchSelected && gobTouchSelected->name == "PowerButton") {
    haptics::Play(HapticType::SoftImpact);
  }
}

}  // namespace Level1New

namespace Level31 {
namespace {

constexpr float kBoundSeconds = 0.1f, kHomeSeconds = 0.3f;
constexpr float kDipScale = 0.15f, kDipSeconds = 0.25f, kHintDegrees = 14, kHintSeconds = 0.5f;
constexpr int kSeatMs = 300;

}  // namespace

KK_CLASS(ElectricSocket, ItemSelectedBase, pick, socketPlug);
KK_CLASS(DeadButton, ItemSelectedBase, press, hint);
KK_CLASS(ElectricPoint, Component, spritePointBack, spritePointFront);
KK_CLASS(PowerCord, Component, from, to, sag, points);

void ElectricSocket::OnStart() { level1_1 = StageLevel<Level1::Level1_1>(); }

void ElectricSocket::OnTouch() { AudioManager::PlaySFX(pick, 1); }

void ElectricSocket::OnMove(Vec3 distance) {
  const Ref<Object> plug = object();
  plug->Translate(distance);
  // Passing a bound ends the drag, and the plug slides back to the limit: a step from -1.9 to -2.2
  // lets go and returns it to -2. Each bound moves one axis, so two can apply at a corner.
  if (plug->Position().x < kLeftmost) {
    level1_1->RemoveSelected();
    tween::MoveX(plug, kLeftmost, kBoundSeconds);
  }
  if (plug->LocalPosition().x > kRightmost) {
    level1_1->RemoveSelected();
    tween::LocalMoveX(plug, kRightmost, kBoundSeconds);
  }
  if (plug->Position().y > kHighest) {
    level1_1->RemoveSelected();
    tween::MoveY(plug, kHighest, kBoundSeconds);
  }
  if (plug->Position().y < kLowest) {
    level1_1->RemoveSelected();
    tween::MoveY(plug, kLowest, kBoundSeconds);
  }
}

void ElectricSocket::OnTriggerEnter(Ref<Collider2D> other) {
  if (other->object()->name == "ElectricSocket") StartTask(PlugIn(other->object()));
}

Routine ElectricSocket::PlugIn(Ref<Object> hole) {
  const Vec3 at = hole->Position();
  tween::Move(object(), Vec3(at.x + kHomeX, at.y, 0), kHomeSeconds);
  hole->Parent()->Get<ElectricPoint>()->Active();
  // The wait matches the 0.3 s slide, so the power comes on once the plug is home.
  co_await Delay(kSeatMs);
  level1_1->RemoveSelected();
  level1_1->PowerOn();
  AudioManager::PlaySFX(socketPlug, 1);
}

void DeadButton::OnTouch() {
  AudioManager::PlaySFX(press, 1);
  tween::Kill(object(), true);
  tween::PunchScale(object(), Vec3(-kDipScale, -kDipScale, 0), kDipSeconds);
  // A shake begun over another would end on its tilt, so the plug finishes each first.
  if (!hint || Time::Now() < hintUntil) return;
  hintUntil = Time::Now() + kHintSeconds;
  tween::PunchRotation(hint, Vec3(0, 0, kHintDegrees), kHintSeconds);
}

void ElectricPoint::Active() {
  spritePointBack->sortingOrder = 1;
  spritePointFront->sortingOrder = 3;
}

void PowerCord::OnLateUpdate() {
  auto line = Get<LineRenderer>();
  const Vec3 a = from->Position(), b = to->Position();
  // The control point of a quadratic curve, which the curve itself only half reaches: a sag of 0.6
  // hangs the middle 0.3 below the straight line.
  const Vec3 mid = (a + b) * 0.5f - Vec3(0, sag, 0);
  line->positions.resize(points);
  for (int i = 0; i < points; ++i) {
    // Runs from 0 at one end to 1 at the other, so `points` must be at least 2; a single point
    // would divide 0 by 0.
    const float t = static_cast<float>(i) / static_cast<float>(points - 1);
    const float u = 1 - t;
    const Vec3 p = a * (u * u) + mid * (2 * u * t) + b * (t * t);
    line->positions[i] = Vec3(p.x, p.y, 0);
  }
}

}  // namespace Level31

namespace Level3 {
namespace {

constexpr int kBlinkMs = 700;

}  // namespace

KK_CLASS(RedSignalPowerOn, Component, sprPowerSinal, colors, totalTime, isHiden);

void RedSignalPowerOn::OnEnable() { StartTask(Blink()); }

// Blink sees this after its current wait, up to 700 ms later, and stops before it touches the
// sprite again.
void RedSignalPowerOn::OnDestroy() { isHiden = true; }

// It goes on while the light is off, and a new one starts each time it is on again.
Routine RedSignalPowerOn::Blink() {
  while (!isHiden) {
    totalTime += 1;
    sprPowerSinal->color = colors.at(totalTime % 2 == 1 ? 1 : 0);
    co_await Delay(kBlinkMs);
  }
}

}  // namespace Level3
}  // namespace kk::Tarrow::Game
