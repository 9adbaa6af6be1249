#pragma once

#include "engine/scene/object.h"
#include "engine/scene/scenes.h"

namespace kk {

class Image;
class Text;

// The loading screen of the first scene. It fills a ring while "Init" waits in the background,
// and on later launches gives an app-open ad its chance.
class UILoading : public Component {
 public:
  static inline Ref<UILoading> Instance;

  Ref<Image> circleImage;
  float progress = 0;
  Ref<Text> loadingText;  // disabled in the scene, like the TextAnimation beside it
  bool isDone = false;
  float duration = 4;  // seconds to fill the ring
  SceneLoadHandle asyncOperation;

  // There is nothing more to wait for: each call cuts the duration to a third.
  void SetDone();
  void StartProgress();

 protected:
  void OnCreate() override { Instance = this; }
  void OnStart() override;

 private:
  Routine Begin();
  Routine ShowLabel();
  Routine FillBar();
  void ShowProgress(float value);
};

}  // namespace kk
