/*
 * Places a native ad holder by the screen's aspect and fills it when an ad has loaded. OnCreate
 * evaluates curves through the configured values to decide visibility and position; WaitForAd then
 * polls AdmobManager once a second until it can hand over the holder. The polling ends after one
 * filling or when the component is destroyed.
 */
#include "ads/native_ads.h"

#include "ads/admob_manager.h"
#include "engine/render/camera.h"
#include "engine/scene/describe.h"

namespace kk::Tarrow::Game {
namespace {

constexpr float kTallest = 0.4390244f;

// The slope at a key is that between its neighbours; it is level at a peak, and beside a key of the
// same value, so that the curve stays flat between equal keys.
Curve Smooth(std::vector<Keyframe> keys) {
  for (size_t i = 0; i < keys.size(); ++i) {
    // At either end the key stands in for its missing neighbour, so the slope is that of the one
    // adjoining segment. At least two keys with different times are needed, or the division below
    // has a zero divisor.
    const Keyframe& before = keys[i == 0 ? i : i - 1];
    const Keyframe& after = keys[i + 1 == keys.size() ? i : i + 1];
    const bool isEnd = i == 0 || i + 1 == keys.size();
    // The product is positive only where the values keep rising or keep falling. For 0, 1, 1 the
    // middle key gives 1 * 0, so it is level.
    const bool passes = (keys[i].value - before.value) * (after.value - keys[i].value) > 0;
    const float slope = (after.value - before.value) / (after.time - before.time);
    keys[i].inTangent = keys[i].outTangent = isEnd || passes ? slope : 0;
  }
  return {std::move(keys)};
}

}  // namespace

KK_CLASS(NativeAds, Component, customePositionByAspect, postX34, post34, post1016, postXDefault,
         post921, showFor34, showFor1610, showFor169, showFor189, showFor219, gobNativeAds,
         tmeshTitle, tmeshBody, spriteIcon);

void NativeAds::OnCreate() {
  if (!customePositionByAspect) return;

  const auto key = [](float aspect, int show) {
    return Keyframe{aspect, static_cast<float>(show)};
  };
  animationCurveShow =
      Smooth({key(kTallest, showFor219), key(0.5f, showFor189), key(0.5625f, showFor169),
              key(0.6666667f, showFor1610), key(0.75f, showFor34)});
  const float aspect = Camera::Main()->Aspect();
  // The cast truncates, so a value of 0.9 between a shown and a hidden key counts as hidden.
  const bool shown = static_cast<int>(animationCurveShow.Evaluate(aspect)) == 1;
  if (shown) {
    animationCurveY = Smooth({{kTallest, post921}, {0.625f, post1016}, {0.75f, post34}});
    animationCurveX = Smooth({{kTallest, postXDefault}, {0.75f, postX34}});
    object()->SetPosition(
        Vec3(animationCurveX.Evaluate(aspect), animationCurveY.Evaluate(aspect), 0));
  }
  object()->SetActive(shown);
}

Routine NativeAds::WaitForAd() {
  while (!isLoadAds && !isDestroy) {
    // Filling one holder clears this flag, so several holders take successive ads.
    if (AdmobManager::instance->nativeAdLoaded) {
      isLoadAds = true;
      AdmobManager::instance->ShowNativeAds(gobNativeAds, spriteIcon, tmeshTitle, tmeshBody);
    }
    co_await Delay(1000);
  }
}

}  // namespace kk::Tarrow::Game
