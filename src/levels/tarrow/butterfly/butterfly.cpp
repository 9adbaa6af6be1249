#include "levels/tarrow/butterfly/butterfly.h"

#include <algorithm>
#include <array>

#include "core/audio_manager.h"
#include "engine/base/random.h"
#include "engine/haptics/haptics.h"
#include "engine/scene/describe.h"
#include "engine/tween/tween.h"

namespace kk::Tarrow::Game::Level50 {
namespace {

constexpr float kLiftedBy = 0.2f, kFrontStep = 0.01f;
constexpr float kTurnSeconds = 0.4f;
constexpr float kSnapTurnSeconds = 0.01f, kSnapMoveSeconds = 0.02f;
constexpr int kWinAfterMs = 1000;
constexpr float kEdgeMargin = 0.4f, kTopMargin = 1.2f, kBottomMargin = 1.1f;  // world units
constexpr std::string_view kNoPiece = "ButterflyCircle";  // the picture's ground

// What lies over each piece in the finished picture, by part of a name.
struct Cover {
  std::vector<std::string_view> pieces;
  std::vector<std::string_view> coveredBy;
};
const std::array<Cover, 4> kCovers = {{
    {{"Egg"}, {"WormP2", "Dirty1", "Dirty2", "ButterflyP1"}},
    {{"WormP1", "WormP2", "WormP3"}, {"Dirty1", "Dirty2", "ButterflyP1", "ButterflyP4"}},
    {{"Dirty1"}, {"ButterflyP1", "ButterflyP4", "ButterflyP5"}},
    {{"Dirty2"}, {"ButterflyP1", "ButterflyP4"}},
}};

Vec3 Vector(const std::array<float, 3>& triple) { return {triple[0], triple[1], triple[2]}; }

}  // namespace

KK_CLASS(Level50ButterflyPartCtr, Component, sfxDrag, sfxDop, sfxLetGo, OnBoneTrue, BoneDrop);
KK_CLASS(Level50, TarrowLevelBase, data, audioClips, CreateLevel, RandomRotate);

bool Uncovered(const std::string& name, const std::map<std::string, bool>& placed) {
  for (const Cover& cover : kCovers) {
    if (std::ranges::find(cover.pieces, name) == cover.pieces.end()) continue;
    return std::ranges::none_of(placed, [&](const auto& entry) {
      return entry.second && std::ranges::any_of(cover.coveredBy, [&](std::string_view over) {
               return entry.first.find(over) != std::string::npos;
             });
    });
  }
  return true;
}

bool Level50ButterflyPartCtr::isCheckForPieceTrue() const {
  return Uncovered(object()->name, StageLevel<Level50>()->dictBone);
}

void Level50ButterflyPartCtr::BoneDrag(float z) {
  tween::Kill(object());  // a drift back into reach may still be under way
  const Vec3 at = object()->Position();
  object()->SetPosition(Vec3(at.x + kLiftedBy, at.y + kLiftedBy, z));
  TurnAndTremble(object(), Vector(bone.rotate), kTurnSeconds);
  isBoneSelected = true;
  AudioManager::PlaySFX(sfxDrag, 1);
}

// It slides in during the drag, as soon as it comes near enough.
void Level50ButterflyPartCtr::OnUpdate() {
  if (!isBoneSelected) return;
  const Vec2 at = object()->Position2D();
  if (Distance(at, Vec2(bone.position[0], bone.position[1])) < kSnapDistance &&
      isCheckForPieceTrue()) {
    OnBoneTrue();
  }
}

void Level50ButterflyPartCtr::OnBoneTrue() {
  tween::Kill(object());
  isBoneSelected = false;
  tween::Rotate(object(), Vector(bone.rotate), kSnapTurnSeconds);
  tween::Move(object(), Vector(bone.position), kSnapMoveSeconds);
  StageLevel<Level50>()->BoneTrue();
  AudioManager::PlaySFX(sfxDop, 1);
}

void Level50ButterflyPartCtr::BoneDrop() {
  tween::Kill(object());
  isBoneSelected = false;
}

void Level50::OnStart() {
  TarrowLevelBase::OnStart();
  boneOrigin.clear();
  for (LayoutRecord& record : ReadLayout(data)) {
    const auto piece = FindPiece<Level50ButterflyPartCtr>(*object(), record.name);
    if (!piece) continue;
    boneOrigin.push_back({std::move(record)});
    dictBone[boneOrigin.back().name] = false;
    piece->Init(boneOrigin.back());
  }
}

bool Level50::Placed(const std::string& name) const {
  const auto entry = dictBone.find(name);
  return entry != dictBone.end() && entry->second;
}

void Level50::BeganEvent(Vec2 vPos) {
  // A piece still held lost its release to a pause. Let go of it as the release would have, or it
  // could slide in later and be counted under the name of the piece held then.
  if (gobTouchSelected) {
    LetGo();
    RemoveSelected();
  }
  if (PickAll(vPos).empty()) return;
  TarrowLevelBase::BeganEvent(vPos);
  const auto piece = Selected<Level50ButterflyPartCtr>();
  if (!piece || !dictBone.contains(gobTouchSelected->name)) return RemoveSelected();

  if (Placed(gobTouchSelected->name)) {
    // Held, but it stays in until what lies over it is out.
    if (!piece->isCheckForPieceTrue()) return;
    dictBone[gobTouchSelected->name] = false;
  }
  float front = 0;
  for (const ButterFlyPiece& record : boneOrigin) {
    if (const auto other = FindPiece<Level50ButterflyPartCtr>(*object(), record.name))
      front = std::min(front, other->object()->Position().z);
  }
  // Each lift comes a step nearer; however many there are, it never passes the camera's near
  // plane, where it would no longer be drawn.
  const float nearest = cam->object()->Position().z + cam->nearClip + kFrontStep;
  piece->BoneDrag(std::max(front - kFrontStep, nearest));
}

void Level50::MoveEvent(Vec2 vPos) {
  TarrowLevelBase::MoveEvent(vPos);
  const Vec3 way = TakeMove();
  if (Selected<Level50ButterflyPartCtr>() && !Placed(gobTouchSelected->name)) {
    gobTouchSelected->Translate(way);
  }
}

void Level50::UpEvent(Vec2 vPos) {
  LetGo();
  TarrowLevelBase::UpEvent(vPos);
}

void Level50::LetGo() {
  const auto piece = Selected<Level50ButterflyPartCtr>();
  if (!piece) return;
  if (piece->isBoneSelected) AudioManager::PlaySFX(piece->sfxLetGo, 1);
  piece->BoneDrop();
  if (!Placed(gobTouchSelected->name))
    KeepInView(gobTouchSelected, kEdgeMargin, kTopMargin, kBottomMargin);
}

void Level50::BoneTrue() {
  haptics::Play(HapticType::SoftImpact);
  if (gobTouchSelected) dictBone[gobTouchSelected->name] = true;
  RemoveSelected();
  StartTask(CheckWin());
}

Routine Level50::CheckWin() {
  const auto placed =
      std::ranges::count_if(dictBone, [](const auto& entry) { return entry.second; });
  if (placed != kPieces) co_return;
  co_await Delay(kWinAfterMs);
  EndGame();
}

void Level50::CreateLevel() const {
  std::vector<LayoutRecord> records;
  for (const Ref<Object> child : object()->Children()) {
    if (child->name != kNoPiece) records.push_back(RecordOf(*child));
  }
  log::Info("{}", PrintLayout(records));
}

void Level50::RandomRotate() {
  for (const Ref<Object> child : object()->Children()) {
    if (child->name != kNoPiece) child->SetLocalRotation(FromEuler({0, 0, Random().Range(0, 360)}));
  }
}

}  // namespace kk::Tarrow::Game::Level50
