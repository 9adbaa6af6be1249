// The scene "Level": what lies over every level, and what it shows at the win.
#pragma once

#include "screens/form_base.h"

namespace kk {

class Button;
class PopUpInGame;

class UIWinGame : public UIFormBase {
 public:
  Ref<Object> buttonNext;
  Ref<Object> buttonFakeNext;  // after a block of eight levels: see OnClickFakeNext

  void EndGameNormal() { ShowWith(buttonNext); }
  void EndGameWithFakeNext() { ShowWith(buttonFakeNext); }
  void EndGameWithoutNext() { ShowWith(nullptr); }

 private:
  void ShowWith(Ref<Object> next);
};

class UIFormGame : public UIFormBase {
 public:
  static inline Ref<UIFormGame> instance;

  Ref<UIWinGame> uiWinGame;  // outside this form's object, which a skip hides
  Ref<Button> buttonPause, buttonSkip;
  Ref<Object> buttonBackSkip;  // holds the in-play buttons
  Ref<PopUpInGame> popUpSettingInGame;
  Ref<Button> gobSkipAds;  // the ad-free offer on the win panel

  bool IsSkip = false;     // from a skip until the level flow has reported it
  bool IsLoadAds = false;  // The skip button is shown already, or no longer wanted.

  void ShowEndGame();
  void ShowEndGameWithFakeNext();
  void ShowEndGameWithoutNext();

  void OnClickPause();
  void OnClickCheat();  // hides the interface for a recording, and shows it again
  void OnClickRestart();
  void OnClickNext();
  void OnClickFakeNext();
  void OnClickHome();
  void OnClickSkipAds();
  void OnClickSkip();

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  Routine OfferSkip();
  void RefreshAdFreeOffer();
  Routine ShowOfferPicture(std::string key);
  void FadeWinPart(std::string_view name, float alpha);

  int count_ = 0;  // presses of the hidden toggle
};

}  // namespace kk
