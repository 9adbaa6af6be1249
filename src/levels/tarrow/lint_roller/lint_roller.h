// A cat wears a shirt covered with its own fur. Once the cat sits on the carpet, the lint roller
// may be rolled over the shirt, and takes up every tuft that it touches.
#pragma once

#include <functional>
#include <stack>
#include <vector>

#include "engine/physics2d/contact.h"
#include "engine/scene/event.h"
#include "levels/tarrow/common/tarrow_level_base.h"

namespace kk::Tarrow::Game::Level43 {

using Action = std::function<void()>;

class Level43 : public TarrowLevelBase {
 public:
  std::vector<AudioClip> audioClips;  // 0: the shirt is bare
  Ref<Object> trCatFurTshirt;         // the tufts still on the shirt are all of its children
  // One-off steps of the level's pieces, run one a frame, the last pushed first. A new level
  // starts it afresh.
  static std::stack<Action> stackActionUpdate;
  bool isCatToSlot = false;  // the cat sits on the carpet, and the roller may be used

  // Ends the level a little after the shirt is bare. Each tuft taken up asks.
  void CheckWin();
  void DropGobSelectedByManual() { RemoveSelected(); }

 protected:
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;
  void BeganEvent(Vec2 vPos) override;
  void MoveEvent(Vec2 vPos) override;
  void UpEvent(Vec2 vPos) override;

 private:
  Routine ShowBareShirt();
};

// What the level drags: it hears the press, every move of the finger and the release.
class Level43ItemDrag : public Component {
 public:
  Vec2 lastPost;  // in the world, at the latest press

  virtual void onDrag();
  virtual void OnMove(Vec3 pos);  // the finger's move, in world units
  virtual void onDrop() {}
};

// Dropped within a unit of the carpet, the cat sits there for good; anywhere else it goes home.
class Level43Cat : public Level43ItemDrag {
 public:
  static constexpr float kSettleWithin = 1;  // world units, from the carpet; strictly

  Ref<Object> trCat, trCarpet;
  AudioClip catDrop, cattouch, catIdle, sfxCatAngry, sfxCatAngry2;
  AudioClip catBack;         // dropped short of the carpet, on the way home
  bool isCatTrue = false;    // it sits on the carpet
  bool isCatMeoMeo = false;  // the pick sound is cooling down
  float time = 0;            // seconds towards the idle sound, while it sits
  Vec3 position;             // home, in the world
  bool isCatAngry = false;   // the complaint is cooling down
  Event<> onAngry;           // how the complaint looks

  void onDrag() override;
  void onDrop() override;
  // The roller touched it.
  void CatAngry();

 protected:
  void OnStart() override;
  void OnUpdate() override;  // it purrs now and then while it sits on the carpet

 private:
  void Idle(float seconds);
  Routine CoolMeow();
  Routine CoolAnger();
};

class Level43ToolRoll;

// The roller's handle. Rolling it over the shirt, faster than a twentieth of a unit a frame,
// sounds the roll.
class Level43Tool : public Level43ItemDrag {
 public:
  static constexpr float kRollingAbove = 0.05f;  // world units of the finger's move in y

  AudioClip rollerRun;
  AudioClip sfxPick, sfxDrop, sfxRefused;
  Ref<Object> trFurGarbageRoll;
  float ySpeed = 0;  // y of the latest move, in world units; 0 once it is let go
  bool isPlayingRoller = false;
  Ref<class Level43ToolRoll> Level43ToolRoll;  // on the child "tool-roll"
  Rect stayWithin;  // in the world: where a let-go roller comes back to, within reach

  void onDrag() override;
  void OnMove(Vec3 pos) override;
  void onDrop() override;
  // A press before the cat is ready.
  void Refuse();

 protected:
  void OnStart() override;

 private:
  Routine PlayRoller();
};

// The roller's sticky face. A tuft that it touches is taken up over the next frames, three a
// frame at most, and rolls round with it while it rolls on the shirt.
class Level43ToolRoll : public Component, public ContactListener2D {
 public:
  static constexpr int kPicksPerFrame = 3;
  static constexpr float kPickedAt = 0.6f;  // local y, ahead of the roll

  Ref<Object> trFurGarbages;  // holds the tufts taken up, under the face's mask
  bool isMoveOnTshirt = false;
  AudioClip furTaken;                // as each tuft comes away
  std::stack<Action> actFurAndRoll;  // tufts touched and not yet taken up

  void OnTriggerEnter(Ref<Collider2D> other) override;
  void OnTriggerStay(Ref<Collider2D> other) override;
  void OnTriggerExit(Ref<Collider2D> other) override;

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  void PickUp(Ref<Object> f);
  Ref<Level43Tool> Tool() const;
};

// A tuft on the roller. Once, a frame after it arrives, it comes round to the other edge of the
// roller's face if it has already passed one.
class Level43FurOnRoll : public Component {
 public:
  static constexpr float kEdge = 1, kRound = 1.6f;  // local y

 protected:
  void OnStart() override;

 private:
  void Wrap();
};

}  // namespace kk::Tarrow::Game::Level43
