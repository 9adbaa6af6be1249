#include "engine/download/keyed.h"

#include <algorithm>

#include "engine/scene/world.h"

namespace kk::download {
namespace {

constexpr std::string_view kKeyedBundle = "keyed";

Routine FetchPrefab(Operation<Ref<Object>>& operation, std::string key) {
  operation.result = scenes::FindPrefab(key);
  if (!operation.result) Fail("there is no prefab '{}'", key);
  co_return;
}

Routine FetchSprite(Operation<Sprite>& operation, std::string key) {
  operation.result = World::Current().package().FindSprite(kKeyedBundle, key);
  if (!operation.result) Fail("there is no sprite '{}'", key);
  co_return;
}

Routine FetchScene(Operation<SceneLoadHandle>& operation, std::string key, LoadMode mode,
                   bool activate) {
  operation.result = scenes::Load(key, mode);
  operation.result->allowActivation = activate;
  if (!activate) co_return;

  co_await operation.result;
  if (!std::ranges::count(scenes::LoadedNames(), key)) Fail("the scene '{}' did not load", key);
}

}  // namespace

Handle<Ref<Object>> LoadPrefab(std::string key, Callback<Ref<Object>> done) {
  return detail::Begin(std::move(done), FetchPrefab, std::move(key));
}

Handle<Sprite> LoadSprite(std::string key, Callback<Sprite> done) {
  return detail::Begin(std::move(done), FetchSprite, std::move(key));
}

Handle<SceneLoadHandle> LoadScene(std::string key, LoadMode mode, bool activate,
                                  Callback<SceneLoadHandle> done) {
  return detail::Begin(std::move(done), FetchScene, std::move(key), mode, activate);
}

}  // namespace kk::download
