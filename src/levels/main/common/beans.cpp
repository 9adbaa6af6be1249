/*
 * Boxes pass trigger contacts on as events, but only for beans of their own type, and a sandal's
 * drag is narrowed for as long as it touches its border. Both work in pairs of enter and exit
 * contacts.
 */
#include "levels/main/common/beans.h"

#include "engine/scene/describe.h"
#include "engine/tween/tween.h"

namespace kk::WqScripts {

KK_CLASS(BeanController, Component, typeBean, spriteRenderer);
KK_CLASS(BoxController, Component, typeBox, tf, color, OnAddBeans, OnRemoveBeans, isDestroy);
KK_CLASS(SandalController, DragObject2D, colliderBorder, startRect);

Ref<BeanController> BoxController::Accepted(const Ref<Collider2D>& other) const {
  const Ref<BeanController> bean = other->object()->Get<BeanController>();
  return bean && bean->typeBean == typeBox ? bean : Ref<BeanController>();
}

void BoxController::OnTriggerEnter(Ref<Collider2D> other) {
  const Ref<BeanController> bean = Accepted(other);
  if (!bean) return;

  OnAddBeans(bean);
  // The bean is tested again because a listener of the event may have destroyed it.
  if (!isDestroy || !bean) return;
  bean->spriteRenderer->sortingOrder = 1;
  tween::Move(bean->object(), tf->Position() + Vec3(0, 1, 0), 0.5f);
}

void BoxController::OnTriggerExit(Ref<Collider2D> other) {
  const Ref<BeanController> bean = Accepted(other);
  if (!bean) return;

  OnRemoveBeans(bean);
  if (isDestroy && bean) bean->spriteRenderer->sortingOrder = 5;
}

void SandalController::OnStart() {
  DragObject2D::OnStart();
  // Kept so that leaving the border can undo the narrowing.
  startRect = rect;
}

void SandalController::OnTriggerEnter(Ref<Collider2D> other) {
  if (other != colliderBorder) return;

  restrictX = true;
  if (std::abs(object()->LocalPosition().x) > centerSnapDistance) {
    const float y = object()->Position().y;
    // The area now runs from the present height up to kHighest: touched at y = 2, it is 5 high.
    rect = {rect.x, y, rect.width, kHighest - y};
  }
}

void SandalController::OnTriggerExit(Ref<Collider2D> other) {
  if (other != colliderBorder) return;

  restrictX = false;
  rect = startRect;
}

}  // namespace kk::WqScripts
