// Loading scenes, prefabs and configuration assets. docs/scene-files.md describes the files.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"

namespace kk {

enum class LoadMode { Single, Additive };

// A scene on its way. Await it with `co_await load`.
struct SceneLoad {
  std::string name;
  LoadMode mode = LoadMode::Single;
  bool allowActivation = true;  // While false, the scene is held back.
  bool done = false;
};
using SceneLoadHandle = std::shared_ptr<SceneLoad>;
Wait operator co_await(SceneLoadHandle load);

namespace scenes {

// The scene comes in when the next frame begins. A single load first destroys every object that
// is not kept, and drops the additive loads asked for before it. An unknown name throws.
SceneLoadHandle Load(std::string_view name, LoadMode mode = LoadMode::Single);
SceneLoadHandle Load(int buildIndex);
bool Exists(std::string_view name);

// The scene that was last loaded alone.
std::string ActiveName();
int ActiveBuildIndex();  // -1 when it is not in the build order
std::vector<Ref<Object>> ActiveRoots();
std::vector<std::string> LoadedNames();

void SetBuildOrder(std::vector<std::string> names);
int BuildCount();

// Raised after a scene's components are created, and before they start.
Event<std::string, LoadMode>& Loaded();

// "<name>.prefab.yaml", to be given to Instantiate; missing when there is none.
Ref<Object> FindPrefab(std::string_view name);

// Fills a described value from "<name>.asset.yaml". False when there is none.
bool ReadAsset(std::string_view name, const std::type_info& type, void* value);

// Null when there is none. T is described with KK_RECORD.
template <class T>
std::shared_ptr<T> LoadAsset(std::string_view name) {
  auto asset = std::make_shared<T>();
  return ReadAsset(name, typeid(T), asset.get()) ? asset : nullptr;
}

}  // namespace scenes
}  // namespace kk
