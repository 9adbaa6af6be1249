// A sea captain's shield lies in eight pieces around its brass rim. Each piece is lifted, turns to
// its angle and trembles in the hand; let go close to its place, it slides in.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/animation/skeleton.h"
#include "levels/tarrow/common/tarrow_level_base.h"
#include "utilities/shine.h"

namespace kk::Tarrow::Game::Level21 {

struct PieceData {
  bool isMerged = false;
  float zPosition = 0;  // the depth that the piece gets when it is lifted
};

// The shine of the finished shield.
class ShineShield : public Shine {};

class Level21Piece : public Component {
 public:
  static constexpr float kSnapSquared = 0.1f;  // how near its place a piece must be let go
  static constexpr float kLift = 1.5f;

  Vec3 originPos;     // in the world; z is 1 from the first release on
  Vec3 originRotate;  // its angles at its place, degrees
  Vec3 configRotate;  // its angles at the start, within [0, 360)
  bool isSelected = false;
  bool isTrueEarly = false;  // the last release slid it into place

  void TouchSelected(float zPosition);
  void TouchOut();
  Routine RotateToOrigin();
  void PieceMoveDone();

 protected:
  void OnCreate() override;

 private:
  Ref<SpriteRenderer> sprite_;
};

class Level21 : public TarrowLevelBase {
 public:
  std::vector<AudioClip> pieceAudio;  // 0: picked and let go, 1: slid in, 2: the win
  Ref<ShineShield> shineShield;
  Ref<Skeleton> skeHandCaptain;
  Ref<Object> trShield;
  std::map<std::string, PieceData> dictPieces;
  bool isWinLevel = false;  // every piece is in; presses are ignored

  Routine PieceTruePosition();

 protected:
  void OnStart() override;
  void BeganEvent(Vec2 vPos) override;
  void MoveEvent(Vec2 vPos) override;
  void UpEvent(Vec2 vPos) override;
};

}  // namespace kk::Tarrow::Game::Level21
