// Content by key: from the installed package, or from a group that has been downloaded (groups.h).
// An unknown key makes the operation fail.
#pragma once

#include <string>

#include "engine/content/assets.h"
#include "engine/download/operation.h"
#include "engine/scene/scenes.h"

namespace kk::download {

// "<key>.prefab.yaml" of any bundle, to be given to Instantiate.
Handle<Ref<Object>> LoadPrefab(std::string key, Callback<Ref<Object>> done = {});

// A sprite of the bundle "keyed" or "common", or "bundle:name".
Handle<Sprite> LoadSprite(std::string key, Callback<Sprite> done = {});

// Ends when the scene is in. Without `activate` it ends when the scene is ready, and the result
// lets it in.
Handle<SceneLoadHandle> LoadScene(std::string key, LoadMode mode, bool activate = true,
                                  Callback<SceneLoadHandle> done = {});

}  // namespace kk::download
