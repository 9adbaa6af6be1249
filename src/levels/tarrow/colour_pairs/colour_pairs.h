// Five cords of party lights hang from the wall, and five sockets rise from the power strip. Each
// end moves only a little way, so a plug and its socket are brought together from both sides. A
// plug pushed into a socket of the wrong kind sits there unlit and can be pulled out again.
#pragma once

#include <array>
#include <map>
#include <vector>

#include "engine/physics2d/contact.h"
#include "engine/render/line_renderer.h"
#include "levels/tarrow/common/tarrow_level_base.h"

namespace kk::Tarrow::Game::Level65 {

// The ten ends: a colour with its number, and which end of that pair.
enum class TargetType { Cam1A, Cam1B, Do1A, Do1B, Xanh1A, Xanh1B, Xanh2A, Xanh2B, Xanh3A, Xanh3B };

// What two sockets do when they meet, as the first of them sees it.
enum class Meeting { Nothing, SnapOnly, RightPair };
Meeting MeetingOf(TargetType own, TargetType other);

class Level65 : public TarrowLevelBase {
 public:
  std::vector<AudioClip> audioClips;          // [0] when an end is picked, [1] when let go
  std::map<TargetType, bool> dictTargetType;  // each end's right pair is made
  std::vector<Ref<Object>> gobVerticle;       // [0] and [1] are shown with the fourth pair

  void RemoveSelected() override;  // lets go of the end that is held, if any
  void SetTrueLine(TargetType targetType);

 protected:
  void OnStart() override;
  void BeganEvent(Vec2 vPos) override;
  void MoveEvent(Vec2 vPos) override;
  void UpEvent(Vec2 vPos) override;

 private:
  void CheckWin();
};

// On the parent of every end.
class Level65Line : public Component {};

class Level65TargetXanh2A;

// The last cord, which is let down from above once it is shown.
class Level65Line2Xanh : public Level65Line {
 public:
  float yTarget = 0;  // world y, reached in a second
  Ref<Level65TargetXanh2A> level65TargetXanh2A;

 protected:
  void OnStart() override;
};

// An end, on an object named "target" with a circle collider on the pick layer. It keeps inside
// a box around where it started.
class Level65Target : public Component {
 public:
  TargetType targetType = TargetType::Cam1A;
  Ref<Level65Line> level65Line;
  std::array<float, 4> limits{};  // in its parent: top y, right x, bottom y, left x
  Ref<Level65> lv65Control;
  bool isTargetSelected = false;
  float distance = 0;  // half the box's size

  virtual void OnSelected();
  virtual void OnDeselect();
  virtual void Merging(Vec2 holoTriggerPost);  // lets go, and slides onto that world point
  virtual void MergingTrue();                  // its pair is made: it takes no more presses

 protected:
  void OnStart() override;
  void OnUpdate() override;
};

// The end on the last cord: a body that swings on its cord once it is let go, and may be clipped
// to the wall.
class Level65TargetXanh2A : public Level65Target {
 public:
  Ref<Rigidbody2D> rigidbody2D;
  bool isLocked = false;
  std::array<float, 4> limitsArea{};  // the box once its cord is down: above, right, below, left

  void OnSelected() override;
  void OnDeselect() override;
  void MergingTrue() override;
  void ActiveLimited();  // its box around where it is now
  void DoLocked(Vec3 position);

 protected:
  void OnStart() override;
};

// On each end's child "TriggerSocket", beside a trigger circle and a body.
class Level65OnTriggerSocket : public Component, public ContactListener2D {
 public:
  AudioClip sfxMerge;

 protected:
  void OnTriggerEnter(Ref<Collider2D> other) override;
};

// On a child of the last cord's end: it is caught by the clip named "Lock".
class Level65LockXanh2A : public Component, public ContactListener2D {
 protected:
  void OnTriggerEnter(Ref<Collider2D> other) override;
};

// Lights a strand's bulbs once its pair is made.
class Level65Strand : public Component {
 public:
  TargetType pair = TargetType::Cam1A;  // either end
  Ref<Object> lit;

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  Ref<Level65> level_;
};

// Draws a cord that leaves each of its two ends along a direction of its own.
class Level65Cord : public Component {
 public:
  Ref<Object> from, to;
  Vec2 fromHeading{0, -1}, toHeading{0, 1};
  float stiffness = 0.45f;  // of the way between the ends that each end's heading holds
  int points = 20;          // two at least

 protected:
  void OnLateUpdate() override;
};

}  // namespace kk::Tarrow::Game::Level65
