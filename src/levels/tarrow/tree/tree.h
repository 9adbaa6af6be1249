// An autumn tree in a field. Its leaves turn old one after another; each old leaf tapped falls, a
// young one grows in its place, and a flower opens in the bed below, until the bed is full of
// flowers, then of potatoes, and at last the potatoes grow big.
#pragma once

#include <map>
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "levels/tarrow/common/tarrow_level_base.h"

namespace kk::Tarrow::Game::Level3 {

class Level22Bough : public Component {
 protected:
  void OnStart() override;
};

// A spot in the bed: a flower that opens, and then a potato in its place.
class Level22Flower : public Component {
 public:
  Ref<Object> gobFlower;  // scaled up when it opens
  Ref<Object> gobPotato;  // inactive at first
  AudioClip potatoBigSize;

  void StartFlower();
  void StartPotatoSmall();
  void StartPotatoBigSize();

 protected:
  void OnStart() override;

 private:
  Routine GrowBig();
};

class Level22Potato : public Component {};

// Rises along its path and fades, and then shows the tree.
class Level22Sun : public Component {
 public:
  Ref<SpriteRenderer> sprSun;
  std::vector<Vec3> paths;  // local
  Ref<Object> Tree;         // inactive at first

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  Routine Rise();
};

}  // namespace kk::Tarrow::Game::Level3

namespace kk::Tarrow::Game::Level22 {

class Level22LeafOld;

class Level22 : public TarrowLevelBase {
 public:
  static constexpr int kDropsToWin = 36;

  AudioClip bgMusic;
  std::vector<AudioClip> audioClips;
  std::vector<Ref<Level22LeafOld>> level22LeafOlds;        // in start order
  std::vector<Ref<Level3::Level22Flower>> level22Flowers;  // in opening order
  std::map<int, Ref<Level22LeafOld>> dictLeaf;
  std::map<int, Ref<Level3::Level22Flower>> dictFlower;
  int leafOldDropTotal = 0;

  void EventCallByAnim();
  void StartLeafOld();
  void StartFlower();
  bool isCanOldLeaf();
  void DropLeafOld();

 protected:
  void OnStart() override;
  void BeganEvent(Vec2 vPos) override;
  void MoveEvent(Vec2 vPos) override;  // nothing here is dragged
  void UpEvent(Vec2 vPos) override;

 private:
  Routine StartOldInTurn();
  Routine OpenFlowers();
  Routine EndAfterPotatoes();
};

// A young leaf: it sways, and wobbles when tapped.
class Level22Leaf : public Component {
 public:
  Vec3 originRotate;  // Euler angles of its world rotation at start
  bool leafChoose = false;
  bool leafOld = false;  // old, and can be dropped
  AudioClip leafDrop;    // an old leaf dropped
  AudioClip leafChild;   // a young leaf tapped

  virtual void LeafTouch();

 protected:
  void OnStart() override;
  void Sway();
};

// Where a leaf grows on the tree: it ages the leaf, drops it when tapped, and grows a new one.
class Level22LeafOld : public Level22Leaf {
 public:
  Ref<SpriteRenderer> sprRenderer;  // the current leaf's
  std::vector<Sprite> spriteLeafs;  // young to old
  int loopTime = 3;                 // ageing cycles
  Ref<Object> leafNew;              // a young leaf to copy
  Ref<Object> trLeafOld;            // the current leaf, a child

  void LeafTouch() override;
  void StartOld();
  bool IsFalling() const { return falling_; }

 protected:
  void OnStart() override;

 private:
  Routine Age();
  Routine Drop();

  bool falling_ = false;
};

class Level22Tree : public Component {
 public:
  void EventEndAnimation();
};

}  // namespace kk::Tarrow::Game::Level22
