#pragma once

namespace kk {

// How a change spreads over its time: In starts slowly, Out ends slowly. Unset is OutQuad, and
// Flash is one even sweep.
// clang-format off
enum class Ease {
  Unset, Linear, Flash,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};
// clang-format on

// 0 up to t = 0 and 1 from t = 1 on. Back and Elastic overshoot in between.
float Eased(Ease ease, float t);

}  // namespace kk
