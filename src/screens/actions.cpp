#include "screens/actions.h"

#include "ads/max_ads_manager.h"
#include "core/audio_manager.h"
#include "core/level_base.h"
#include "screens/game_form.h"

namespace kk {

void PlayClick() { AudioManager::PlaySFX(CommonSound::Click); }

void SkipLevelForVideo(std::function<void()> putAway) {
  MaxAdsManager::instance->ShowVideoAds(AdsPos::SkipLevel, [putAway = std::move(putAway)] {
    putAway();
    UIFormGame::instance->IsSkip = true;
    FindFirst<LevelBase>()->EndGame();
  });
}

}  // namespace kk
