#pragma once

#include "engine/scene/object.h"

namespace kk {

class Image;
class Text;

// The scene "Init": it readies the progress and the sound, and waits for the player to slide.
class InitManager : public Component {
 public:
  Ref<Image> arrowImage;
  Ref<Text> slideText;  // disabled in the scene

  // At the slider's end, a new player goes straight into level 1 and anyone else goes home.
  void OnSliderValueChange(float value);

 protected:
  void OnStart() override;

 private:
  void StartArrowHint();
};

}  // namespace kk
