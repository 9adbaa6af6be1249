/*
 * Joins cord ends by dragging them until their sockets touch. The level holds one selected end,
 * which checks its own box each frame and is let go if it leaves it. When sockets meet, MeetingOf
 * tells whether the ends merely snap together or form a right pair; a right pair switches off both
 * ends' colliders and sets a flag for each through SetTrueLine, which checks for the win. Releases
 * go through the level's RemoveSelected, so the selection and the end's own state change together.
 * Strands read the flags to light up, and cords are redrawn between their ends.
 */
#include "levels/tarrow/colour_pairs/colour_pairs.h"

#include <algorithm>

#include "core/audio_manager.h"
#include "engine/animation/skeleton.h"
#include "engine/physics2d/collider.h"
#include "engine/render/renderer.h"
#include "engine/scene/describe.h"
#include "engine/tween/tween.h"

namespace kk::Tarrow::Game::Level65 {
namespace {

constexpr size_t kPickSound = 0, kDropSound = 1;
constexpr int kShowLastFlags = 8, kAllFlags = 10;
constexpr float kMergeSeconds = 0.2f, kLockSeconds = 0.2f, kLetDownSeconds = 1;
constexpr float kBackInside = 0.1f, kBackSeconds = 0.1f;  // after pulling an end out of its box
constexpr int kClosedLockOrder = 4;
// Indexes both limits and limitsArea, so this order must match the order in which those arrays are
// filled.
enum Side : size_t { kTop, kRight, kBottom, kLeft };

const char* const kEndName = "target";
const char* const kSocketName = "TriggerSocket";
const char* const kLockName = "Lock";

// A socket without a parent gives an empty reference, which OnTriggerEnter turns away.
Ref<Level65Target> EndOf(Ref<Object> socket) {
  const Ref<Object> end = socket->Parent();
  return end ? end->Get<Level65Target>() : Ref<Level65Target>();
}

}  // namespace

KK_ENUM(TargetType, Cam1A, Cam1B, Do1A, Do1B, Xanh1A, Xanh1B, Xanh2A, Xanh2B, Xanh3A, Xanh3B);
KK_CLASS(Level65, TarrowLevelBase, audioClips, gobVerticle, SetTrueLine);
KK_CLASS(Level65Line, Component);
KK_CLASS(Level65Line2Xanh, Level65Line, yTarget, level65TargetXanh2A);
KK_CLASS(Level65Target, Component, targetType, distance);
KK_CLASS(Level65TargetXanh2A, Level65Target, limitsArea, ActiveLimited);
KK_CLASS(Level65OnTriggerSocket, Component, sfxMerge);
KK_CLASS(Level65LockXanh2A, Component);
KK_CLASS(Level65Strand, Component, pair, lit);
KK_CLASS(Level65Cord, Component, from, to, fromHeading, toHeading, stiffness, points);

// Only the second end of each row reacts, so a meeting is counted once however both see it.
Meeting MeetingOf(TargetType own, TargetType other) {
  using enum TargetType;
  struct Row {
    TargetType own, other;
    Meeting meeting;
  };
  static constexpr Row kRows[] = {
      {Cam1B, Cam1A, Meeting::RightPair},   {Cam1B, Xanh3A, Meeting::SnapOnly},
      {Do1B, Do1A, Meeting::RightPair},     {Do1B, Xanh1B, Meeting::SnapOnly},
      {Xanh1A, Xanh1B, Meeting::RightPair}, {Xanh1A, Do1A, Meeting::SnapOnly},
      {Xanh2B, Xanh2A, Meeting::RightPair}, {Xanh3B, Xanh3A, Meeting::RightPair},
      {Xanh3B, Cam1A, Meeting::SnapOnly},
  };
  // If Cam1B's socket meets Cam1A's, Cam1B's side finds RightPair; Cam1A's side looks up the
  // reverse, finds no row and gets Nothing.
  const auto* row =
      std::ranges::find_if(kRows, [&](const Row& r) { return r.own == own && r.other == other; });
  return row == std::end(kRows) ? Meeting::Nothing : row->meeting;
}

// --- The level ---

void Level65::OnStart() {
  TarrowLevelBase::OnStart();
  dictTargetType.clear();
  // The flag count doubles as the number of TargetType values, so 0 to 9 must cover the whole
  // enum.
  for (int type = 0; type < kAllFlags; ++type)
    dictTargetType[static_cast<TargetType>(type)] = false;
}

void Level65::BeganEvent(Vec2 vPos) {
  // An end still held lost its release to a pause. Let go of it as the release would have, or it
  // would stay held, and its box would go on dropping whatever is held after it.
  RemoveSelected();
  TarrowLevelBase::BeganEvent(vPos);
  if (!gobTouchSelected) return;
  const auto end = Selected<Level65Target>();
  if (gobTouchSelected->name != kEndName || !end) {
    // Cleared directly, because this object was never picked up as an end and should get neither
    // OnDeselect nor the drop sound.
    gobTouchSelected = {};
    return;
  }
  AudioManager::PlaySFX(audioClips.at(kPickSound), 1);
  end->OnSelected();
}

void Level65::MoveEvent(Vec2 vPos) {
  TarrowLevelBase::MoveEvent(vPos);
  if (Selected<Level65Target>()) DragSelected();
}

void Level65::UpEvent(Vec2 /*vPos*/) { RemoveSelected(); }

void Level65::RemoveSelected() {
  // The end is told first, while the selection still points to it. With nothing held this part is
  // skipped, so callers need not check.
  if (const auto end = Selected<Level65Target>()) {
    end->OnDeselect();
    if (audioClips.size() > kDropSound) AudioManager::PlaySFX(audioClips[kDropSound], 1);
  }
  TarrowLevelBase::RemoveSelected();
}

void Level65::SetTrueLine(TargetType targetType) {
  dictTargetType[targetType] = true;
  CheckWin();
}

// Flags come two at a time, so the count passes eight with the fourth pair.
void Level65::CheckWin() {
  // SetTrueLine runs for each end of a pair, so odd counts come through here too: 7 and 9 do
  // nothing, 8 shows the two objects and 10 ends the level.
  const auto made = std::ranges::count_if(dictTargetType, [](const auto& e) { return e.second; });
  if (made == kShowLastFlags) {
    gobVerticle.at(0)->SetActive(true);
    gobVerticle.at(1)->SetActive(true);
  } else if (made == kAllFlags) {
    EndGame();
  }
}

// --- The cords ---

void Level65Line2Xanh::OnStart() {
  // The box for the swinging end is set only when the cord is down, since ActiveLimited measures
  // from where the end is at that moment.
  tween::MoveY(object(), yTarget, kLetDownSeconds).OnComplete([this] {
    level65TargetXanh2A->ActiveLimited();
  });
}

// --- The ends ---

void Level65Target::OnStart() {
  level65Line = object()->Parent()->Get<Level65Line>();
  const Vec3 at = object()->LocalPosition();
  // An end at (1, 2) with a distance of 0.5 gets top 2.5, right 1.5, bottom 1.5 and left 0.5, in
  // its parent's space.
  limits = {at.y + distance, at.x + distance, at.y - distance, at.x - distance};
  lv65Control = StageLevel<Level65>();
}

// Pulled out of its box, an end is set back a little inside and let go.
void Level65Target::OnUpdate() {
  // Only a held end is checked, so the slide in Merging, which starts after the release, is not
  // cut short by the box.
  if (!isTargetSelected) return;
  const Ref<Object> end = object();
  const Vec3 at = end->LocalPosition();
  // One side is handled at a time, top first. With a top of 2.5, an end at 2.6 returns to 2.4; the
  // margin of 0.1 keeps the next press from starting on the edge.
  if (at.y > limits[kTop]) {
    tween::LocalMoveY(end, limits[kTop] - kBackInside, kBackSeconds);
  } else if (at.x > limits[kRight]) {
    tween::LocalMoveX(end, limits[kRight] - kBackInside, kBackSeconds);
  } else if (at.y < limits[kBottom]) {
    tween::LocalMoveY(end, limits[kBottom] + kBackInside, kBackSeconds);
  } else if (at.x < limits[kLeft]) {
    tween::LocalMoveX(end, limits[kLeft] + kBackInside, kBackSeconds);
  } else {
    return;
  }
  lv65Control->RemoveSelected();
}

void Level65Target::OnSelected() { isTargetSelected = true; }

void Level65Target::OnDeselect() { isTargetSelected = false; }

void Level65Target::Merging(Vec2 holoTriggerPost) {
  // The release comes first, so that OnUpdate stops watching the box; then older tweens are
  // killed, or they would pull against the slide.
  lv65Control->RemoveSelected();
  tween::Kill(object());
  tween::Move(object(), Vec3(holoTriggerPost, 0), kMergeSeconds);
}

void Level65Target::MergingTrue() {
  Get<CircleCollider2D>()->SetEnabled(false);
  lv65Control->SetTrueLine(targetType);
}

void Level65TargetXanh2A::OnStart() {
  Level65Target::OnStart();
  rigidbody2D = Get<Rigidbody2D>();
  level65Line = object()->Parent()->Get<Level65Line>();
}

void Level65TargetXanh2A::OnSelected() {
  isTargetSelected = true;
  // The body is stopped and made kinematic while held, so that gravity and leftover swing do not
  // work against the finger.
  rigidbody2D->SetVelocity({0, 0});
  rigidbody2D->SetAngularVelocity(0);
  rigidbody2D->SetKinematic(true);
}

void Level65TargetXanh2A::OnDeselect() {
  isTargetSelected = false;
  // A free end becomes dynamic again and swings; one caught by the clip stays fixed.
  rigidbody2D->SetKinematic(isLocked);
}

void Level65TargetXanh2A::MergingTrue() {
  Level65Target::MergingTrue();
  // If this end was the one held, the release in Merging has just made its body dynamic, so it has
  // to be fixed again here.
  rigidbody2D->SetKinematic(true);
}

void Level65TargetXanh2A::ActiveLimited() {
  const Vec3 at = object()->LocalPosition();
  // Unlike distance, limitsArea gives each side its own reach, so the box need not be centred on
  // the end.
  limits = {at.y + limitsArea[kTop], at.x + limitsArea[kRight], at.y - limitsArea[kBottom],
            at.x - limitsArea[kLeft]};
}

void Level65TargetXanh2A::DoLocked(Vec3 position) {
  tween::Kill(object());
  tween::Move(object(), position, kLockSeconds);
  isLocked = true;
  rigidbody2D->SetVelocity({0, 0});
  rigidbody2D->angularDrag = 0;
  rigidbody2D->SetKinematic(true);
  Get<CircleCollider2D>()->SetEnabled(false);
}

// --- Sockets and the clip ---

// Contacts count only while something is held; the one end that is ever loose is the last plug,
// which may swing into a socket or the clip on its own.
void Level65OnTriggerSocket::OnTriggerEnter(Ref<Collider2D> other) {
  if (other->object()->name != kSocketName) return;
  const auto own = EndOf(object()), theirs = EndOf(other->object());
  if (!own || !theirs) return;
  const Meeting meeting = MeetingOf(own->targetType, theirs->targetType);
  if (meeting == Meeting::Nothing) return;

  // Plays for each meeting found in the table, even when nothing is held and no joining follows.
  AudioManager::PlaySFX(sfxMerge, 1);
  if (!own->lv65Control->gobTouchSelected) return;
  // The end whose row matched is the one that slides, whichever of the two the finger holds;
  // Merging releases the held one through the level.
  own->Merging(other->object()->Position2D());
  // A wrong pair stops here with its colliders still on, so the end can be picked up and pulled
  // out again.
  if (meeting != Meeting::RightPair) return;

  Get<Rigidbody2D>()->simulated = false;
  Get<CircleCollider2D>()->SetEnabled(false);
  // Each call sets its own end's flag, so one right pair adds two to the count.
  own->MergingTrue();
  theirs->MergingTrue();
}

void Level65LockXanh2A::OnTriggerEnter(Ref<Collider2D> other) {
  const Ref<Object> lock = other->object();
  if (lock->name != kLockName) return;
  const auto level = StageLevel<Level65>();
  if (!level->gobTouchSelected) return;

  // Released while isLocked is still false, the end turns dynamic for a moment; DoLocked then
  // stops it and fixes it in place.
  level->RemoveSelected();
  other->SetEnabled(false);
  Get<CircleCollider2D>()->SetEnabled(false);
  Get<Rigidbody2D>()->simulated = false;
  object()->Parent()->Get<Level65TargetXanh2A>()->DoLocked(lock->Position());
  lock->Get<SortingGroup>()->sortingOrder = kClosedLockOrder;
  lock->Get<Skeleton>()->state.SetAnimation(0, "close", false);
}

// --- Decoration ---

void Level65Strand::OnStart() { level_ = StageLevel<Level65>(); }

void Level65Strand::OnUpdate() {
  // Looked up with find, so that reading a flag not yet set up does not add an entry to the
  // level's map.
  const auto made = level_->dictTargetType.find(pair);
  if (!lit->ActiveSelf() && made != level_->dictTargetType.end() && made->second)
    lit->SetActive(true);
}

// Draws a cubic Bézier curve, late in the frame so that it uses the ends' places after their
// updates. The control points lie along each heading at a share of the distance: ends 2 apart with
// a stiffness of 0.45 and unit headings put them 0.9 out.
void Level65Cord::OnLateUpdate() {
  const Vec2 a = from->Position2D(), b = to->Position2D();
  const float hold = Distance(a, b) * stiffness;
  const Vec2 c1 = a + fromHeading * hold, c2 = b + toHeading * hold;
  // At least two points, or the division by count - 1 below would be by zero.
  const int count = std::max(points, 2);
  auto line = Get<LineRenderer>();
  line->positions.resize(count);
  for (int i = 0; i < count; ++i) {
    // Runs from exactly 0 to exactly 1, so the first point lies on one end and the last on the
    // other; 20 points make steps of 1/19.
    const float t = static_cast<float>(i) / static_cast<float>(count - 1), u = 1 - t;
    const Vec2 p = a * (u * u * u) + c1 * (3 * u * u * t) + c2 * (3 * u * t * t) + b * (t * t * t);
    line->positions[i] = Vec3(p, 0);
  }
}

}  // namespace kk::Tarrow::Game::Level65
