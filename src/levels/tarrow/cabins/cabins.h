// Three cabins hang low on a ride. Each is pushed up its rail, in turn, until it locks in its
// place at the top; now and then one slips half-way back and needs another push.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/animation/skeleton.h"
#include "engine/tween/tween.h"
#include "levels/tarrow/common/tarrow_level_base.h"

namespace kk::Tarrow::Game::Level36 {

class Level36 : public TarrowLevelBase {
 public:
  // Local heights on a rail: a cabin follows the finger between the two ends, and locks at the top.
  static constexpr float kRailBottom = -7, kRailTop = -1.5f, kLocked = -0.35f;

  std::map<std::string, bool> dictStackCabin;  // whether each cabin is locked, by name
  std::vector<AudioClip> audioClips;           // 0: a cabin moves, 1: it stops, 2: the win
  Ref<Skeleton> catSke;
  float lastTimeMove = 0;    // game time of the last press or move
  bool isAudioBot = false;   // the bump has sounded, and the cabin has not moved back up since
  bool isAudioMove = false;  // the moving sound is cooling down

 protected:
  void OnStart() override;
  void BeganEvent(Vec2 vPos) override;
  void MoveEvent(Vec2 vPos) override;
  void UpEvent(Vec2 vPos) override;

 private:
  bool MayTake(const std::string& cabin) const;
  void PushOverTop(Ref<Object> cabin, float e);
  void PlayAudioMove();
  Routine CoolAudioMove();
  void AudioMoveStopBot();
  void CabinsMoveDone(Ref<Object> cabin);
  Routine AudioMoveStopTop();
  Routine CheckWin();

  Tween follow_;  // the held cabin's way to the finger
};

}  // namespace kk::Tarrow::Game::Level36
