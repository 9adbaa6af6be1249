/*
 * Shakes the level, lets bones fall and has the player hang them back at places read from a
 * layout. Earthquake enters bones in dictBone as false, and only bones entered there can be
 * dragged. A press leads to BoneDrag and a release to BoneDrop; near its place a bone is fixed by
 * OnBoneTrue, and the level's BoneTrue turns its entry to true and starts CheckWin, which lets the
 * late bones fall or ends the level. A bone's body is kinematic in the hand and in place, and left
 * to physics when dropped elsewhere.
 */
#include "levels/tarrow/skeleton/skeleton.h"

#include <algorithm>

#include "core/audio_manager.h"
#include "engine/base/random.h"
#include "engine/haptics/haptics.h"
#include "engine/render/camera.h"
#include "engine/scene/describe.h"
#include "engine/tween/tween.h"

namespace kk::Tarrow::Game::Level34New {
namespace {

constexpr int kFirstQuietMs = 500, kLastQuietMs = 4000;  // a bone's wait before it falls
constexpr float kLift = 1.5f, kLiftSeconds = 0.1f, kTurnSeconds = 0.4f;
constexpr float kPlaceSeconds = 0.05f;
constexpr int kLooseOrder = 1, kHeldOrder = 2;
constexpr float kQuietestKnock = 0.05f, kLoudestKnock = 0.3f;
constexpr int kLateDropMs = 200;

constexpr int kQuakeAfterMs = 3000, kDustAfterMs = 1000, kRestAfterMs = 1000;
constexpr float kQuakeSeconds = 5, kQuakeStrength = 0.2f;
constexpr int kQuakeVibrato = 300;
constexpr float kRumble = 0.3f, kRumbleSharpness = 0.1f, kRumbleSeconds = 3.2f;
constexpr size_t kWinSound = 0, kQuakeSound = 1;
constexpr int kWinLightMs = 400, kWinSoundMs = 100, kWinEndMs = 1000;
constexpr float kLightSeconds = 0.3f;

// Neither is needed to hang a bone; the tool leaves them out.
constexpr std::array<std::string_view, 3> kNoBones = {"board-skeleton", "board-name", "ground"};
constexpr std::string_view kSkull = "S", kLateBone = "O", kLateKey = "back-scale";

}  // namespace

KK_CLASS(Level34Bone, Component, sfxBoneTrigger, sfxBoneDrag, sfxBoneDrop, BoneDrag, BoneDrop,
         OnBoneTrue);
KK_CLASS(Level34New, TarrowLevelBase, data, sprSkeletonPerfect, audioClips, gobParticles,
         CreateLevel);

void Level34Bone::OnStart() {
  rigid = Get<Rigidbody2D>();
  sprite_ = Get<SpriteRenderer>();
  nameBoneAudio.clear();
}

void Level34Bone::DropBoneStartGame() {
  DropBoneStartGame(Random().Range(kFirstQuietMs, kLastQuietMs));
}

void Level34Bone::DropBoneStartGame(int delay) {
  if (delay <= 0) {
    rigid->simulated = true;
  } else {
    StartTask(Fall(delay));
  }
}

// Touches only simulated, so a bone picked up during the wait stays in the hand: BoneDrag has
// already made it kinematic.
Routine Level34Bone::Fall(int delay) {
  co_await Delay(delay);
  rigid->simulated = true;
}

void Level34Bone::BoneDrag() {
  isBoneSelected = true;
  // Kinematic, so that gravity does not pull the bone from the finger. simulated is set as well,
  // because a bone may be picked up before its wait to fall is over.
  rigid->SetKinematic(true);
  rigid->Stop();
  rigid->simulated = true;
  tween::BlendLocalMove(object(), {0, kLift, 0}, kLiftSeconds);
  TurnAndTremble(object(), {0, 0, bone.rotate[2]}, kTurnSeconds);
  AudioManager::PlaySFX(sfxBoneDrag, 1);
  sprite_->sortingOrder = kHeldOrder;
}

void Level34Bone::BoneDrop() {
  const Vec2 at = object()->Position2D();
  const float dx = at.x - bone.position[0], dy = at.y - bone.position[1];
  // Only x and y count. A miss ends the tremble and gives the bone back to physics where it was
  // let go.
  if (isBoneSelected && dx * dx + dy * dy < kSnapSquared) {
    OnBoneTrue();
  } else {
    tween::Kill(object());
    isBoneSelected = false;
    rigid->SetKinematic(false);
    rigid->simulated = true;
  }
  // Lets the bone sound again on bones it has already knocked against.
  nameBoneAudio.clear();
  sprite_->sortingOrder = kLooseOrder;
}

void Level34Bone::OnBoneTrue() {
  tween::Kill(object());
  rigid->SetKinematic(true);
  rigid->simulated = true;
  rigid->Stop();
  rigid->freezeRotation = true;
  tween::Move(object(), Vec3(bone.position[0], bone.position[1], bone.position[2]), kPlaceSeconds);
  // BoneTrue marks whatever is selected, so the bone must still be selected here; the selection is
  // dropped in there.
  StageLevel<Level34New>()->BoneTrue();
  // As triggers the colliders no longer push, so loose bones can fall past a placed one.
  for (const auto collider : object()->GetAll<Collider2D>()) collider->isTrigger = true;
  AudioManager::PlaySFX(sfxBoneDrop, 1);
}

// Nothing may be lost below the floor: a bone carried there is dropped from just above it.
void Level34Bone::OnUpdate() {
  const Vec3 at = object()->Position();
  if (at.y >= kLowest) return;
  object()->SetPosition(Vec3(at.x, kPutBack, at.z));
  rigid->SetKinematic(false);
  rigid->simulated = true;
  // Without this, the finger would go on dragging the bone and could take it below the floor
  // again.
  StageLevel<Level34New>()->RemoveSelected();
}

// Knocks softly, at a random volume, on the first contact with another bone since the last drop,
// so a settling heap does not rattle on. S and O also knock at 0.3 on each contact, whatever they
// hit; for the others, hitting something that is no bone is silent.
void Level34Bone::OnCollisionEnter(const Collision2D& collision) {
  const auto other = collision.object;
  if (other && other->Get<Level34Bone>() &&
      std::ranges::find(nameBoneAudio, other->name) == nameBoneAudio.end()) {
    nameBoneAudio.push_back(other->name);
    Knock(Random().Range(kQuietestKnock, kLoudestKnock));
  }
  if (object()->name == kSkull || object()->name == kLateBone) Knock(kLoudestKnock);
}

void Level34Bone::Knock(float volume) const { AudioManager::PlaySFX(sfxBoneTrigger, volume); }

void Level34New::OnStart() {
  TarrowLevelBase::OnStart();
  boneOrigin.clear();
  // The layout's order matters: its first record is the bone that falls alone, at least a second
  // ahead of the rest.
  for (LayoutRecord& record : ReadLayout(data)) boneOrigin.push_back({std::move(record)});
  StartTask(Earthquake());
}

Routine Level34New::Earthquake() {
  co_await Delay(kQuakeAfterMs);
  tween::ShakePosition(Camera::Main()->object(), kQuakeStrength, kQuakeSeconds,
                       {.vibrato = kQuakeVibrato, .randomness = 90, .fadeOut = true});
  haptics::PlayContinuous(kRumble, kRumbleSharpness, kRumbleSeconds);
  rumbleEnds_ = Time::RealNow() + kRumbleSeconds;
  AudioManager::PlaySFX(audioClips.at(kQuakeSound), 1);

  co_await Delay(kDustAfterMs);
  for (const auto& particles : gobParticles) particles->SetActive(true);

  if (boneOrigin.empty()) co_return;
  if (const auto first = Loosen(boneOrigin.front())) first->DropBoneStartGame(0);
  co_await Delay(kRestAfterMs);

  for (const Bone& record : boneOrigin) {
    // The first bone is entered already and may have been hung during the wait; loosening it again
    // would set its entry back to false.
    if (dictBone.contains(record.name)) continue;
    const auto bone = Loosen(record);
    // The skull is entered, and so counts as a bone to hang, but it gets no fall here; CheckWin
    // drops it later.
    if (bone && record.name != kSkull) bone->DropBoneStartGame();
  }
}

// The rumble is the level's: a player who leaves during it feels no more of it.
void Level34New::OnDestroy() {
  // The end was noted as 3.2 s after the start. Past that time nothing is stopped, so a rumble
  // begun later by something else is not cut off.
  if (Time::RealNow() < rumbleEnds_) haptics::StopContinuous();
  TarrowLevelBase::OnDestroy();
}

// Gives the bone the place and angle that BoneDrop and BoneDrag work with, and makes it draggable.
// If the scene has no piece of that name, the result is empty and nothing is entered.
Ref<Level34Bone> Level34New::Loosen(const Bone& record) {
  const auto bone = FindPiece<Level34Bone>(*object(), record.name);
  if (!bone) return {};
  dictBone[record.name] = false;
  bone->bone = record;
  return bone;
}

bool Level34New::Placed(const std::string& name) const {
  const auto entry = dictBone.find(name);
  return entry != dictBone.end() && entry->second;
}

void Level34New::BeganEvent(Vec2 vPos) {
  if (isWinLevel || PickAll(vPos).empty()) return;
  TarrowLevelBase::BeganEvent(vPos);
  const auto bone = Selected<Level34Bone>();
  // A placed bone stays; what is no bone of the layout is no business of the level.
  if (!bone || !dictBone.contains(gobTouchSelected->name) || Placed(gobTouchSelected->name)) {
    return RemoveSelected();
  }
  bone->BoneDrag();
}

void Level34New::MoveEvent(Vec2 vPos) {
  TarrowLevelBase::MoveEvent(vPos);
  DragSelected();
}

void Level34New::UpEvent(Vec2 vPos) {
  if (const auto bone = Selected<Level34Bone>()) bone->BoneDrop();
  TarrowLevelBase::UpEvent(vPos);
}

void Level34New::BoneTrue() {
  haptics::Play(HapticType::SoftImpact);
  if (gobTouchSelected) dictBone[gobTouchSelected->name] = true;
  RemoveSelected();
  StartTask(CheckWin());
}

// Started by each placing. A placed bone cannot be picked up again, so the count does not fall
// back.
Routine Level34New::CheckWin() {
  const auto placed =
      std::ranges::count_if(dictBone, [](const auto& entry) { return entry.second; });
  // At least, rather than exactly: the bone named by kLateKey may be hung after the count is
  // reached. The flag then limits this to one drop.
  if (placed >= kLateOAfter && !isActiveO && Placed(std::string(kLateKey))) {
    isActiveO = true;
    if (const auto late = FindPiece<Level34Bone>(*object(), std::string(kLateBone)))
      late->DropBoneStartGame(kLateDropMs);
  }
  if (placed == kSkullAfter && !isActiveS) {
    isActiveS = true;
    if (const auto skull = FindPiece<Level34Bone>(*object(), std::string(kSkull)))
      skull->DropBoneStartGame(kLateDropMs);
  }
  if (placed != kBones) co_return;

  // Set before the waits, so that BeganEvent refuses presses through the 1.5 s ending.
  isWinLevel = true;
  co_await Delay(kWinLightMs);
  tween::Color(sprSkeletonPerfect, Color{1, 1, 1, 1}, kLightSeconds);
  co_await Delay(kWinSoundMs);
  AudioManager::PlaySFX(audioClips.at(kWinSound), 1);
  co_await Delay(kWinEndMs);
  EndGame();
}

// Logs the children's records as layout text and changes nothing in the level.
void Level34New::CreateLevel() const {
  std::vector<LayoutRecord> records;
  for (const Ref<Object> child : object()->Children()) {
    if (std::ranges::find(kNoBones, child->name) == kNoBones.end())
      records.push_back(RecordOf(*child));
  }
  log::Info("{}", PrintLayout(records));
}

}  // namespace kk::Tarrow::Game::Level34New
