/*
 * Runs a jigsaw whose pieces are lifted, turned and dropped into place. BeganEvent gives the
 * pressed piece a new depth and calls TouchSelected, MoveEvent drags it, and UpEvent calls
 * TouchOut, which measures how far the piece is from its place. Close enough, it slides in and
 * PieceTruePosition marks it in dictPieces; once the marks are complete, that same routine plays
 * the ending. The mark is found through the touched object, so the selection must last until then.
 */
#include "levels/tarrow/shield/shield.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "core/audio_manager.h"
#include "engine/haptics/haptics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/describe.h"
#include "engine/tween/tween.h"

namespace kk::Tarrow::Game::Level21 {
namespace {

constexpr size_t kPickSound = 0, kSnapSound = 1, kWinSound = 2;
constexpr float kLiftSeconds = 0.1f, kTurnSeconds = 0.2f, kSlideSeconds = 0.1f;
constexpr int kTurnMs = 200;
constexpr float kTrembleSeconds = 1, kTrembleDegrees = 2;
constexpr int kHeldOrder = 3, kPlacedOrder = 0;
constexpr float kPlacedZ = 1, kLiftedStep = 0.01f;
constexpr int kHeavyAmplitude = 10, kHeavyMs = 2;
constexpr float kZoom = 1.3f, kZoomSeconds = 1;
constexpr float kRaisedY = 2.5f, kRaiseSeconds = 0.7f;
constexpr float kEdgeMargin = 0.7f, kTopMargin = 1.9f, kBottomMargin = 1.9f;  // world units
constexpr float kTurnPerDegree = 0.01f;  // the last turn into place, in seconds

constexpr std::array<const char*, 8> kPieces = {"Piece1", "Piece2", "Piece3", "Piece4",
                                                "Piece5", "Piece6", "Piece7", "Piece8"};
constexpr std::string_view kFixedPiece = "Piece5";

// fmod keeps the sign of its input, so a negative remainder is moved up by a full turn: -90 gives
// 270, and 450 gives 90.
float Wrapped(float degrees) {
  const float wrapped = std::fmod(degrees, 360.f);
  return wrapped < 0 ? wrapped + 360 : wrapped;
}

}  // namespace

KK_RECORD(PieceData, isMerged, zPosition);
KK_CLASS(ShineShield, Shine);
KK_CLASS(Level21Piece, Component, originPos, originRotate, configRotate, isSelected, isTrueEarly,
         PieceMoveDone);
KK_CLASS(Level21, TarrowLevelBase, pieceAudio, shineShield, skeHandCaptain, trShield);

void Level21Piece::OnCreate() {
  sprite_ = Get<SpriteRenderer>();
  const Vec3 start = ToEuler(object()->Rotation());
  configRotate = {Wrapped(start.x), Wrapped(start.y), Wrapped(start.z)};
}

void Level21Piece::TouchSelected(float zPosition) {
  tween::Kill(object());  // a drift back into reach may still be under way
  // A piece lifted out of its place keeps the depth it has there.
  if (!isTrueEarly) {
    const Vec3 at = object()->Position();
    object()->SetPosition({at.x, at.y, zPosition});
  }
  tween::LocalMoveY(object(), object()->LocalPosition().y + kLift, kLiftSeconds);
  isSelected = true;
  StartTask(RotateToOrigin());
  sprite_->sortingOrder = kHeldOrder;
  haptics::SetHeavyImpact(kHeavyAmplitude, kHeavyMs);
  haptics::Vibrate();
}

Routine Level21Piece::RotateToOrigin() {
  tween::Rotate(object(), originRotate, kTurnSeconds);
  co_await Delay(kTurnMs);
  // The wait is as long as the turn. A piece that has slid into place meanwhile must not start to
  // tremble, because the shake loops until the object's tweens are killed.
  if (!isSelected) co_return;
  tween::ShakeRotation(object(), {0, 0, kTrembleDegrees}, kTrembleSeconds,
                       {.vibrato = 1, .randomness = 1, .fadeOut = true, .harmonic = true})
      .Loops(Tween::kForever);
}

void Level21Piece::TouchOut() {
  isTrueEarly = false;
  tween::Kill(object());
  originPos.z = kPlacedZ;

  const Vec3 at = object()->Position();
  const float dx = at.x - originPos.x, dy = at.y - originPos.y;
  // Compares squares, so the reach is about 0.32 units: off by (0.2, 0.2) gives 0.08 and slides
  // in, (0.3, 0.2) gives 0.13 and stays loose.
  if (dx * dx + dy * dy > kSnapSquared) {
    sprite_->sortingOrder = kHeldOrder;
    return;
  }
  isSelected = false;
  tween::Kill(object());
  const auto level = StageLevel<Level21>();
  level->StartTask(level->PieceTruePosition());
  // The sorting order drops only when the slide ends, so the piece keeps its held order on the
  // way.
  tween::Move(object(), originPos, kSlideSeconds).OnComplete([this] { PieceMoveDone(); });
  // The time grows with the angle: a place at 90 degrees takes 0.9 s, well past the 0.1 s slide.
  tween::Rotate(object(), originRotate, originRotate.z * kTurnPerDegree);
  isTrueEarly = true;
}

void Level21Piece::PieceMoveDone() { sprite_->sortingOrder = kPlacedOrder; }

void Level21::OnStart() {
  TarrowLevelBase::OnStart();
  float depth = 0;
  for (const std::string name : kPieces) {
    depth += kLiftedStep;
    // Depths run from 0.01 to 0.08 in the order of kPieces. The fixed piece counts as placed from
    // the start, since it cannot be picked up to earn its mark.
    dictPieces[name] = {.isMerged = name == kFixedPiece, .zPosition = depth};
  }
}

void Level21::BeganEvent(Vec2 vPos) {
  if (isWinLevel) return;
  TarrowLevelBase::BeganEvent(vPos);
  if (!gobTouchSelected) return;
  // MoveEvent measures its first step from currentMovePost, which could otherwise still hold a
  // point from an earlier drag.
  currentMovePost = lastMovePost;
  const auto piece = Selected<Level21Piece>();
  if (!piece || gobTouchSelected->name == kFixedPiece) return RemoveSelected();

  AudioManager::PlaySFX(pieceAudio.at(kPickSound), 1);
  PieceData& data = dictPieces.at(gobTouchSelected->name);
  data.isMerged = false;
  // Starting from 0, the first lift gets -0.01, the second -0.02 and so on, so the piece lifted
  // last has the lowest z.
  float front = 0;
  for (const auto& [name, other] : dictPieces) front = std::min(front, other.zPosition);
  data.zPosition = front - kLiftedStep;
  piece->TouchSelected(data.zPosition);
}

void Level21::MoveEvent(Vec2 vPos) {
  if (gobTouchSelected) {
    const Vec3 w = WorldPoint(vPos);
    // Done before the base call, which brings currentMovePost up to the finger; the other way
    // round, the step would be zero.
    gobTouchSelected->Translate({w.x - currentMovePost.x, w.y - currentMovePost.y, 0});
  }
  TarrowLevelBase::MoveEvent(vPos);
}

void Level21::UpEvent(Vec2 vPos) {
  if (const auto piece = Selected<Level21Piece>()) {
    // Cleared before TouchOut, because a piece that slides in there gets its mark back.
    dictPieces.at(gobTouchSelected->name).isMerged = false;
    piece->TouchOut();
    if (!piece->isTrueEarly) KeepInView(piece->object(), kEdgeMargin, kTopMargin, kBottomMargin);
    RemoveSelected();
    AudioManager::PlaySFX(pieceAudio.at(kPickSound), 1);
  }
  TarrowLevelBase::UpEvent(vPos);
}

Routine Level21::PieceTruePosition() {
  if (gobTouchSelected) dictPieces.at(gobTouchSelected->name).isMerged = true;
  RemoveSelected();
  AudioManager::PlaySFX(pieceAudio.at(kSnapSound), 1);
  haptics::Play(HapticType::SoftImpact);
  if (!std::ranges::all_of(dictPieces, [](const auto& piece) { return piece.second.isMerged; }))
    co_return;

  // Set before the first wait, so that presses are ignored through the 3.7 s ending.
  isWinLevel = true;
  co_await Delay(500);
  shineShield->SetEnabled(true);
  tween::Scale(object(), Vec3(kZoom, kZoom, 0), kZoomSeconds);
  co_await Delay(1500);
  skeHandCaptain->state.SetAnimation(0, "win", false);
  co_await Delay(700);
  AudioManager::PlaySFX(pieceAudio.at(kWinSound), 1);
  skeHandCaptain->state.SetAnimation(0, "win_idle", false);
  tween::MoveY(trShield, kRaisedY, kRaiseSeconds);
  co_await Delay(1000);
  EndGame();
}

}  // namespace kk::Tarrow::Game::Level21
