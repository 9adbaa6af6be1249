#pragma once

#include <string>
#include <vector>

#include "core/config_asset.h"
#include "engine/content/assets.h"

namespace kk {

struct UILocalConfig : QxLocalScriptableObject<UILocalConfig> {
  std::vector<Sprite> levelIcons;  // by scene number minus 1; null where there is none

  // Takes each level's icon from the sprite of that bundle that is named after its scene, so that
  // adding a level edits no list.
  void GatherIcons(const std::string& bundle);
};

}  // namespace kk
