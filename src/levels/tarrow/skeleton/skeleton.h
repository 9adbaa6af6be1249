// A classroom skeleton hangs on its board. An earthquake shakes its bones loose onto the floor, and
// each is carried back to its place, where it clicks in. The skull holds on until ten are back.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/physics2d/contact.h"
#include "engine/physics2d/rigidbody.h"
#include "engine/render/sprite_renderer.h"
#include "levels/tarrow/common/layout.h"
#include "levels/tarrow/common/tarrow_level_base.h"

namespace kk::Tarrow::Game::Level34New {

// Where a bone belongs. Only the turn about z counts while it is carried.
struct Bone : LayoutRecord {};

class Level34Bone : public Component, public ContactListener2D {
 public:
  static constexpr float kSnapSquared = 0.15f;  // how near its place a bone must be let go
  static constexpr float kLowest = -6.5f;       // a bone below it is dropped at kPutBack
  static constexpr float kPutBack = -6.4f;

  Bone bone;
  AudioClip sfxBoneTrigger;  // a knock
  AudioClip sfxBoneDrag, sfxBoneDrop;
  bool isBoneSelected = false;
  Ref<Rigidbody2D> rigid;
  bool isBoneSFXDrop = false;
  std::vector<std::string> nameBoneAudio;  // the bones heard knocking since it was last let go
  bool isBoneO = false;

  // Lets it fall, after 500 to 3999 ms or the milliseconds given.
  void DropBoneStartGame();
  void DropBoneStartGame(int delay);
  void BoneDrag();
  void BoneDrop();
  void OnBoneTrue();

 protected:
  void OnStart() override;
  void OnUpdate() override;
  void OnCollisionEnter(const Collision2D& collision) override;

 private:
  Routine Fall(int delay);
  void Knock(float volume) const;

  Ref<SpriteRenderer> sprite_;
};

class Level34New : public TarrowLevelBase {
 public:
  static constexpr int kBones = 15;
  static constexpr int kSkullAfter = 10;  // snaps before "S" falls
  static constexpr int kLateOAfter = 12;

  std::string data;  // the layout text
  Ref<SpriteRenderer> sprSkeletonPerfect;
  std::vector<AudioClip> audioClips;  // 0: the win, 1: the earthquake
  std::vector<Ref<Object>> gobParticles;
  std::vector<Bone> boneOrigin;
  std::map<std::string, bool> dictBone;  // placed, by name, from when the quake reaches the record
  bool isActiveS = false, isActiveO = false;

  void BoneTrue();
  void CreateLevel() const;  // prints the board's layout text, for `data`

 protected:
  void OnStart() override;
  void BeganEvent(Vec2 vPos) override;
  void MoveEvent(Vec2 vPos) override;
  void UpEvent(Vec2 vPos) override;
  void OnDestroy() override;

 private:
  Routine Earthquake();
  Routine CheckWin();
  // Enters the record, and gives its bone the record; missing when the scene has no such bone.
  Ref<Level34Bone> Loosen(const Bone& record);
  bool Placed(const std::string& name) const;

  float rumbleEnds_ = 0;  // real seconds
};

}  // namespace kk::Tarrow::Game::Level34New
