/*
 * Keeps the list of beans still in play and ends the level when the last one leaves it. OnAddItems
 * locks a bean's drag, and OnRemoveItems lifts that lock and, if the bean is low enough, unlists
 * and destroys it.
 */
#include "levels/main/clear_beans/clear_beans.h"

#include <algorithm>

#include "engine/base/random.h"
#include "engine/scene/describe.h"
#include "utilities/body_drag.h"

namespace kk::WqScripts {

KK_CLASS(Level41, LevelBase, itemSound, removeItemSound, audioSource, beanControllers, OnAddItems,
         OnRemoveItems, OnDragStop);

void Level41::OnStart() {
  LevelBase::OnStart();
  audioSource = Get<AudioSource>();
  beanControllers = FindAll<BeanController>();
}

// It cannot be grabbed while it is pulled in.
void Level41::OnAddItems(Ref<BeanController> bean) {
  if (const auto drag = bean->Get<BodyDrag2D>()) drag->isPreventDrag.AddModifier(this);
}

void Level41::OnRemoveItems(Ref<BeanController> bean) {
  if (const auto drag = bean->Get<BodyDrag2D>()) drag->isPreventDrag.RemoveModifier(this);
  // At or above kHighestRemoval the bean only gets its drag back and stays in play.
  if (bean->object()->Position().y >= kHighestRemoval) return;

  // A bean no longer listed makes no sound and cannot end the level again, but its object is still
  // destroyed.
  if (const auto listed = std::ranges::find(beanControllers, bean);
      listed != beanControllers.end()) {
    beanControllers.erase(listed);
    if (!removeItemSound.empty()) {
      audioSource->PlayOneShot(
          removeItemSound[Random().Range(0, static_cast<int>(removeItemSound.size()))]);
    }
    if (beanControllers.empty()) EndGame();
  }
  Destroy(bean->object());
}

void Level41::OnDragStop(Ref<BeanController>) {}

}  // namespace kk::WqScripts
