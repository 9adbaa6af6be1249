#pragma once

#include <vector>

#include "core/config_asset.h"
#include "engine/content/assets.h"

namespace kk {

struct UILocalConfig : QxLocalScriptableObject<UILocalConfig> {
  std::vector<Sprite> levelIcons;  // by scene number minus 1; null where there is none
};

}  // namespace kk
