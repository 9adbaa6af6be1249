/*
 * Shows one fraction on a bar through either the fill amount of an image or the scale of an
 * object, as useScale decides. Every change, tweened or not, goes through SetProgress, which also
 * updates the percentage, the indicator and the dependent bars.
 */
#include "core/progress_bar.h"

#include <cmath>

#include "engine/scene/describe.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "toolkit/timing.h"

namespace kk {

KK_CLASS(QxProgressBar, Component, txtTitle, barWidth, indicator, useScale, isVertical, tFill,
         imgBg, imgFill, subFills, subBars, txtPercentage, SetProgress, KillTween);

void QxProgressBar::OnCreate() {
  if (useScale && !tFill) tFill = imgFill ? imgFill->object() : object();
}

float QxProgressBar::progress() const {
  // Without useScale the bar needs imgFill; it is read here with no test for null.
  if (!useScale) return imgFill->fillAmount;
  return isVertical ? tFill->LocalScale().y : tFill->LocalScale().x;
}

void QxProgressBar::SetProgress(float value) {
  if (useScale) {
    ShowByScale(Clamp01(value));
  } else {
    ShowByFill(Clamp01(value));
  }
  // The percentage is read back from what is shown, so it is clamped, and it rounds up: 0.421
  // shows as 43%.
  if (txtPercentage) txtPercentage->text = fmt::format("{}%", std::ceil(progress() * 100));
  if (indicator) indicator->SetLocalPosition(Vec3(barWidth * value, 0, 0));
  // Dependent bars get the unclamped value and clamp it themselves. They must not lead back to
  // this bar, or the calls would never end.
  for (const Ref<QxProgressBar> bar : subBars) bar->SetProgress(value);
}

void QxProgressBar::ShowByScale(float fraction) {
  // The other axes are set to 1, so any scale they had in the scene is lost.
  tFill->SetLocalScale(isVertical ? Vec3(1, fraction, 1) : Vec3(fraction, 1, 1));
}

void QxProgressBar::ShowByFill(float fraction) {
  imgFill->fillAmount = fraction;
  for (const Ref<Image> fill : subFills) fill->fillAmount = fraction;
}

void QxProgressBar::TweenProgress(float from, float to, float duration) {
  SetProgress(from);
  TweenProgress(to, duration);
}

void QxProgressBar::TweenProgress(float to, float duration) {
  // The old tween has to go first, or two would write to the bar in turn. The new one starts from
  // the clamped progress.
  KillTween();
  twnProg = tween::Value(this, progress(), to, duration, [this](float value) {
              SetProgress(value);
            }).Ease(Ease::Linear);
}

void QxProgressBar::KillTween() { QxUtils::KillTween(twnProg); }

}  // namespace kk
