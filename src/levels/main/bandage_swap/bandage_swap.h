// A grazed knee wears an old bandage. It is peeled off, a new one rises from the tin, is peeled
// off its backing, laid over the graze and smoothed down.
#pragma once

#include "engine/particles/particle_system.h"
#include "engine/physics2d/rigidbody.h"
#include "levels/main/common/fold_to_target.h"
#include "levels/main/common/kelmar.h"

namespace kk::Kelmar {

class Level70 : public KelmarLevelBase {
 public:
  Ref<Object> _oldBandageTransform;
  Ref<ModifiedMeshFoldDraggable> _oldBandageMeshFoldDraggable;
  Ref<Object> _newBandageTransform;  // moved as a whole
  Ref<DraggableObject> _newBandageDraggableObject;
  Ref<ModifiedMeshFoldDraggable> _newBandageMeshFoldDraggable;
  Ref<Object> _newBandageTargetPointTransform;
  Ref<Object> _completedNewBandageTransform;  // shown at the win
  Ref<Rigidbody2D> _bandageHolderRigidbody2D;
  Ref<Object> _legTransform;
  Ref<ParticleSystem> _sparklesVFX;
  float _minDistance = 0.1f;  // world units from the target within which a drop holds
  AudioClip _detachedAudioClip, _pickAudioClip, _dropAudioClip, _hurtAudioClip, _sparklesAudioClip,
      _satisfyAudioClip;
  Vec3 _newBandageOriginScale{1};

  // The new bandage is off its backing.
  void RemoveBandageFromHolder();
  // The new bandage lies folded down on the knee.
  void EndGame() override;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  void OnOldBandageDetached();
  void OnPick();
  void OnDrop();

  int detachedToken_ = 0, pickToken_ = 0, dropToken_ = 0;
};

}  // namespace kk::Kelmar
