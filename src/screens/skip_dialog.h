#pragma once

#include "engine/scene/object.h"

namespace kk::Tarrow::Game::Level3 {

// Offers to skip the level for a rewarded video. It is the prefab "DialogSkipLevel".
class DialogSkipLevel : public Component {
 public:
  void Close();
  void Skip();
};

}  // namespace kk::Tarrow::Game::Level3
