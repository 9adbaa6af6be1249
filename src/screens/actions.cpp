#include "screens/actions.h"

#include "ads/max_ads_manager.h"
#include "core/audio_manager.h"
#include "core/level_base.h"
#include "screens/game_form.h"

namespace kk {

void PlayClick() { AudioManager::PlaySFX(CommonSound::Click); }

void SkipLevelForVideo(std::function<void()> putAway) {
  // The video can end after the level has gone, home or on to the next: then there is nothing
  // left to skip, nor anything to put away.
  const Ref<LevelBase> level = FindFirst<LevelBase>();
  const Ref<UIFormGame> form = UIFormGame::instance;
  MaxAdsManager::instance->ShowVideoAds(AdsPos::SkipLevel,
                                        [putAway = std::move(putAway), level, form] {
                                          if (!level || !form) return;
                                          putAway();
                                          form->IsSkip = true;
                                          level->EndGame();
                                        });
}

}  // namespace kk
