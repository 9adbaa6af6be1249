/*
 * Runs a stack of cups that are freed one by one and a level that checks what is built from them.
 * A cup goes from nested to pulled to loose; as it pops out, its callback tells the stack to free
 * the next one. The level must set up the cups before the stack, because the stack at once unlocks
 * the top cup, which SetUp would lock again. After that the level only polls on physics steps, and
 * the first check that passes in full ends the game.
 */
#include "levels/plinkora/cup_tower/cup_tower.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/scene/describe.h"
#include "engine/scene/time.h"
#include "utilities/object_pool.h"

namespace kk::Plinkora::Levels::CupTower {

KK_ENUM(DragableCup::State, ON_STACK, DRAG_FROM_STACK, DRAG_FREE);
KK_CLASS(DragableCup, DraggableRigidbody2D, distanceDragFromStack);
KK_CLASS(DragableCupFeedback, DragFeedback, box);
KK_CLASS(CupStack, Component, deltaDragMakeCupPop, cupOnStackSpacing, cupOnStackRotation,
         cupsContainer);
KK_CLASS(LvCupTower, LevelBase, intervalCheckWinCondition, audioSource, prefabCup,
         sumDifferentSqrPositionAllowCheckWinCondition, sumDifferentRotationAllowCheckWinCondition,
         cupSizeScale, cupSize, groundPositionY, numCupsEachLayerRequired, maxSpaceBetweenCupsAllow,
         centerLayerAlignRangeAllow, cupStack);

// --- The cup ---

void DragableCup::SetUp() {
  _currentState = State::ON_STACK;
  isPreventDrag.AddModifier(this);
  Rb()->SetKinematic(true);
  EnableColliders(false);
}

// Undoes the lock and the disabled colliders of SetUp but leaves the body kinematic, so it stays
// where it is until OnPointerDrag moves it.
void DragableCup::GoToTop(OnDragOutOfStack onDragOutOfStack) {
  _onDragOutOfStack = std::move(onDragOutOfStack);
  isPreventDrag.RemoveModifier(this);
  EnableColliders(true);
  _startDragFromStackPosY = object()->Position().y;
  _currentState = State::DRAG_FROM_STACK;
}

void DragableCup::GoToTopAsLastCup() {
  isPreventDrag.RemoveModifier(this);
  EnableColliders(true);
  _currentState = State::DRAG_FREE;
  Rb()->SetKinematic(false);
}

void DragableCup::EnableColliders(bool enabled) const {
  for (const Ref<Collider2D> collider : object()->GetAllInChildren<Collider2D>(Among::All)) {
    collider->SetEnabled(enabled);
  }
}

void DragableCup::OnPointerDown() {
  if (_currentState == State::ON_STACK) return;
  DraggableRigidbody2D::OnPointerDown();
  // The base class decides whether the press starts a drag, so the offset is taken only after it
  // has. Without the offset the cup would jump to the pointer's height.
  if (IsDragging() && _currentState == State::DRAG_FROM_STACK) _offsetDragKinematic = GrabOffset();
}

// Out of the stack only upward: never sideways, never below where it sat.
void DragableCup::OnPointerDrag() {
  if (_currentState != State::DRAG_FROM_STACK) return DraggableRigidbody2D::OnPointerDrag();
  if (!IsDragging()) return;

  const Ref<Rigidbody2D> body = Rb();
  // With a start height of 1 and the default distance of 0.5, a pointer that asks for 0.7 leaves
  // the cup at 1, and the body has to be above 1.5 to pop out.
  const float y = std::max(_startDragFromStackPosY, GetMouseWorldPos().y + _offsetDragKinematic.y);
  body->MovePosition({body->Position().x, y});
  if (body->Position().y > _startDragFromStackPosY + distanceDragFromStack) PopOut();
}

// Turns the kinematic pull into a joint drag within the same press: from here on OnPointerDrag
// hands over to the base class. The callback comes last, when this cup is already loose, and
// unlocks the next one.
void DragableCup::PopOut() {
  _currentState = State::DRAG_FREE;
  const Ref<Rigidbody2D> body = Rb();
  body->SetKinematic(false);
  body->Stop();
  AttachJoint();
  StartTurn();
  if (_onDragOutOfStack) _onDragOutOfStack(this);
}

// --- The stack ---

void CupStack::SetUp(const std::vector<Ref<DragableCup>>& cups) {
  _cups = cups;
  for (size_t i = 0; i < _cups.size(); ++i) {
    const Ref<Object> cup = _cups[i]->object();
    cup->SetParent(cupsContainer);
    // With the default spacing the cup at index 2 sits at (0, 0.2, -0.2) in the container.
    cup->SetLocalPosition(static_cast<float>(i) * cupOnStackSpacing);
    cup->SetLocalAngle(cupOnStackRotation);
  }
  if (!_cups.empty()) GoToTop(_cups.back());
}

void CupStack::GoToTop(Ref<DragableCup> cup) {
  _topCup = cup;
  cup->object()->SetParent(nullptr);
  Vec3 position = cup->object()->Position();
  position.z = 0;
  cup->object()->SetPosition(position);

  // The last cup has no successor to unlock, so it gets no callback and is never popped from the
  // list: Cups() still holds it after it has been carried away.
  if (_cups.size() == 1) return cup->GoToTopAsLastCup();
  cup->GoToTop([stack = Ref<CupStack>(this)](Ref<DragableCup> out) {
    if (stack) stack->OnDraggedCupOutOfStack(out);
  });
}

// The argument can be ignored, since the callback is handed on only for the last cup in the list.
void CupStack::OnDraggedCupOutOfStack(Ref<DragableCup>) {
  if (_cups.empty()) return;
  _cups.pop_back();
  if (!_cups.empty()) GoToTop(_cups.back());
}

// --- The level ---

void LvCupTower::OnStart() {
  LevelBase::OnStart();
  // These fields are overwritten, so this must run once only; a second pass would scale them
  // again.
  cupSize *= cupSizeScale;
  maxSpaceBetweenCupsAllow *= cupSizeScale;
  centerLayerAlignRangeAllow *= cupSizeScale;

  // The default layers of 3, 2 and 1 ask for 6 cups. As the sum is exact, a tower with every layer
  // full uses every cup.
  const int count = std::reduce(numCupsEachLayerRequired.begin(), numCupsEachLayerRequired.end());
  _cups = ObjectPoolDictArray::Instance()->GetGameObjects(prefabCup, count);
  for (const Ref<DragableCup> cup : _cups) {
    cup->SetUp();
    cup->object()->SetLocalScale(cupSizeScale);
    cup->Get<DragableCupFeedback>()->audioSource = audioSource;
  }
  for (const Ref<DragableCup> cup : _cups) {
    // IsStandingStill reads both lists by cup index, so they need one entry for each cup, in the
    // same order.
    _lastPositionCups.push_back(cup->Rb()->Position());
    _lastRotationCups.push_back(cup->Rb()->Rotation());
  }
  _cupLayers.assign(numCupsEachLayerRequired.size(), {});
  cupStack->SetUp(_cups);
  _lastTimeCheckWinCondition = Time::Now();
}

void LvCupTower::OnPhysicsStep() {
  if (isEndingGame) return;
  if (Time::Now() <= _lastTimeCheckWinCondition + intervalCheckWinCondition) return;
  CheckWinCondition();
  _lastTimeCheckWinCondition = Time::Now();
}

void LvCupTower::CheckWinCondition() {
  // Returning here leaves the noted positions as they were before the drag, so the first check
  // after a release still measures the whole move.
  if (std::ranges::any_of(_cups, &DragableCup::IsDragging)) return;
  // The order counts: SortIntoLayers fills the layers that the three checks after it read.
  if (!IsStandingStill() || !SortIntoLayers() || !IsEachLayerFull() || !IsEachLayerClose() ||
      !IsEachLayerCentred()) {
    return;
  }
  for (const Ref<DragableCup> cup : _cups) cup->isPreventDrag.AddModifier(this);
  EndGame();
}

// Compares with the last check, and notes where the cups are now.
bool LvCupTower::IsStandingStill() {
  _sumDifferentSqrPosition = 0;
  _sumDifferentRotation = 0;
  for (size_t i = 0; i < _cups.size(); ++i) {
    const Ref<Rigidbody2D> body = _cups[i]->Rb();
    // The limit is on the sum: one cup that moved 0.3 adds 0.09 and passes the default 0.1, while
    // two such cups make 0.18 and fail.
    _sumDifferentSqrPosition += SqrLength(body->Position() - _lastPositionCups[i]);
    _sumDifferentRotation += std::abs(_lastRotationCups[i] - body->Rotation());
    _lastPositionCups[i] = body->Position();
    _lastRotationCups[i] = body->Rotation();
  }
  return _sumDifferentRotation <= sumDifferentRotationAllowCheckWinCondition &&
         _sumDifferentSqrPosition <= sumDifferentSqrPositionAllowCheckWinCondition;
}

// By height above the floor, one layer a cup tall. False when a cup is below the floor or above
// the top layer.
bool LvCupTower::SortIntoLayers() {
  for (auto& layer : _cupLayers) layer.clear();
  bool allInside = true;
  for (const Ref<DragableCup> cup : _cups) {
    const float height = (cup->Rb()->Position().y - groundPositionY) / cupSize.y;
    // A plain cast would turn -0.3 into 0 and count a cup below the floor as bottom layer; floor
    // gives -1. With the floor at 0 and cups 1 tall, a centre at 1.5 is in layer 1.
    const auto index = static_cast<int>(std::floor(height));
    if (index < 0 || index >= static_cast<int>(_cupLayers.size())) {
      allInside = false;
      continue;
    }
    _cupLayers[index].push_back(cup);
  }
  return allInside;
}

bool LvCupTower::IsEachLayerFull() const {
  for (size_t i = 0; i < _cupLayers.size(); ++i) {
    if (std::ssize(_cupLayers[i]) != numCupsEachLayerRequired[i]) return false;
  }
  return true;
}

bool LvCupTower::IsEachLayerClose() {
  const auto x = [](Ref<DragableCup> cup) { return cup->Rb()->Position().x; };
  // Distances are taken between centres, so a cup's width is added to the allowed room: 0.25 + 0.5
  // = 0.75 by default.
  const float widest = maxSpaceBetweenCupsAllow + cupSize.x;
  for (auto& layer : _cupLayers) {
    // Sorted by x, so that each cup is compared with its true neighbour and not with the next in
    // pool order.
    std::ranges::sort(layer, {}, x);
    for (size_t i = 1; i < layer.size(); ++i) {
      if (x(layer[i]) - x(layer[i - 1]) > widest) return false;
    }
  }
  return true;
}

// A layer's centre is the mean x of its cups. Cups at -0.6, 0 and 0.6 give 0; two above at 0.1 and
// 0.7 give 0.4, which is more than the default 0.25 and fails.
bool LvCupTower::IsEachLayerCentred() const {
  const auto centre = [](const std::vector<Ref<DragableCup>>& layer) {
    float sum = 0;
    for (const Ref<DragableCup> cup : layer) sum += cup->Rb()->Position().x;
    return sum / static_cast<float>(layer.size());
  };
  // A layer that is to hold no cup has no centre, and is compared with nothing.
  for (size_t i = 1; i < _cupLayers.size(); ++i) {
    const auto &upper = _cupLayers[i], &lower = _cupLayers[i - 1];
    if (upper.empty() || lower.empty()) continue;
    if (std::abs(centre(upper) - centre(lower)) > centerLayerAlignRangeAllow) return false;
  }
  return true;
}

}  // namespace kk::Plinkora::Levels::CupTower
