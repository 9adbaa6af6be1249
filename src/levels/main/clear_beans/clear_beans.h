// Litter lies about a park; each piece dropped over the bin of its kind is gone for good.
#pragma once

#include "core/level_base.h"
#include "engine/audio/audio_source.h"
#include "levels/main/common/beans.h"

namespace kk::WqScripts {

class Level41 : public LevelBase {
 public:
  std::vector<AudioClip> itemSound, removeItemSound;
  Ref<AudioSource> audioSource;
  std::vector<Ref<BeanController>> beanControllers;  // still to clear

  void OnAddItems(Ref<BeanController> bean);
  void OnRemoveItems(Ref<BeanController> bean);
  void OnDragStop(Ref<BeanController> bean);

 protected:
  void OnStart() override;

 private:
  static constexpr float kHighestRemoval = 7;  // world y: a bean leaving a box above it stays
};

}  // namespace kk::WqScripts
