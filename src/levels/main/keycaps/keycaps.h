// Keycaps are tapped and then their switch is tapped, and they jump onto it.
#pragma once

#include <vector>

#include "core/level_base.h"
#include "levels/main/common/keycap.h"

namespace kk {

// A bare switch, which a tap chooses.
class ObjectSwitch : public Component, public PointerListener {
 public:
  Event<> onClick;

 private:
  void OnPointerClick() override { onClick(); }
};

class Level40 : public LevelBase {
 public:
  std::vector<Ref<Keycap>> keycaps;  // The one at i fits the switch at i.
  std::vector<Ref<ObjectSwitch>> switches;
  Vec3 sizeInit, sizeIncrease;  // a keycap's scale at rest, and while it is picked
  AudioClip pickSound, placedSound;
  bool isBlock = false;  // once won

  void OnClickKeycap(int index);
  void OnClickSwitch(int index);

 protected:
  void OnStart() override;

 private:
  static constexpr float kSeconds = 0.5f;

  void SetUpKeycap();
  void SetUpSwitch();
  void Shake(Ref<Keycap> keycap);
  void CheckWinLevel();
};

}  // namespace kk
