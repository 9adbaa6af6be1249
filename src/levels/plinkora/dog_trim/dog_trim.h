// A shaggy dog and an electric trimmer. Each tuft of fur falls to the floor after one to three
// passes of the blade; when the last one is off, the dog barks for joy.
#pragma once

#include "engine/animation/skeleton.h"
#include "engine/particles/particle_system.h"
#include "engine/render/guides.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "levels/plinkora/common/contract.h"
#include "utilities/contact_forwarders.h"
#include "utilities/draggable_object.h"
#include "utilities/painted_skeleton.h"

namespace kk::Plinkora::Levels::Lv29 {

// A tuft on the dog, which lets go after a few passes of the blade.
class Fur : public Component {
 public:
  Ref<Collider2D> furCollider;
  float speedFall = 0;  // units a second; with none, it lands at once
  Ease easeFall = Ease::Unset;
  Ref<SpriteRenderer> spriteRenderer;
  int sortingOrderOnDrop = 0;
  Vec2 numDropRequired{1, 3};  // whole numbers: the fewest and the most passes, both included
  int _numDrop = 0;            // passes still needed

  // One pass. Returns whether the tuft fell, toward `position`.
  bool Drop(Vec2 position);

 protected:
  void OnStart() override;
};

class Level0029 : public LevelBase, public GuideDrawer {
 public:
  Ref<OverrideSpineMaterialFromPaint3d> overrideSpineMaterialFromPaint3d;
  Ref<AudioSource> audioSource;  // its clip is the trimmer's hum
  Ref<DraggableObject> trimmer;
  float lerpTrimmerToOriginDuration = 0.1f;  // of the way back, each frame
  Vec3 _trimmerOriginPos;
  Quat _trimmerOriginRotation{1, 0, 0, 0};
  HapticType vibrateOnStartDrag = HapticType::Selection;
  HapticType vibrateOnTrimmerEnterFur = HapticType::LightImpact;
  AudioClip sfxStartTrimmer, sfxOnTrimmerEnterFur;
  bool _isDraggingTrimmer = false;
  Ref<ForwardTriggerEvent> forwardTriggerEvent;
  Rect areaDropFur;
  float dropRandomPosXRadius = 0.5f;
  std::vector<Ref<Fur>> _furs;
  float delayEndAnim = 1;
  Ref<Skeleton> skeleton;
  std::string animBark, animIdle;
  float delayFx = 0;
  Ref<ParticleSystem> vfxEnd;
  AudioClip sfxEnd;
  float delayBetweenBark = 1;
  int numBark = 2;
  float delayEndGame = 1;

  void OnStartDragTrimmer();
  void OnEndDragTrimmer();
  void OnTrimmerEnterFur(Ref<Collider2D> other);
  void SetUp();

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  void OnDrawGuides() override;
  Routine End();
};

}  // namespace kk::Plinkora::Levels::Lv29
