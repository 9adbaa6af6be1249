// Finding and adding components, event lists, curves and layer masks.
#pragma once

#include <typeinfo>
#include <vector>

#include "engine/base/curve.h"
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"

namespace kk::QxExtensionMethods {

template <class T>
Ref<T> GetOrAddComponent(Ref<Object> go) {
  const Ref<T> existing = go->Get<T>();
  return existing ? existing : go->Add<T>();
}

template <class T>
bool HasComponent(Ref<const Object> go) {
  return go->Has<T>();
}
bool HasComponent(Ref<const Object> obj, const std::type_info& ClassType);  // exactly that class

// A copy under `go`. It keeps the prefab's rotation in the world.
Ref<Object> InstantiatePrefab(Ref<Object> go, Ref<Object> itemPrefab, bool resetScale = true,
                              bool resetPos = true);
// The copy's T, which is added when it has none.
template <std::derived_from<Component> T>
Ref<T> InstantiatePrefab(Ref<Object> go, Ref<Object> itemPrefab, bool resetScale = true,
                         bool resetPos = true) {
  return GetOrAddComponent<T>(InstantiatePrefab(go, itemPrefab, resetScale, resetPos));
}

// Replaces the listeners that code added. The scene's stay.
template <class... Args>
void SetListener(Event<Args...>& event, typename Event<Args...>::Listener call) {
  event.RemoveAdded();
  event.Add(std::move(call));
}

// These throw when the curve lacks the key; the eases set the first two.
void SetTangents(Curve& curve, int index, float inTangent, float outTangent);
void EaseIn(Curve& curve);
void EaseOut(Curve& curve);

// The layer of a mask that holds one. Throws for an empty mask.
int ToLayer(LayerMask layerMask);
constexpr bool Contains(LayerMask layerMask, int layer) { return layerMask.Contains(layer); }

}  // namespace kk::QxExtensionMethods

namespace kk::QxUtils {

// In the active scene alone, inactive objects included.
template <class T>
std::vector<Ref<T>> FindSceneObjectsOfTypeAll() {
  std::vector<Ref<T>> found;
  for (const Ref<Object> root : scenes::ActiveRoots()) {
    for (const Ref<T> component : root->GetAllInChildren<T>(Among::All)) found.push_back(component);
  }
  return found;
}

}  // namespace kk::QxUtils
