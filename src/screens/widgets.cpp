/*
 * Implements a random picture set, a safe-area fit and a pop-in animation, which share no state
 * and start from their own enable or start hooks.
 */
#include "screens/widgets.h"

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/platform/platform.h"
#include "engine/scene/describe.h"
#include "engine/scene/screen.h"
#include "engine/ui/canvas.h"

namespace kk {
namespace {

constexpr float kPopSeconds = 0.3f;

}  // namespace

KK_RECORD(QxRandomImageGroup::SpriteArray, sprites);
KK_CLASS(QxRandomImageGroup, Component, images, spriteSets, randomizeOnEnable, setTrueSize,
         SetRandomSprites);
KK_CLASS(QxSliderOpen, Component, slider, body, minValue, maxValue, OnValueChange);
KK_CLASS(NotchFix, Component);
KK_CLASS(PopIn, Component, from, delay);

void QxRandomImageGroup::OnEnable() {
  if (randomizeOnEnable) SetRandomSprites();
}

void QxRandomImageGroup::SetRandomSprites() {
  const SpriteArray& set = spriteSets.at(Random().Range(0, static_cast<int>(spriteSets.size())));
  for (size_t i = 0; i < images.size(); ++i) {
    // The checked access throws when the set has fewer sprites than there are images; extra
    // sprites go unused.
    images[i]->sprite = set.sprites.at(i);
    if (setTrueSize) images[i]->SetNativeSize();
  }
}

Routine NotchFix::FitSafeArea() {
  co_await NextFrame();
  log::Info("2");
  const float safeShare = ui::SafeArea().height / Screen::Height();
  log::Info("3");

  const Ref<RectTransform> rect = Get<RectTransform>();
  // A safe height of 1900 on a 2000-pixel screen puts the top anchor at 0.95, and the zero offset
  // below then sets the edge exactly there.
  if (platform::CurrentSettings().platform == PlatformKind::Android)
    rect->anchorMax = {1, safeShare};
  rect->SetOffsetMax({0, 0});
}

void PopIn::OnEnable() {
  // An earlier tween would go on changing the scale. The goal is the one kept by OnCreate, so an
  // interrupted pop does not shrink it.
  tween::Kill(object());
  object()->SetLocalScale(fullScale_ * from);
  tween::Scale(object(), fullScale_, kPopSeconds).Delay(delay).Ease(Ease::OutBack).RealTime();
}

}  // namespace kk
