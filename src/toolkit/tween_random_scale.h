#pragma once

#include "engine/scene/object.h"
#include "engine/tween/ease.h"
#include "toolkit/float_range.h"

namespace kk {

// Pulses the object to a small scale and then a large one, both drawn anew for each cycle.
// Disabling the component does not stop it.
class TweenRandomScale : public Component {
 public:
  bool xOnly = false, yOnly = false;  // The other axis stays at 1.
  FloatRange minScale{0.5f, 0.8f}, maxScale{1.2f, 1.5f};
  FloatRange duration{0.5f, 0.7f};  // seconds for each half
  bool loop = true;
  Ease ease = Ease::Linear;
  bool randomOnEnable = true;
  Event<> onComplete;  // after a cycle that does not loop

  void RandomScale();

 protected:
  void OnEnable() override;

 private:
  void ScaleTo(float scale, float seconds, std::function<void()> then);
};

}  // namespace kk
