#pragma once

#include "engine/scene/object.h"

namespace kk::Tarrow::Game::Level3 {

// The host of the rating popup.
class DialogCanvas : public Component {
 public:
  static inline Ref<DialogCanvas> instance;  // the one created last

  Ref<Object> trPanel;

  // Returns at once; the popup comes up when its template has loaded.
  void ShowDialogRate();

 protected:
  void OnCreate() override { instance = this; }
};

}  // namespace kk::Tarrow::Game::Level3
