/*
 * Drops mixed beans over the boxes and ends the level when the count of accepted beans reaches the
 * number spawned.
 */
#include "levels/main/sort_beans/sort_beans.h"

#include "engine/base/random.h"
#include "engine/scene/describe.h"

namespace kk::WqScripts {

KK_CLASS(Level39, LevelBase, beanPrefab, boxTfs, beanSprites, countBeans, countAcceptBeans,
         AddAcceptBeans, RemoveAcceptBeans);

void Level39::OnStart() {
  const int boxes = static_cast<int>(boxTfs.size());
  for (int i = 0; i < countBeans * boxes; ++i) {
    // Bean i falls over box i / countBeans but has type i % boxes: with 3 boxes and countBeans 4,
    // bean 5 falls over box 1 and is of type 2.
    const Vec3 box = boxTfs[i / countBeans]->object()->Position();
    const float x = Random().Range(-0.25f, 0.25f);
    const float y = Random().Range(1.5f, 3.f);
    const Ref<BeanController> bean =
        Instantiate(beanPrefab, Vec3(box.x + x, box.y + y, 0), Quat(1, 0, 0, 0));
    bean->typeBean = i % boxes;
    bean->spriteRenderer->sprite = beanSprites.at(bean->typeBean);
  }
}

void Level39::AddAcceptBeans(Ref<BeanController>) {
  if (++countAcceptBeans == countBeans * static_cast<int>(boxTfs.size())) EndGame();
}

void Level39::RemoveAcceptBeans(Ref<BeanController>) { --countAcceptBeans; }

}  // namespace kk::WqScripts
