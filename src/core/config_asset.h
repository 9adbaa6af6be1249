// Configuration assets: records that a designer edits, loaded by the name of their type.
#pragma once

#include <memory>

#include "core/singleton.h"
#include "engine/scene/world.h"

namespace kk {

// Keeps the one T of a run, which is loaded from the folder T::kFolder.
template <class T>
class ConfigAsset {
 public:
  // Null while there is no such asset.
  static std::shared_ptr<T> instance() {
    std::shared_ptr<T>& asset = World::Get<Cache>().asset;
    if (!asset) asset = scenes::LoadAsset<T>(T::kFolder + ShortTypeName(typeid(T)));
    return asset;
  }
  static void SetInstance(std::shared_ptr<T> asset) {
    World::Get<Cache>().asset = std::move(asset);
  }

 private:
  struct Cache : System {
    std::shared_ptr<T> asset;
  };
};

// An asset that only ever comes from the installed package.
template <class T>
class QxLocalScriptableObject : public ConfigAsset<T> {
 public:
  static constexpr const char* kFolder = "LocalSO/";
};

}  // namespace kk
