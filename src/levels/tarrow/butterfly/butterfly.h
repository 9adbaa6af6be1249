// A round picture of a butterfly's life lies in pieces: the egg on its leaf, the caterpillar, the
// chrysalis and the butterfly. Each piece slides into place as soon as it is carried near it, but
// only while nothing that lies over it in the picture is already in.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "levels/tarrow/common/layout.h"
#include "levels/tarrow/common/tarrow_level_base.h"

namespace kk::Tarrow::Game::Level50 {

// Where a piece belongs, with all three of its angles there.
struct ButterFlyPiece : LayoutRecord {};

class Level50ButterflyPartCtr : public Component {
 public:
  static constexpr float kSnapDistance = 0.2f;

  ButterFlyPiece bone;
  AudioClip sfxDrag, sfxDop;
  AudioClip sfxLetGo;  // when it is let go anywhere but its place
  bool isBoneSelected = false;

  // Whether no piece that lies over this one in the picture is in its place.
  bool isCheckForPieceTrue() const;
  void BoneDrag(float z);  // lifts it in front of every piece, at that depth
  void OnBoneTrue();
  void BoneDrop();
  void Init(const ButterFlyPiece& piece) { bone = piece; }

 protected:
  void OnUpdate() override;
};

class Level50 : public TarrowLevelBase {
 public:
  static constexpr int kPieces = 12;

  std::string data;  // the layout text
  std::vector<AudioClip> audioClips;
  std::vector<ButterFlyPiece> boneOrigin;
  std::map<std::string, bool> dictBone;  // placed, by name
  bool isActiveS = false;

  void BoneTrue();
  void CreateLevel() const;  // prints the picture's layout text, for `data`
  void RandomRotate();       // turns every piece anyhow

 protected:
  void OnStart() override;
  void BeganEvent(Vec2 vPos) override;
  void MoveEvent(Vec2 vPos) override;
  void UpEvent(Vec2 vPos) override;

 private:
  Routine CheckWin();
  void LetGo();  // of the piece held, if any: it stays, or drifts back into reach
  bool Placed(const std::string& name) const;
};

// Whether a piece of that name may go in, or come out, with these pieces placed.
bool Uncovered(const std::string& name, const std::map<std::string, bool>& placed);

}  // namespace kk::Tarrow::Game::Level50
