/*
 * Runs the bandage change as a chain of steps, each unlocking the next. Detaching the old bandage
 * raises the new one, the end of that rise frees its fold, RemoveBandageFromHolder trades folding
 * for dragging, and a drop close enough to the target trades dragging back for folding. Two drag
 * locks, one on the whole bandage and one on its fold, carry this state, and the level itself is
 * the key for both. EndGame swaps in the finished bandage and puts off the base class's ending.
 */
#include "levels/main/bandage_swap/bandage_swap.h"

#include "engine/scene/describe.h"
#include "utilities/component_extension.h"

namespace kk::Kelmar {

KK_CLASS(Level70, KelmarLevelBase, _oldBandageTransform, _oldBandageMeshFoldDraggable,
         _newBandageTransform, _newBandageDraggableObject, _newBandageMeshFoldDraggable,
         _newBandageTargetPointTransform, _completedNewBandageTransform, _bandageHolderRigidbody2D,
         _legTransform, _sparklesVFX, _minDistance, _detachedAudioClip, _pickAudioClip,
         _dropAudioClip, _hurtAudioClip, _sparklesAudioClip, _satisfyAudioClip,
         RemoveBandageFromHolder, EndGame);

void Level70::OnCreate() {
  KelmarLevelBase::OnCreate();
  // The three tokens are kept so that OnDestroy can take off exactly these handlers.
  detachedToken_ = _oldBandageMeshFoldDraggable->onDetached.Add(
      this, [this](Ref<ModifiedMeshFoldDraggable>) { OnOldBandageDetached(); });
  pickToken_ = _newBandageDraggableObject->OnStartDrag.Add(this, &Level70::OnPick);
  dropToken_ = _newBandageDraggableObject->OnEndDrag.Add(this, &Level70::OnDrop);
  // Read before any pick can enlarge the bandage. OnPick and OnDrop both work from this value, so
  // repeated picks never add up.
  _newBandageOriginScale = _newBandageTransform->LocalScale();
}

void Level70::OnDestroy() {
  if (_oldBandageMeshFoldDraggable) _oldBandageMeshFoldDraggable->onDetached.Remove(detachedToken_);
  if (_newBandageDraggableObject) {
    _newBandageDraggableObject->OnStartDrag.Remove(pickToken_);
    _newBandageDraggableObject->OnEndDrag.Remove(dropToken_);
  }
  KelmarLevelBase::OnDestroy();
}

void Level70::OnStart() {
  KelmarLevelBase::OnStart();
  _oldBandageTransform->SetActive(true);
  _newBandageTransform->SetActive(true);
  _completedNewBandageTransform->SetActive(false);
  _sparklesVFX->object()->SetActive(false);
  // Both locks start on, so the new bandage can be neither carried nor folded until the old one is
  // off.
  _newBandageDraggableObject->isPreventDrag.AddModifier(this);
  _newBandageMeshFoldDraggable->IsPreventDrag.AddModifier(this);
  // With simulation off, physics leaves the holder alone and the rising tween can place it.
  _bandageHolderRigidbody2D->simulated = false;
}

// The knee flinches, and the new bandage rises from the tin on its backing.
void Level70::OnOldBandageDetached() {
  PlaySound(_detachedAudioClip);
  PlaySound(_hurtAudioClip);
  tween::PunchPosition(_legTransform, Vec3(0, 0.25f, 0), 0.5f, {.vibrato = 2, .elasticity = 1});
  // The half second lets the knee's punch tween, which lasts as long, run out before the bandage
  // rises.
  ComponentExtension::WaitToDo(
      this,
      [this] {
        const Ref<Object> bandage = _newBandageTransform;
        const Ref<Object> holder = _bandageHolderRigidbody2D->object();
        // Each update copies the bandage's local position to the holder, so the two rise together.
        // The fold lock comes off only on completion, so peeling cannot start during the rise.
        tween::LocalMoveY(bandage, 3.8f, 1)
            .Ease(Ease::OutSine)
            .OnUpdate([bandage, holder] { holder->SetLocalPosition(bandage->LocalPosition()); })
            .OnComplete(
                [this] { _newBandageMeshFoldDraggable->IsPreventDrag.RemoveModifier(this); });
      },
      0.5f);
}

// The locks change places: the bandage can now be carried, but its fold stays still until OnDrop
// has put it on the target. The holder goes back to physics, as no tween moves it any more.
void Level70::RemoveBandageFromHolder() {
  _newBandageDraggableObject->isPreventDrag.RemoveModifier(this);
  _newBandageMeshFoldDraggable->IsPreventDrag.AddModifier(this);
  _bandageHolderRigidbody2D->simulated = true;
  PlaySound(_detachedAudioClip);
}

void Level70::OnPick() {
  tween::Scale(_newBandageTransform, _newBandageOriginScale * 1.05f, 0.1f);
  PlaySound(_pickAudioClip);
}

void Level70::OnDrop() {
  tween::Scale(_newBandageTransform, _newBandageOriginScale, 0.1f);
  PlaySound(_dropAudioClip);

  // While the old bandage is still on, a drop changes nothing beyond the scale and the sound.
  if (!_oldBandageMeshFoldDraggable->IsDetached()) return;
  const Vec3 target = _newBandageTargetPointTransform->Position();
  // The bandage's own z is left out of the distance. With _minDistance at 0.1 and the target at z
  // 0, a drop off by (0.03, 0.04) is 0.05 away and holds; one off by (0.06, 0.09) is about 0.11
  // away and stays loose.
  const Vec3 dropped(_newBandageTransform->Position2D(), 0);
  if (Distance(dropped, target) >= _minDistance) return;

  _newBandageDraggableObject->isPreventDrag.AddModifier(this);
  _newBandageMeshFoldDraggable->IsPreventDrag.RemoveModifier(this);
  _newBandageTransform->SetPosition(target);
}

// The qualified call to the base EndGame, 3.25 seconds on, is what ends the level; an unqualified
// one would run this override again.
void Level70::EndGame() {
  _newBandageTransform->SetActive(false);
  _completedNewBandageTransform->SetActive(true);
  _sparklesVFX->object()->SetActive(true);
  PlaySound(_sparklesAudioClip);
  ComponentExtension::WaitToDo(
      this, [this] { PlaySound(_satisfyAudioClip); }, 1.25f);
  ComponentExtension::WaitToDo(
      this, [this] { KelmarLevelBase::EndGame(); }, 3.25f);
}

}  // namespace kk::Kelmar
