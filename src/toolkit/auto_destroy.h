#pragma once

#include "engine/scene/object.h"

namespace kk {

// Destroys its object after a time, or when it leaves the play area. A limit of 0 or less is off.
class AutoDestroy : public Component {
 public:
  float lifeTime = 1;
  float destroyY = 10, destroyX = 7;  // distances from the world's axes

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  Routine DestroyAfterSeconds();
};

}  // namespace kk
