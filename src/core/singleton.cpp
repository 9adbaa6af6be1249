/*
 * Supplies what Singleton::Instance needs when no instance is in the scenes: a copy of a prefab
 * named after the type, or else a new empty object.
 */
#include "core/singleton.h"

#include "core/stack_trace.h"
#include "engine/base/log.h"
#include "engine/scene/scenes.h"

namespace kk {
namespace {

std::string ObjectName(const std::type_info& type) { return "(singleton)" + TypeName(type); }

}  // namespace

std::string ShortTypeName(const std::type_info& type) {
  const std::string name = TypeName(type);
  // Without a dot, rfind gives npos, and adding 1 wraps to 0, which keeps the whole name.
  return name.substr(name.rfind('.') + 1);
}

Ref<Object> detail::CopySingletonPrefab(const std::type_info& type) {
  const Ref<Object> prefab = scenes::FindPrefab(ShortTypeName(type));
  if (!prefab) return {};

  const Ref<Object> copy = Instantiate(prefab);
  copy->name = ObjectName(type);
  return copy;
}

Ref<Object> detail::CreateSingletonObject(const std::type_info& type) {
  // The trace shows which call caused the object to be made.
  log::Info(">> Instantiating Singleton: {}\n{}", ShortTypeName(type), StackTrace());
  return Object::Create(ObjectName(type));
}

}  // namespace kk
