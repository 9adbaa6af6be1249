// A stack of nested cups: each is pulled straight up out of it in turn, and the loose cups are
// built into a pyramid of three, two and one on the floor. Won once the pyramid stands still.
#pragma once

#include <functional>
#include <vector>

#include "levels/plinkora/common/contract.h"
#include "utilities/body_drag.h"
#include "utilities/drag_feedback.h"

namespace kk::Plinkora::Levels::CupTower {

// A cup on a 2D body, its colliders on its children. Nested in the stack it cannot be touched; on
// top of the stack it can only be pulled up, kinematically; once it is out it is a loose body that
// a target joint drags (the fields of DraggableRigidbody2D).
class DragableCup : public DraggableRigidbody2D {
 public:
  enum class State { ON_STACK, DRAG_FROM_STACK, DRAG_FREE };
  using OnDragOutOfStack = std::function<void(Ref<DragableCup>)>;

  float distanceDragFromStack = 0.5f;  // units above its height on the stack at which it pops out

  // Nested: kinematic, untouchable, its colliders off. Its own source blocks it.
  void SetUp();
  // On top of a stack of two or more: colliders on, to be pulled up.
  void GoToTop(OnDragOutOfStack onDragOutOfStack);
  // The stack's last: a loose body at once.
  void GoToTopAsLastCup();

  State CurrentState() const { return _currentState; }

 protected:
  void OnPointerDown() override;
  void OnPointerDrag() override;
  // Only a loose cup turns upright, as the joint takes hold of it.
  bool IsTurnedAtPress() const override { return _currentState == State::DRAG_FREE; }

 private:
  void EnableColliders(bool enabled) const;
  void PopOut();

  State _currentState = State::ON_STACK;
  Vec2 _offsetDragKinematic;          // from the pointer to the body, at a press on the stack
  float _startDragFromStackPosY = 0;  // world y when it became the top
  OnDragOutOfStack _onDragOutOfStack;
};

// Its cup's sounds and haptics: the press, the release (by speed) and every knock.
class DragableCupFeedback : public DragFeedback {
 public:
  Ref<DragableCup> box;

 private:
  void OnStart() override { Follow(box); }
};

// The cups still nested, bottom first; the last is the one that can be taken.
class CupStack : public Component {
 public:
  float deltaDragMakeCupPop = 1;           // unused: each cup knows its own pull
  Vec3 cupOnStackSpacing{0, 0.1f, -0.1f};  // local, from one nested cup to the next
  float cupOnStackRotation = 0;            // degrees, local
  Ref<Object> cupsContainer;               // parent of the nested cups

  void SetUp(const std::vector<Ref<DragableCup>>& cups);
  void GoToTop(Ref<DragableCup> cup);
  void OnDraggedCupOutOfStack(Ref<DragableCup> cup);

  const std::vector<Ref<DragableCup>>& Cups() const { return _cups; }
  Ref<DragableCup> TopCup() const { return _topCup; }

 private:
  std::vector<Ref<DragableCup>> _cups;
  Ref<DragableCup> _topCup;
};

// Checks now and then that the cups stand still, sorted into layers by height, each layer full,
// its cups close together and centred over the layer below.
class LvCupTower : public LevelBase {
 public:
  float intervalCheckWinCondition = 0.5f;  // physics seconds
  Ref<AudioSource> audioSource;            // the cups' feedback plays on it
  Ref<DragableCup> prefabCup;
  // Sums over all cups between two checks that still count as standing still: of the squared
  // distances moved, in square units, and of the turns, in degrees.
  float sumDifferentSqrPositionAllowCheckWinCondition = 0.1f;
  float sumDifferentRotationAllowCheckWinCondition = 0.1f;
  float cupSizeScale = 1;  // of each cup; scales the size and the two allowances below as well
  Vec2 cupSize{0.5f, 1};   // units; the height is that of a layer
  float groundPositionY = 0;
  std::vector<int> numCupsEachLayerRequired{3, 2, 1};  // bottom first
  float maxSpaceBetweenCupsAllow = 0.25f;    // units of room between neighbours in a layer
  float centerLayerAlignRangeAllow = 0.25f;  // units between the centres of neighbouring layers
  Ref<CupStack> cupStack;

  void CheckWinCondition();

 protected:
  void OnStart() override;
  void OnPhysicsStep() override;

 private:
  bool IsStandingStill();
  bool SortIntoLayers();
  bool IsEachLayerFull() const;
  bool IsEachLayerClose();
  bool IsEachLayerCentred() const;

  float _lastTimeCheckWinCondition = 0;
  std::vector<Ref<DragableCup>> _cups;  // in the order in which the pool gave them
  std::vector<Vec2> _lastPositionCups;
  std::vector<float> _lastRotationCups;
  float _sumDifferentSqrPosition = 0, _sumDifferentRotation = 0;
  std::vector<std::vector<Ref<DragableCup>>> _cupLayers;
};

}  // namespace kk::Plinkora::Levels::CupTower
