// The counting and clearing of the levels in which fog is wiped off a pane with a finger. The
// wiping itself is the brush's; a level only watches how much is left.
#pragma once

#include <string>

#include "engine/paint/paintable.h"
#include "engine/render/text_renderer.h"
#include "levels/plinkora/common/contract.h"
#include "utilities/loop_effects.h"

namespace kk::Plinkora {

// "37" for 0.37 of the fog; halves go to the even number.
std::string FogPercentText(float progress);

class FogWipeLevel : public LevelBase {
 public:
  std::vector<Ref<ChannelCounter>> cleanCounters;
  float thresholdEndGame = 0.001f;  // the share of fog left below which the pane is clean
  float initDelay = 3;              // real seconds in which all the fog counts as left
  Ref<TextRenderer> textProgress;   // optional
  PaintGroup clearGroup = 0;
  Color clearColor;
  PaintBlend clearBlendMode = PaintBlend::Subtractive;
  float durationClear = 0.1f;  // scaled seconds in which the rest fades
  Ref<AdjustVolumeByTouchSpeed> adjustVolumeByTouchSpeed;
  Ref<AudioSource> audioSource;  // also the rubbing sound's

  bool _isAllowCounter = false;
  bool _isTouched = false;
  float _progress = 1;  // 1 all fog, 0 clear
  float _timeStartCounting = 0;

 protected:
  void OnStart() override;
  void OnUpdate() override;

  virtual Ref<PaintableModel> FoggedModel() const = 0;
  virtual void PlayEnding() = 0;

  // The rub ends, and the ending's sounds play at full volume.
  void StopRubbing();

 private:
  Routine ClearRest(Ref<PaintableModel> model);
};

}  // namespace kk::Plinkora
