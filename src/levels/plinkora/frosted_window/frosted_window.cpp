/*
 * Lays out the night scene with both cats at their start places and, when PlayEnding is called,
 * plays one routine: the night sprite fades away while the day sprite is already on, then the cats
 * move in. Only the fade is awaited; the rest runs side by side.
 */
#include "levels/plinkora/frosted_window/frosted_window.h"

#include "engine/scene/describe.h"
#include "engine/tween/tween.h"
#include "utilities/component_extension.h"

namespace kk::Plinkora::Levels::Lv2 {

KK_CLASS(Level0002, FogWipeLevel, quad, mainCamera, windowFrostPaintModel, delayAnimEnd, spriteDay,
         spriteNight, sfxSunrise, volumeScaleSfxSunrise, durationSunRise, leftCat,
         delayLeftCatAppear, leftCatStartPos, leftCatEndPos, easeTweenCat, durationTweenLeftCat,
         rightCat, delayRightCatAppear, rightCatStartPos, rightCatEndPos, durationTweenRightCat,
         delayMeowSfx, sfxCatAppear, volumeScaleSfxCatAppear, delayEndGame);

void Level0002::OnStart() {
  FogWipeLevel::OnStart();
  spriteDay->object()->SetActive(false);
  leftCat->SetPosition(leftCatStartPos);
  rightCat->SetPosition(rightCatStartPos);
}

void Level0002::PlayEnding() {
  StopRubbing();
  Start(Sunrise());
}

Routine Level0002::Sunrise() {
  spriteDay->object()->SetActive(true);
  co_await tween::Fade(spriteNight, 0, durationSunRise).Delay(delayAnimEnd).OnStart([this] {
    audioSource->PlayOneShot(sfxSunrise, volumeScaleSfxSunrise);
  });

  // These delays all count from the end of the fade: with the defaults the fade ends at 2 seconds,
  // the sound and the cats start at 3, the cats arrive at 4 and the game ends at 5.
  ComponentExtension::WaitToDo(
      this, [this] { audioSource->PlayOneShot(sfxCatAppear, volumeScaleSfxCatAppear); },
      delayMeowSfx);
  tween::Move(leftCat, leftCatEndPos, durationTweenLeftCat)
      .Delay(delayLeftCatAppear)
      .Ease(easeTweenCat);
  tween::Move(rightCat, rightCatEndPos, durationTweenRightCat)
      .Delay(delayRightCatAppear)
      .Ease(easeTweenCat);
  EndGameAfter(this, delayEndGame);
}

}  // namespace kk::Plinkora::Levels::Lv2
