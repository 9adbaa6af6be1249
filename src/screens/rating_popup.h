#pragma once

#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "screens/form_base.h"

namespace kk {

class ButtonStarRateGame : public Component {
 public:
  int starIndex = 0;     // the number of stars that it stands for
  Ref<Image> starImage;  // the lit star
  Event<int> actRateStar;
  Ref<Button> btnStar;

  void SelectStar();
  void SetActiveStar(bool isOn);  // Either way, it takes no more presses.
};

// Asks for a rating, once. On Android a good one leads to the store's review, and any other to
// thanks; elsewhere the popup stays until it is closed.
class PopUpRateGame : public UIFormBase {
 public:
  std::vector<Ref<ButtonStarRateGame>> buttonStarRateGames;
  Ref<Text> txtThankyou;
  Ref<Object> trStarParent;
  int starTotalSelected = 0;
  int starTargetCanReview = 4;

  void Show() override;
  void OnCloseButtonClicked() override;
  void ListenerChooseStar(int star);

 private:
  Routine SayThanks();
  Routine RunReview();
};

}  // namespace kk
