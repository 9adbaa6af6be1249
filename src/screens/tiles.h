// What the pages of the level lists are made of.
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace kk {

// One page.
class UIScreen : public Component {
 public:
  Ref<Object> levelButtonPages;

  Ref<Object> LevelButtonPages() const { return levelButtonPages; }  // the parent of its tiles
};

enum class LevelState {
  Passed,  // open: it may be played
  Locked,
  Playing,
};

class LevelButton : public Component {
 public:
  Ref<Image> icon;
  LevelState levelState = LevelState::Passed;
  Ref<Button> button;
  Ref<Text> txtLevel;
  bool isSpecialLevel = false;
  Ref<Object> lockSpecial;     // special levels only
  Ref<Text> txtRequiredLevel;  // special levels only

  void ShowLocked(int level, Sprite picture, Color tint);
  void Open();
};

// A tile for a native ad.
class LevelButtonAds : public Component {
 public:
  Ref<Image> iconAds;
  Ref<Text> tmeshHeader, tmeshBody;
  Ref<Object> iconAdsMask;

  bool IsLoadAds = false;  // It holds an ad.
  bool IsDestroy = false;

  // Takes the next ad that has loaded, unless it holds one.
  void ShowAds() { StartTask(WaitForAd()); }

 protected:
  void OnStart() override { SetFilled(false); }
  void OnDestroy() override { IsDestroy = true; }

 private:
  Routine WaitForAd();
  void SetFilled(bool filled);
};

}  // namespace kk
