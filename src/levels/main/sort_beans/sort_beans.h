// Beans rain into a row of jars, all mixed up; each goes into the jar of its own kind.
#pragma once

#include "core/level_base.h"
#include "levels/main/common/beans.h"

namespace kk::WqScripts {

class Level39 : public LevelBase {
 public:
  Ref<BeanController> beanPrefab;
  std::vector<Ref<BoxController>> boxTfs;  // box i takes the beans of type i
  std::vector<Sprite> beanSprites;         // sprite i for type i
  int countBeans = 0;                      // of each type
  int countAcceptBeans = 0;                // in their own boxes now

  void AddAcceptBeans(Ref<BeanController> bean);
  void RemoveAcceptBeans(Ref<BeanController> bean);

 protected:
  // It leaves the music, the banner and the sound routing as they were: the scene routes its own
  // sources.
  void OnStart() override;
};

}  // namespace kk::WqScripts
