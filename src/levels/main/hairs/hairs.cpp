#include "levels/main/hairs/hairs.h"

#include "engine/input/input.h"
#include "engine/physics2d/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/describe.h"
#include "utilities/component_extension.h"

namespace kk {

KK_CLASS(Level98, LevelBase, hairs, numberHairRemoved, OnHairRemoved);
KK_CLASS(Level98DraggableObject, Component, rb, force, hair, isDragging, starPos, endPos, SetAnchor,
         RemoveAnchor, OnRemoveFromScreen);
KK_CLASS(Level98Hair, Component, objs, nessessoryForce, selectedAnchorIndex, source, sfxStartDrag,
         sfxRemoveAnchor, hapticDragging, hapticRemoveAnchor, levelController, isAnchorRemoved,
         CheckForce, OnStartDrag, OnHairRemoved);
KK_CLASS(Level98Wall, Component);

void Level98::OnHairRemoved() {
  ++numberHairRemoved;
  if (numberHairRemoved == std::ssize(hairs)) {
    ComponentExtension::WaitToDo(
        this, [this] { EndGame(); }, endGameDelay);
  }
}

// --- The pieces ---

void Level98DraggableObject::SetAnchor() {
  rb->freezeX = true;
  rb->freezeY = true;
}

void Level98DraggableObject::RemoveAnchor() {
  rb->freezeX = false;
  rb->freezeY = false;
}

// The grab takes hold a moment after the press, unless the finger has been lifted by then.
void Level98DraggableObject::OnPointerDown() { StartTask(Grab(++press_)); }

Routine Level98DraggableObject::Grab(int press) {
  co_await RealSeconds(kGrabSeconds);
  if (press != press_) co_return;
  isDragging = true;
  hair->OnStartDrag();
}

void Level98DraggableObject::OnPointerUp() {
  ++press_;
  isDragging = false;
}

// The finger pulls the piece with a force that grows with the distance between them, in pixels.
void Level98DraggableObject::OnUpdate() {
  if (!isDragging) return;
  starPos = Camera::Main()->WorldToScreen(object()->Position2D());
  endPos = input::PointerPosition();
  const Vec2 pull = (endPos - starPos) * force;
  rb->SetVelocity(Vec2(0));
  rb->AddForce(pull);
  hair->CheckForce(pull);
}

void Level98DraggableObject::OnRemoveFromScreen() {
  rb->SetVelocity(rb->Velocity() * kFlingFactor);
  isDragging = false;
  ++press_;
  hair->OnHairRemoved();
}

// --- The hair ---

void Level98Hair::OnStart() { objs.at(selectedAnchorIndex)->SetAnchor(); }

void Level98Hair::CheckForce(Vec2 force) {
  if (Length(force) > nessessoryForce) {
    if (isAnchorRemoved) return;
    objs.at(selectedAnchorIndex)->RemoveAnchor();
    source->Stop();
    source->PlayOneShot(sfxRemoveAnchor);
    haptics::Play(hapticRemoveAnchor);
    isAnchorRemoved = true;
  } else {
    haptics::Play(hapticDragging);
  }
}

void Level98Hair::OnStartDrag() {
  if (isAnchorRemoved) return;
  source->Stop();
  source->PlayOneShot(sfxStartDrag);
}

// Each of its pieces may meet a wall, and a piece may meet several: the hair counts once.
void Level98Hair::OnHairRemoved() {
  if (std::exchange(removed_, true)) return;
  levelController->OnHairRemoved();
}

void Level98Wall::OnTriggerEnter(Ref<Collider2D> other) {
  if (const auto piece = other->object()->Get<Level98DraggableObject>())
    piece->OnRemoveFromScreen();
}

}  // namespace kk
