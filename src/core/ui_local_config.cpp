/*
 * Fills the list of level icons from a sprite bundle, using the names of the packaged scenes to
 * find each level's number.
 */
#include "core/ui_local_config.h"

#include "core/level_map.h"
#include "engine/scene/describe.h"

namespace kk {

// Setting "iconBundle" runs GatherIcons with the bundle's name; reading it gives an empty text.
KK_RECORD(UILocalConfig, levelIcons)
    .Property(
        "iconBundle", [](UILocalConfig&) { return std::string(); }, &UILocalConfig::GatherIcons);

void UILocalConfig::GatherIcons(const std::string& bundle) {
  const Package& package = World::Current().package();
  for (const std::string& scene : package.DocumentNames("scene")) {
    const auto number = LevelSceneNumber(scene);
    if (!number) continue;
    // The list only grows, as scenes may come in any order. Level7 needs at least 7 entries and
    // fills index 6.
    if (std::ssize(levelIcons) < *number) levelIcons.resize(*number);
    levelIcons[*number - 1] = package.FindSprite(bundle, bundle + ":" + scene);
  }
}

}  // namespace kk
