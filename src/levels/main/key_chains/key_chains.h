// Key chains are hung on hooks in the order of their keys, which is told by their teeth. A chain
// let go near a hook is hung on it; let go anywhere else, it falls.
#pragma once

#include "core/level_base.h"
#include "engine/physics2d/rigidbody.h"
#include "engine/render/guides.h"
#include "engine/render/sprite_renderer.h"

namespace kk {

enum class KeyNumber { One, Two, Three, Four, Five, Six, Seven, Eight, Nine, Ten };

// On the key that hangs from a chain.
class KeyObject : public Component {
 public:
  KeyNumber keyNumber = KeyNumber::One;  // as many teeth, counting from one
};

class KeyChain : public Component {
 public:
  Vec2 initPosition;  // where it started, and then the hook it was last hung on

  bool Hanged() const { return hanged_; }
  void SetHanged(bool hanged) { hanged_ = hanged; }
  void SetInitPosition(Vec2 position) { initPosition = position; }
  Vec2 GetInitPosition() const { return initPosition; }

 protected:
  void OnStart() override;

 private:
  bool hanged_ = false;
};

// Carries a chain after the pointer, with its key dangling, and hands it to the level when let go.
class KeyChainController : public Component {
 public:
  // The sorting order of the chain pressed last; every start sets it back to 4.
  static inline int layer = 4;

  Vec3 mOffset;       // from the pointer to the chain, taken at the press
  float mZCoord = 0;  // the chain's depth from the camera, taken at the press
  Ref<Rigidbody2D> keyChainRb, keyObjectRb;
  Ref<SpriteRenderer> keyObjectSprite, keyChainLeftSprite, keyChainRightSprite;
  Event<> OnEndDrag;    // at the release
  Event<> PlayPickSfx;  // at the press
  float limitPosY = 0;  // It cannot be dragged lower than this.

  bool IsBlock() const { return isBlock_; }
  void SetBlock(bool block) { isBlock_ = block; }

  // The scene binds these to the pointer.
  void MouseDown();
  void MouseDrag();
  void MouseUp();

 protected:
  void OnStart() override { layer = 4; }

 private:
  Vec3 PointerWorld() const;
  bool isBlock_ = false;
};

// What both key chain levels do: hang a chain that is let go near a hook, and end once their
// order is right.
class KeyChainLevel : public LevelBase {
 public:
  std::vector<Ref<KeyChain>> keyChains;
  std::vector<Ref<Object>> hangers;  // the hooks
  float dropDistance = 0;            // A chain let go this near a hook, or nearer, is hung on it.
  AudioClip pickSfx, dropSfx;

  void HangKey(Ref<KeyChain> keyChain);
  void PlayPickSfx();
  void PlayDropSfx();

  static constexpr float kHookDrop = 0.3f;  // from a hook's tip down to the ring it holds
  static constexpr float kHangSeconds = 0.25f;
  static constexpr float kSameHook = 0.1f;  // chains this near each other share a hook

 protected:
  // Runs after each chain has been hung.
  virtual void CheckWin() = 0;
  // No two chains that are neighbours in `keyChains` share a hook, and every one hangs.
  bool AllHangApart() const;
  Routine Ending();
};

class Level33New : public KeyChainLevel {
 public:
  std::vector<Ref<Object>> keyObjects;  // the keys, in the order that must run along the hooks

 protected:
  void CheckWin() override;
};

// Two rows of hooks, each of which must hold five keys in order, either way.
class SpecialLevel33 : public KeyChainLevel, public GuideDrawer {
 public:
  Vec2 firstRayCastPosition, secondRayCastPosition;  // the right-hand ends of the rows
  LayerMask layerMask;                               // the keys' layer

  static constexpr float kRowLength = 15;
  static constexpr size_t kKeysInARow = 5;

 protected:
  void OnStart() override;
  void CheckWin() override;
  void OnDrawGuides() override;

 private:
  std::vector<Ref<KeyObject>> KeysAlong(Vec2 rowEnd) const;
};

}  // namespace kk
