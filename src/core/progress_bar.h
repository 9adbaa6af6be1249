#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "engine/tween/tween.h"

namespace kk {

class Image;
class Text;

// Shows a fraction, as an image's fill or as an object's scale.
class QxProgressBar : public Component {
 public:
  Ref<Text> txtTitle;
  float barWidth = 0;     // how far the indicator has gone at 1
  Ref<Object> indicator;  // optional
  bool useScale = false;
  bool isVertical = false;  // when it scales
  Ref<Object> tFill;        // what is scaled: by default the fill image, or else the bar itself
  Ref<Image> imgBg;
  Ref<Image> imgFill;
  std::vector<Ref<Image>> subFills;  // They mirror the fill.
  std::vector<Ref<QxProgressBar>> subBars;
  Ref<Text> txtPercentage;  // optional

  float progress() const;
  void SetProgress(float value);  // The fill is clamped to [0, 1]; the indicator is not.

  void TweenProgress(float from, float to, float duration);
  void TweenProgress(float to, float duration);
  void KillTween();

 protected:
  void OnCreate() override;

 private:
  void ShowByScale(float fraction);
  void ShowByFill(float fraction);

  Tween twnProg;
};

}  // namespace kk
