// The Kelmar levels keep their own two sound sources: one for a loop that stands for what is going
// on (a buzz, a crackle, a screwing noise), one for one-shots. Beside the level base are the small
// pieces that their scenes place on objects.
#pragma once

#include "core/level_base.h"
#include "engine/audio/audio_source.h"
#include "engine/physics2d/contact.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "engine/ui/pointer_events.h"
#include "utilities/draggable_object.h"

namespace kk::Kelmar {

class KelmarLevelBase : public LevelBase {
 public:
  Ref<AudioSource> _muscicAudioSource;  // one clip at a time, looping or not
  Ref<AudioSource> _soundAudioSource;   // every one-shot of the level

  // Does nothing while this very clip is playing, whatever the loop and the volume say.
  void PlayMusic(AudioClip audioClip, bool loop, float volume);
  // Stops only this very clip, and only while it plays.
  void StopMusic(AudioClip audioClip);

 protected:
  void PlaySound(AudioClip clip) const;  // a one-shot at full scale
};

// Destroys whatever enters its trigger, the whole object and not only its collider.
class DeadZone : public Component, public ContactListener2D {
  void OnTriggerEnter(Ref<Collider2D> other) override;
};

// Fades a sprite out and in, for as long as it is enabled.
class Blink : public Component {
 public:
  float _duration = 1;  // seconds each way
  Ref<SpriteRenderer> _targetSpriteRenderer;
  Tween _tween;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;  // back to where the fade began
};

// Picks a DraggableObject under the pointer and has it follow the pointer, at depth 0. It writes
// the transform itself: the object's own prevent flag and clamping do not come into it.
class DragController : public Component {
 public:
  bool _canDrag = false;
  Vec2 _screenPosition{0};
  Vec3 _worldPosition{0};
  Ref<DraggableObject> _lastDraggedObject;

  void InitDrag() { _canDrag = true; }
  void Drop() { _canDrag = false; }

 protected:
  void OnUpdate() override;
};

// Holds its object at the world pose it started with.
class KeepTransform : public Component {
 public:
  bool _keepPosition = false, _keepRotation = false;
  Vec3 _originPosition{0};
  Quat _originRotation{1, 0, 0, 0};

 protected:
  void OnStart() override;
  void OnLateUpdate() override;
};

// A place to tap. Its object needs a collider, and the scene a Physics2DRaycaster.
class InteractableArea : public Component, public ClickListener {
 public:
  bool _interactable = true;
  Event<> _onClick;

  bool Interactable() const { return _interactable; }
  void SetInteractable(bool value) { _interactable = value; }
  Event<>& OnClick() { return _onClick; }

 private:
  void OnPointerClick(const PointerEvent&) override;
};

// Marks a thing as a weight. Nothing reads it.
class Weight : public Component {};

}  // namespace kk::Kelmar
