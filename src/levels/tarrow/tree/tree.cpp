/*
 * Runs the tree level: leaves turn old in place, a tap drops them, and the drops bring on flowers
 * and then potatoes until enough have fallen. The sun's Rise switches the tree on, and an
 * animation event calls StartLeafOld, which starts an Age task for each holder. Age and Drop share
 * leafOld: Age sets it and waits, and Drop clears it after a tap. Drop then reports to
 * DropLeafOld, which keeps the count that moves the flowers on and ends the level.
 */
#include "levels/tarrow/tree/tree.h"

#include <cmath>

#include "core/audio_manager.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/scene/describe.h"
#include "engine/scene/time.h"
#include "engine/tween/tween.h"

namespace kk::Tarrow::Game {
namespace {

constexpr float kMusicVolume = 0.2f, kLeafVolume = 0.1f, kPotatoVolume = 1;

// Each piece sways about z for ever, by a random angle up to `mostDegrees` either way.
void SwayForever(Ref<Object> piece, float mostDegrees) {
  const float degrees = Random().Range(-mostDegrees, mostDegrees);
  // The length is random too, so pieces started together drift out of step.
  tween::PunchRotation(piece, {0, 0, degrees}, Random().Range(1.f, 2.f),
                       {.vibrato = 1, .elasticity = 1})
      .Ease(Ease::InOutQuad)
      .Loops(Tween::kForever);
}

}  // namespace

namespace Level3 {
namespace {

constexpr float kBoughDegrees = 1, kFlowerDegrees = 2;
constexpr float kFlowerSeconds = 0.5f, kFlowerCloseSeconds = 0.3f;
constexpr float kSmallPotato = 0.5f;
constexpr int kBigAfterLeastMs = 200, kBigAfterMostMs = 1000;  // [least, most)
constexpr int kSunWaitMs = 200, kTreeAfterMs = 2200;
constexpr float kSunSeconds = 2, kSunDegreesPerSecond = 20;
constexpr int kSunResolution = 10;

}  // namespace

KK_CLASS(Level22Bough, Component);
KK_CLASS(Level22Flower, Component, gobFlower, gobPotato, potatoBigSize, StartFlower);
KK_CLASS(Level22Potato, Component);
KK_CLASS(Level22Sun, Component, sprSun, paths, Tree);

void Level22Bough::OnStart() { SwayForever(object(), kBoughDegrees); }

void Level22Flower::OnStart() { SwayForever(object(), kFlowerDegrees); }

void Level22Flower::StartFlower() { tween::Scale(gobFlower, Vec3(1, 1, 0), kFlowerSeconds); }

void Level22Flower::StartPotatoSmall() {
  tween::Scale(gobFlower, Vec3(0, 0, 0), kFlowerCloseSeconds);
  gobPotato->SetActive(true);
  tween::Scale(gobPotato, kSmallPotato, Random().Range(0.2f, 0.6f));
}

void Level22Flower::StartPotatoBigSize() { StageLevel<Level22::Level22>()->StartTask(GrowBig()); }

Routine Level22Flower::GrowBig() {
  // Each flower draws its own wait, so the potatoes grow at scattered times. The slowest is done
  // after about 999 + 200 ms, inside the kEndMs that EndAfterPotatoes waits.
  co_await Delay(Random().Range(kBigAfterLeastMs, kBigAfterMostMs));
  AudioManager::PlaySFX(potatoBigSize, kPotatoVolume);
  tween::Scale(gobPotato, Random().Range(0.9f, 1.2f), Random().Range(0.05f, 0.2f));
}

void Level22Sun::OnStart() { StartTask(Rise()); }

void Level22Sun::OnUpdate() { object()->Rotate({0, 0, kSunDegreesPerSecond * Time::Delta()}); }

Routine Level22Sun::Rise() {
  co_await Delay(kSunWaitMs);
  tween::LocalPath(object(), paths, kSunSeconds, kSunResolution);
  tween::Fade(sprSun, 0, kSunSeconds);
  // Counted from the start of the path: the tree shows 0.2 s after the sun has faded out, and 2.4
  // s after Rise began.
  co_await Delay(kTreeAfterMs);
  Tree->SetActive(true);
}

}  // namespace Level3

namespace Level22 {
namespace {

constexpr int kStartGapMs = 800, kFlowerGapMs = 300, kEndMs = 1500;
constexpr int kFrameMs = 100, kCheckMs = 100;
constexpr int kRestMs = 3000, kRestLeastMs = 1500, kRestMostMs = 4000;  // [least, most)
constexpr float kLeafDegrees = 5;
constexpr float kWobbleDegrees = 10, kWobbleSeconds = 1, kBackSeconds = 0.1f;
constexpr int kWobbleVibrato = 10;
constexpr float kGroundY = -7, kLandingSpread = 0.2f, kFallSpeed = 3;
constexpr int kRegrowMs = 1000, kGoneMs = 1200;
constexpr float kGrowSeconds = 1, kFadeSeconds = 1.2f;

}  // namespace

KK_CLASS(Level22, TarrowLevelBase, bgMusic, audioClips, level22LeafOlds, level22Flowers,
         EventCallByAnim, StartLeafOld, StartFlower);
KK_CLASS(Level22Leaf, Component, leafChoose, leafDrop, leafChild);
KK_CLASS(Level22LeafOld, Level22Leaf, sprRenderer, spriteLeafs, loopTime, leafNew, trLeafOld);
KK_CLASS(Level22Tree, Component, EventEndAnimation);

void Level22::OnStart() {
  TarrowLevelBase::OnStart();
  dictLeaf = {};
  dictFlower = {};
  for (size_t i = 0; i < level22LeafOlds.size(); ++i)
    dictLeaf[static_cast<int>(i)] = level22LeafOlds[i];
  for (size_t i = 0; i < level22Flowers.size(); ++i)
    dictFlower[static_cast<int>(i)] = level22Flowers[i];
  AudioManager::PlayMusic(bgMusic, kMusicVolume);
}

void Level22::EventCallByAnim() { StartLeafOld(); }

void Level22::StartLeafOld() { StartTask(StartOldInTurn()); }

Routine Level22::StartOldInTurn() {
  for (const auto& [index, holder] : dictLeaf) {
    // StartOld returns at once, so the holders age side by side, each 800 ms behind the one
    // before.
    holder->StartOld();
    co_await Delay(kStartGapMs);
  }
}

void Level22::StartFlower() { StartTask(OpenFlowers()); }

Routine Level22::OpenFlowers() {
  for (const auto& [index, flower] : dictFlower) {
    flower->StartFlower();
    co_await Delay(kFlowerGapMs);
  }
}

bool Level22::isCanOldLeaf() {
  log::Error("{}", leafOldDropTotal);
  return leafOldDropTotal < kDropsToWin;
}

void Level22::DropLeafOld() {
  const int flowers = static_cast<int>(dictFlower.size());
  // The count before this drop picks the step. With 3 flowers, drops 0 to 2 open flowers 0 to 2,
  // drops 3 to 5 turn the same flowers into small potatoes, and later drops only add to the count.
  const int k = leafOldDropTotal;
  if (k < flowers) {
    dictFlower.at(k)->StartFlower();
  } else if (k < 2 * flowers) {
    dictFlower.at(k - flowers)->StartPotatoSmall();
  }
  leafOldDropTotal += 1;
  if (leafOldDropTotal < kDropsToWin) return;
  for (const auto& [index, flower] : dictFlower) flower->StartPotatoBigSize();
  StartTask(EndAfterPotatoes());
}

Routine Level22::EndAfterPotatoes() {
  co_await Delay(kEndMs);
  EndGame();
}

void Level22::BeganEvent(Vec2 vPos) {
  TarrowLevelBase::BeganEvent(vPos);
  if (!gobTouchSelected) return;
  if (const auto leaf = Selected<Level22Leaf>()) return leaf->LeafTouch();
  RemoveSelected();
}

void Level22::MoveEvent(Vec2 /*vPos*/) {}

void Level22::UpEvent(Vec2 /*vPos*/) { RemoveSelected(); }

void Level22Leaf::OnStart() {
  // Read before the sway begins, or a wobble would bring the leaf back to a tilt.
  originRotate = ToEuler(object()->Rotation());
  Sway();
}

void Level22Leaf::Sway() { SwayForever(object(), kLeafDegrees); }

void Level22Leaf::LeafTouch() {
  AudioManager::PlaySFX(leafChild, kLeafVolume);
  // The endless sway has to go first, or two tweens would turn the leaf together; it is begun anew
  // once the leaf is back at rest.
  tween::Kill(object());
  tween::PunchRotation(object(), {0, 0, kWobbleDegrees}, kWobbleSeconds,
                       {.vibrato = kWobbleVibrato, .elasticity = 1})
      .Ease(Ease::InOutQuad)
      .OnComplete([this] {
        tween::LocalRotate(object(), originRotate, kBackSeconds).OnComplete([this] { Sway(); });
      });
}

void Level22LeafOld::OnStart() { Level22Leaf::OnStart(); }

void Level22LeafOld::StartOld() { StageLevel<Level22>()->StartTask(Age()); }

Routine Level22LeafOld::Age() {
  const auto level = StageLevel<Level22>();
  for (int cycle = 0; cycle < loopTime; ++cycle) {
    log::Error("leaf old: {}", cycle);
    // Once enough leaves have dropped, the remaining cycles pass without a wait and the task ends.
    if (!level->isCanOldLeaf()) continue;
    for (const Sprite& frame : spriteLeafs) {
      sprRenderer->sprite = frame;
      co_await Delay(kFrameMs);
    }
    leafOld = true;
    while (leafOld) co_await Delay(kCheckMs);
    // Drop clears leafOld 1.2 s before it points sprRenderer at the new leaf. The two rests, at
    // least 4.5 s together, cover that gap; much shorter ones would play the ageing frames on the
    // fallen leaf.
    co_await Delay(kRestMs);
    co_await Delay(Random().Range(kRestLeastMs, kRestMostMs));
  }
}

void Level22LeafOld::LeafTouch() {
  if (!leafOld) return Level22Leaf::LeafTouch();
  if (falling_) return;
  // Set before the task starts, so a second tap can't drop the same leaf twice.
  falling_ = true;
  StageLevel<Level22>()->StartTask(Drop());
}

Routine Level22LeafOld::Drop() {
  AudioManager::PlaySFX(leafDrop, kLeafVolume);
  const Ref<Object> fallen = trLeafOld;
  fallen->SetParent({});
  tween::Kill(fallen);
  const float r = Random().Range(-kLandingSpread, kLandingSpread);
  const float height = fallen->Position().y - kGroundY;
  // The speed is fixed, so the time grows with the height: from y 2 the leaf has 9 units to fall
  // and takes about 3 s.
  tween::Move(fallen, Vec3(r, kGroundY, 0), std::sqrt(r * r + height * height) / kFallSpeed)
      .Ease(Ease::Linear);

  co_await Delay(kRegrowMs);
  leafOld = false;
  const Ref<Object> grown = Instantiate(leafNew, object());
  grown->SetLocalPosition(Vec3(0, 0, 0));
  tween::Scale(grown, Vec3(1, 1, 0), kGrowSeconds);
  // The fade starts 1 s after the tap, whether or not the leaf has landed, and lasts as long as
  // the wait before Destroy, so the leaf is gone 2.2 s after the tap.
  tween::Fade(fallen->Get<SpriteRenderer>(), 0, kFadeSeconds);
  falling_ = false;

  co_await Delay(kGoneMs);
  Destroy(fallen);
  trLeafOld = grown;
  sprRenderer = grown->Get<SpriteRenderer>();
  StageLevel<Level22>()->DropLeafOld();
}

void Level22Tree::EventEndAnimation() { StageLevel<Level22>()->StartLeafOld(); }

}  // namespace Level22
}  // namespace kk::Tarrow::Game
