// Stubble is scattered over a face, and the razor takes it off. A clean face sends the razor home.
#pragma once

#include <vector>

#include "core/level_base.h"
#include "toolkit/area_distributor.h"
#include "toolkit/drag_object.h"

namespace kk {

class Level52 : public LevelBase {
 public:
  static constexpr float kHomeSeconds = 1;

  // Each holds its hairs as its children; a shaved hair leaves.
  std::vector<Ref<AreaDistributor>> hairDistributor;
  Ref<DragObject2D> razor;
  Vec3 razorOriPos;  // local, where it rests

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  bool IsShaved() const;
};

}  // namespace kk
