/*
 * Watches how much fog is left and, once little enough remains and the finger is up, fades the
 * rest while the subclass plays its ending. The subclass supplies the pane and the ending.
 */
#include "levels/plinkora/common/fog_wipe.h"

#include <cmath>
#include <string>

#include "engine/input/input.h"
#include "engine/scene/describe.h"

namespace kk::Plinkora {

KK_CLASS(FogWipeLevel, LevelBase, cleanCounters, thresholdEndGame, initDelay, textProgress,
         clearGroup, clearColor, clearBlendMode, durationClear, adjustVolumeByTouchSpeed,
         audioSource);

std::string FogPercentText(float progress) {
  return std::to_string(static_cast<long>(std::nearbyint(progress * 100)));
}

void FogWipeLevel::OnStart() {
  LevelBase::OnStart();
  _isAllowCounter = true;
  _timeStartCounting = Time::RealNow() + initDelay;
}

void FogWipeLevel::OnUpdate() {
  LevelBase::OnUpdate();
  if (!_isAllowCounter) return;

  const bool pressed = input::PointerHeld() || input::FirstTouch().has_value();
  if (pressed) _isTouched = true;
  // During the initial delay the counters are not read, and a progress of 1 keeps the level from
  // ending.
  _progress =
      Time::RealNow() < _timeStartCounting ? 1 : ChannelCounter::CombinedRatio(cleanCounters);

  if (_progress < thresholdEndGame && !pressed && _isTouched) {
    // Turned off for good, so the ending starts only once.
    _isAllowCounter = false;
    Start(ClearRest(FoggedModel()));
    PlayEnding();
  } else if (textProgress) {
    textProgress->text = FogPercentText(_progress);
  }
}

void FogWipeLevel::StopRubbing() {
  // Switched off before the volume is reset, so that it does not adjust it again.
  if (adjustVolumeByTouchSpeed) adjustVolumeByTouchSpeed->SetEnabled(false);
  audioSource->Stop();
  audioSource->volume = 1;
}

Routine FogWipeLevel::ClearRest(Ref<PaintableModel> model) {
  if (!model) co_return;
  auto textures = model->FindTextures(clearGroup);
  if (textures.empty()) co_return;

  for (float elapsed = 0; elapsed < durationClear; elapsed += Time::Delta()) {
    // Each frame fills by its share of the duration: at 0.02 s of 0.1, five fills of 0.2.
    const PaintFill fill{clearBlendMode, clearColor, std::max(0.f, Time::Delta() / durationClear)};
    for (auto texture = textures.rbegin(); texture != textures.rend(); ++texture) {
      (*texture)->Fill(fill);
    }
    co_await NextFrame();
  }
}

}  // namespace kk::Plinkora
