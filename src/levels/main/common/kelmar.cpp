/*
 * Holds the sound calls of the Kelmar levels and the per-frame and event code of their scene
 * pieces. The music calls share one source and go by the clip it holds. DragController runs as a
 * small state machine on _canDrag: a hit sets it, later frames carry the object, and a new press
 * or a lifted finger clears it.
 */
#include "levels/main/common/kelmar.h"

#include "engine/input/input.h"
#include "engine/physics2d/queries.h"
#include "engine/render/camera.h"
#include "engine/scene/describe.h"

namespace kk::Kelmar {

KK_CLASS(KelmarLevelBase, LevelBase, _muscicAudioSource, _soundAudioSource);
KK_CLASS(DeadZone, Component);
KK_CLASS(Blink, Component, _duration, _targetSpriteRenderer);
KK_CLASS(DragController, Component, _canDrag, _lastDraggedObject, InitDrag, Drop);
KK_CLASS(KeepTransform, Component, _keepPosition, _keepRotation);
KK_CLASS(InteractableArea, Component, _interactable, _onClick);
KK_CLASS(Weight, Component);

void KelmarLevelBase::PlayMusic(AudioClip audioClip, bool loop, float volume) {
  AudioSource& music = *_muscicAudioSource;
  // A caller may ask again in each frame; without this the clip would keep starting over.
  if (music.clip == audioClip && music.IsPlaying()) return;
  music.clip = std::move(audioClip);
  music.loop = loop;
  music.volume = volume;
  music.Play();
}

void KelmarLevelBase::StopMusic(AudioClip audioClip) {
  AudioSource& music = *_muscicAudioSource;
  // A late stop for an old clip can't silence the one that has since replaced it.
  if (music.clip != audioClip || !music.IsPlaying()) return;
  music.Stop();
  music.clip = nullptr;
  music.loop = false;
}

void KelmarLevelBase::PlaySound(AudioClip clip) const { _soundAudioSource->PlayOneShot(clip, 1); }

void DeadZone::OnTriggerEnter(Ref<Collider2D> other) { Destroy(other->object()); }

void Blink::OnCreate() {
  // Built once and left paused for OnEnable to start. Yoyo plays every second pass backwards, so
  // out and in takes 2 seconds at the default _duration of 1.
  _tween = tween::Fade(_targetSpriteRenderer, 0, _duration)
               .Ease(Ease::Linear)
               .Loops(Tween::kForever, LoopType::Yoyo)
               .Pause();
}

void Blink::OnEnable() {
  if (_tween.IsActive() && !_tween.IsPlaying()) _tween.Play();
}

void Blink::OnDisable() {
  if (_tween.IsPlaying()) _tween.Rewind();
}

void DragController::OnUpdate() {
  const std::optional<Touch> touch = input::FirstTouch();
  // The press that picks an object gets past this, as _canDrag is still false then. The return
  // keeps the letting go and a new pick out of the same frame.
  if (_canDrag && (input::PointerPressed() || (touch && touch->phase == TouchPhase::Ended))) {
    _canDrag = false;
    return;
  }

  if (input::PointerHeld()) {
    _screenPosition = input::PointerPosition();
  } else if (touch) {
    _screenPosition = touch->position;
  } else {
    return;
  }
  _worldPosition = Camera::Main()->ScreenToWorld(Vec3(_screenPosition, 0));

  if (_canDrag) {
    // InitDrag sets only the flag, so _lastDraggedObject must be set before it is called.
    _lastDraggedObject->object()->SetPosition(Vec3(Vec2(_worldPosition), 0));
    return;
  }
  // A ray of no length tests just the point under the pointer.
  const RaycastHit2D hit = physics2d::Raycast(Vec2(_worldPosition), Vec2(0), 0);
  if (!hit) return;
  if (const Ref<DraggableObject> draggable = hit.collider->object()->Get<DraggableObject>()) {
    _lastDraggedObject = draggable;
    _canDrag = true;
  }
}

void KeepTransform::OnStart() {
  _originPosition = object()->Position();
  _originRotation = object()->Rotation();
}

void KeepTransform::OnLateUpdate() {
  if (_keepPosition) object()->SetPosition(_originPosition);
  if (_keepRotation) object()->SetRotation(_originRotation);
}

void InteractableArea::OnPointerClick(const PointerEvent&) {
  if (_interactable) _onClick();
}

}  // namespace kk::Kelmar
