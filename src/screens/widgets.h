// Small components that scenes put on objects of the interface.
#pragma once

#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/slider.h"

namespace kk {

// Gives its images the pictures of one set, chosen at random.
class QxRandomImageGroup : public Component {
 public:
  struct SpriteArray {
    std::vector<Sprite> sprites;  // one for each image
  };

  std::vector<Ref<Image>> images;
  std::vector<SpriteArray> spriteSets;
  bool randomizeOnEnable = true;
  bool setTrueSize = true;

  void SetRandomSprites();

 protected:
  void OnEnable() override;
};

// Fills an image as a slider moves.
class QxSliderOpen : public Component {
 public:
  Ref<Slider> slider;
  Ref<Image> body;
  float minValue = 0, maxValue = 1;  // the fill at the slider's 0 and 1

  void OnValueChange(float value) { body->fillAmount = LerpUnclamped(minValue, maxValue, value); }
};

// Lowers the top edge of a full-screen rectangle below an Android screen's cut-out.
class NotchFix : public Component {
 protected:
  void OnStart() override { Start(FitSafeArea()); }

 private:
  Routine FitSafeArea();
};

// Springs up to its object's scale each time it is shown, in real time.
class PopIn : public Component {
 public:
  float from = 0;   // a share of that scale
  float delay = 0;  // seconds

 protected:
  void OnCreate() override { fullScale_ = object()->LocalScale(); }
  void OnEnable() override;

 private:
  Vec3 fullScale_{1};
};

}  // namespace kk
