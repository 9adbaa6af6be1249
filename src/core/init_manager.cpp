/*
 * Prepares a run and then waits for the slider. OnStart loads the save, applies the sound, music
 * and vibration switches, brings old progress up to date and starts the arrow's swing.
 * OnSliderValueChange then leaves the scene, by way of LevelManager on a first run and by the
 * build order of the scenes on later ones.
 */
#include "core/init_manager.h"

#include <algorithm>

#include "ads/admob_manager.h"
#include "core/audio_manager.h"
#include "core/level_base.h"
#include "core/level_manager.h"
#include "core/pref_keys.h"
#include "core/save_manager.h"
#include "engine/haptics/haptics.h"
#include "engine/scene/describe.h"
#include "engine/scene/scenes.h"
#include "engine/store/prefs.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/switches.h"
#include "toolkit/collections.h"

namespace kk {
namespace {

constexpr float kArrowReach = 20;  // canvas units
constexpr float kArrowSeconds = 0.5f;

float SwitchVolume(PlayerSwitch which) { return switches::IsOn(which) ? 1 : 0; }

// Older versions counted progress in campaignLevel. The result is stored with the next save.
void MigrateProgress() {
  LevelManager::CountOpenSpecialLevels();
  SaevData& progress = SaveManager::saveData;
  // The end is exclusive and capped: a campaignLevel of 5 adds 0 to 4, and a huge one stops at
  // MAX_LEVEL. Levels already listed are not added twice, so running this on each start does no
  // harm.
  const int end = std::min(progress.campaignLevel, LevelManager::MAX_LEVEL() + 1);
  for (int level = 0; level < end; ++level) {
    QxExtensionMethods::AddDistinct(progress.favoriteLevels, level);
  }
}

}  // namespace

KK_CLASS(InitManager, Component, arrowImage, slideText, OnSliderValueChange);

void InitManager::OnStart() {
  Time::SetTargetFrameRate(LevelBase::kFrameRate);
  // Has to come before MigrateProgress, which works on the loaded saveData.
  SaveManager::Load();
  AudioManager::Instance()->SetSFXVolume(SwitchVolume(PlayerSwitch::Sound));
  AudioManager::Instance()->SetMusicVolume(SwitchVolume(PlayerSwitch::Music));
  haptics::SetEnabled(switches::IsOn(PlayerSwitch::Vibrate));
  if (AdmobManager::instance) AdmobManager::instance->HideBanner();
  MigrateProgress();
  StartArrowHint();
  Start(CallAfter(NextFrame(), [this] { slideText->SetEnabled(true); }));
}

// The far end of the swing is measured from the arrow's y, so the scene keeps that at 0.
void InitManager::StartArrowHint() {
  const Ref<RectTransform> arrow = arrowImage->rectTransform();
  tween::AnchoredMoveX(arrow, arrow->AnchoredPosition().y + kArrowReach, kArrowSeconds)
      .Loops(Tween::kForever, LoopType::Yoyo);
}

void InitManager::OnSliderValueChange(float value) {
  // The slider reports values on its way too; those below 1 are ignored.
  if (value < 1) return;

  if (prefs::GetInt(pref_keys::kFirstOpen) != 0) {
    scenes::Load(scenes::ActiveBuildIndex() + 1);
  } else {
    // Set before the level starts, so the next run takes the other branch.
    prefs::SetInt(pref_keys::kFirstOpen, 1);
    LevelManager::instance->SetLevel(1);
  }
}

}  // namespace kk
