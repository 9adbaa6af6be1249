/*
 * Adds the ending to a wiping level: the base class runs the wiping on the model given by
 * FoggedModel, and PlayEnding takes over from there. OpenDoor then sweeps the shine, cross-fades
 * the closed and opened door sprites and meows, each step waiting for the one before.
 */
#include "levels/plinkora/foggy_door/foggy_door.h"

#include "engine/scene/describe.h"
#include "engine/tween/tween.h"

namespace kk::Plinkora::Levels::PaintDoor {

KK_CLASS(LevelPaintDoor, FogWipeLevel, paintModel, delayShining, shiningDoorRenderer,
         rangeShiningLocation, durationShining, easeShining, vfxShining, sfxShining,
         volumeScaleSfxShining, delayOpenDoor, durationFadeOpenDoor, doorRendererClosed,
         doorRendererOpened, easeOpenDoor, sfxOpenDoor, hapticOpenDoor, delayMeowSfx, sfxMeow,
         vfxMeow, delayEndGame);

void LevelPaintDoor::OnStart() {
  FogWipeLevel::OnStart();
  _doorShiningScrollOffsetShaderPropId = "_ShineLocation";
  shiningMaterialPropertyBlock = shiningDoorRenderer->material;
  // Parks the shine at the start of its range, where OpenDoor later reads it back as the sweep's
  // first value.
  SetShine(rangeShiningLocation.x);
}

void LevelPaintDoor::SetShine(float location) {
  shiningMaterialPropertyBlock.SetFloat(_doorShiningScrollOffsetShaderPropId, location);
  shiningDoorRenderer->material = shiningMaterialPropertyBlock;
}

void LevelPaintDoor::PlayEnding() {
  StopRubbing();
  // The ending's clips share this source, so its pitch is put back to normal first.
  audioSource->pitch = 1;
  audioSource->PlayOneShot(sfxShining, volumeScaleSfxShining);
  if (vfxShining) vfxShining->Play();
  Start(OpenDoor());
}

Routine LevelPaintDoor::OpenDoor() {
  const float from = shiningMaterialPropertyBlock.GetFloat(_doorShiningScrollOffsetShaderPropId);
  co_await tween::Value(shiningDoorRenderer, from, rangeShiningLocation.y, durationShining,
                        [this](float location) { SetShine(location); })
      .Ease(easeShining);
  co_await Seconds(delayOpenDoor);

  audioSource->PlayOneShot(sfxOpenDoor);
  haptics::Play(hapticOpenDoor);
  for (const auto& door : doorRendererClosed) {
    tween::Fade(door, 0, durationFadeOpenDoor).Ease(easeOpenDoor);
  }
  for (const auto& door : doorRendererOpened) {
    tween::Fade(door, 1, durationFadeOpenDoor).Ease(easeOpenDoor);
  }
  // The fades are not awaited, so this wait covers them too: 0.25 + 1 = 1.25 s by default.
  co_await Seconds(durationFadeOpenDoor + delayMeowSfx);

  audioSource->PlayOneShot(sfxMeow);
  if (vfxMeow) vfxMeow->Play();
  EndGameAfter(this, delayEndGame);
}

}  // namespace kk::Plinkora::Levels::PaintDoor
