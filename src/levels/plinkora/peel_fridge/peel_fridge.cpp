/*
 * Has the base watch the sheets that the derived class supplies, and once none is left waits, then
 * sweeps one shader value across the uncovered object. Each step of the sweep writes the value
 * into the level's own material and assigns that to the renderer again.
 */
#include "levels/plinkora/peel_fridge/peel_fridge.h"

#include <functional>
#include <string_view>

#include "engine/scene/describe.h"
#include "engine/tween/tween.h"
#include "utilities/component_extension.h"

namespace kk::Plinkora::Levels::Lv34 {

KK_CLASS(ShineLevel, PeelOffLevelBase, _refrigeratorShiningScrollOffsetShaderPropId,
         _meshFoldDragablesList, audioSource, randomPitchSfxDetached, sfxDetached, sfxShining,
         volumeScaleSfxShining, delayShining, refrigeratorRenderer, rangeShiningLocation,
         durationShining, easeShining, vfxShining, delayEndGame);
KK_CLASS(Level0034, ShineLevel, meshFoldDragables);
KK_CLASS(Level0034Fix, ShineLevel, meshFoldNeedDetachs);

namespace {
constexpr std::string_view kShineLocation = "_ShineLocation";
}  // namespace

void ShineLevel::OnStart() {
  PeelOffLevelBase::OnStart();
  // The vector is copied, so the designer's list in the derived class stays as it was whatever
  // happens to this one.
  _meshFoldDragablesList = Sheets();
  Watch(_meshFoldDragablesList, OneAtATime());
  _refrigeratorShiningScrollOffsetShaderPropId =
      static_cast<int>(std::hash<std::string_view>{}(kShineLocation));
  // Must come before the first SetShiningLocation, which assigns this member to the renderer and
  // would otherwise put a default material there.
  shiningMaterialPropertyBlock = refrigeratorRenderer->material;
  SetShiningLocation(rangeShiningLocation.x);
}

float ShineLevel::ShiningLocation() const {
  return shiningMaterialPropertyBlock.GetFloat(kShineLocation);
}

void ShineLevel::SetShiningLocation(float location) {
  shiningMaterialPropertyBlock.SetFloat(kShineLocation, location);
  refrigeratorRenderer->material = shiningMaterialPropertyBlock;
}

void ShineLevel::OnSheetOff() { PlayPitched(audioSource, sfxDetached, randomPitchSfxDetached); }

void ShineLevel::OnAllOff() {
  ComponentExtension::WaitToDo(
      this, [this] { Shine(); }, delayShining + 0.1f);
}

void ShineLevel::Shine() {
  // The detach sounds use the same source at varied pitch, so it is set to normal for the shine.
  audioSource->pitch = 1;
  audioSource->PlayOneShot(sfxShining, volumeScaleSfxShining);
  tween::Value(
      this, [this] { return ShiningLocation(); }, rangeShiningLocation.y, durationShining,
      [this](float location) { SetShiningLocation(location); })
      .Ease(easeShining);
  vfxShining->Play();
  EndGameAfter(this, delayEndGame);
}

}  // namespace kk::Plinkora::Levels::Lv34
