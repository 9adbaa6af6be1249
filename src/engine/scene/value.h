// How the values of described fields are read from files and carried over into copies.
//
// Numbers, text, enums, records, vectors, arrays, optionals, maps by name, references, events and
// the engine's value types work as they are. A type with a notation of its own declares, beside
// itself, `void ReadValue(const Node&, Reader&, T&)`; and `void RemapValue(const Remap&, T&)` if it
// holds references and is no record.
#pragma once

#include <array>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/curve.h"
#include "engine/content/assets.h"
#include "engine/data/node.h"
#include "engine/scene/object.h"

namespace kk {

// Resolves the names in a file, as seen from the object being read. Unknown ones throw.
class Reader {
 public:
  virtual ~Reader() = default;

  virtual Ref<Object> Self() const = 0;  // missing in an asset file
  // Several only for a path with wildcards, and never none.
  virtual std::vector<Ref<Object>> FindObjects(const Node& path) const = 0;
  virtual Sprite FindSprite(const Node& name) const = 0;
  virtual AudioClip FindClip(const Node& name) const = 0;
  // A mark or a sprite, where it was drawn; for "local(Name)", relative to the object's own art.
  virtual Mark FindMark(const Node& name) const = 0;
};

// From the instance id of an original to its copy.
using Remap = std::map<int, Entity*>;

void ReadValue(const Node& node, Reader& reader, std::string& value);
void ReadValue(const Node& node, Reader& reader, Vec2& value);
void ReadValue(const Node& node, Reader& reader, Vec3& value);
void ReadValue(const Node& node, Reader& reader, Quat& value);
void ReadValue(const Node& node, Reader& reader, Rect& value);
void ReadValue(const Node& node, Reader& reader, Color& value);
void ReadValue(const Node& node, Reader& reader, Curve& value);
void ReadValue(const Node& node, Reader& reader, Gradient& value);
void ReadValue(const Node& node, Reader& reader, LayerMask& value);
void ReadValue(const Node& node, Reader& reader, Sprite& value);
void ReadValue(const Node& node, Reader& reader, AudioClip& value);

template <class T>
void Read(const Node& node, Reader& reader, T& value);
template <class T>
void ApplyRemap(const Remap& remap, T& value);

namespace detail {

template <class T, template <class...> class Template>
inline constexpr bool kIs = false;
template <template <class...> class Template, class... Args>
inline constexpr bool kIs<Template<Args...>, Template> = true;

long long ReadEnum(const Node& node, const std::type_info& type);
void ReadRecord(const Node& node, Reader& reader, const std::type_info& type, void* value);
void RemapRecord(const Remap& remap, const std::type_info& type, void* value);
// The objects at a path, or those of their components that `accepts`.
std::vector<Entity*> ReadTargets(const Node& path, Reader& reader, const std::type_info& type,
                                 bool (*accepts)(Entity*));
std::vector<Binding> ReadBindings(const Node& node, Reader& reader, const std::type_info& argument);
void RemapBindings(const Remap& remap, std::vector<Binding>& bindings);

template <class T>
void AppendTargets(const Node& path, Reader& reader, std::vector<Ref<T>>& refs) {
  const auto accepts = [](Entity* entity) { return dynamic_cast<T*>(entity) != nullptr; };
  for (Entity* target : ReadTargets(path, reader, typeid(T), accepts)) {
    refs.push_back(static_cast<T*>(target));
  }
}

// One item needs no brackets, a path may match many, and a mark gives its points.
template <class T>
void ReadList(const Node& node, Reader& reader, std::vector<T>& list) {
  const auto append = [&](const Node& item) {
    if constexpr (kIs<T, Ref>) {
      if (!item.IsNull()) return AppendTargets(item, reader, list);
    }
    T value{};
    Read(item, reader, value);
    list.push_back(std::move(value));
  };

  list.clear();
  if constexpr (std::same_as<T, Vec2> || std::same_as<T, Vec3>) {
    if (node.IsScalar()) {
      for (const Vec2 point : reader.FindMark(node).points) list.push_back(T(Vec3(point, 0)));
      return;
    }
  }
  if (node.IsScalar() || node.IsMap()) return append(node);
  for (const Node& item : node.items) append(item);
}

}  // namespace detail

template <class T>
void ReadValue(const Node& node, Reader& reader, Ref<T>& value) {
  std::vector<Ref<T>> matches;
  detail::ReadList(node, reader, matches);
  if (matches.size() > 1) node.Reject("this matches more than one object");
  value = matches.empty() ? Ref<T>() : matches.front();
}

template <class... Args>
void ReadValue(const Node& node, Reader& reader, Event<Args...>& value) {
  const std::type_info* const first[] = {&typeid(Args)..., &typeid(void)};
  value.bindings = detail::ReadBindings(node, reader, *first[0]);
}

template <class T, size_t N>
void ReadValue(const Node& node, Reader& reader, std::array<T, N>& value) {
  if (node.List().size() != N) node.Reject(fmt::format("expected {} items", N));
  for (size_t i = 0; i < N; ++i) Read(node.items[i], reader, value[i]);
}

template <class T>
void Read(const Node& node, Reader& reader, T& value) {
  if constexpr (requires { ReadValue(node, reader, value); }) {
    ReadValue(node, reader, value);
  } else if constexpr (std::same_as<T, bool>) {
    value = node.Bool();
  } else if constexpr (std::is_integral_v<T>) {
    if (!std::in_range<T>(node.Integer())) node.Reject("this number is out of range");
    value = static_cast<T>(node.Integer());
  } else if constexpr (std::is_floating_point_v<T>) {
    if (std::abs(node.Number()) > std::numeric_limits<T>::max()) node.Reject("this is too large");
    value = static_cast<T>(node.Number());
  } else if constexpr (std::is_enum_v<T>) {
    value = static_cast<T>(detail::ReadEnum(node, typeid(T)));
  } else if constexpr (detail::kIs<T, std::vector>) {
    detail::ReadList(node, reader, value);
  } else if constexpr (detail::kIs<T, std::optional>) {
    value.reset();
    if (!node.IsNull()) Read(node, reader, value.emplace());
  } else if constexpr (detail::kIs<T, std::map>) {
    for (const Node& entry : node.Map()) {
      typename T::key_type key{};
      Read(entry.WithText(entry.key), reader, key);
      Read(entry, reader, value[key]);
    }
  } else {
    detail::ReadRecord(node, reader, typeid(T), &value);
  }
}

template <class T>
void ApplyRemap(const Remap& remap, T& value) {
  if constexpr (requires { RemapValue(remap, value); }) {
    RemapValue(remap, value);
  } else if constexpr (detail::kIs<T, Ref>) {
    const auto copy = remap.find(value.id());
    if (copy != remap.end()) value = static_cast<decltype(value.get())>(copy->second);
  } else if constexpr (detail::kIs<T, Event>) {
    value.RemoveAdded();
    detail::RemapBindings(remap, value.bindings);
  } else if constexpr (detail::kIs<T, std::optional>) {
    if (value) ApplyRemap(remap, *value);
  } else if constexpr (detail::kIs<T, std::map>) {
    for (auto& entry : value) ApplyRemap(remap, entry.second);
  } else if constexpr (requires {
                         requires std::is_class_v<typename T::value_type>;
                         value.begin();
                       }) {
    for (auto& item : value) ApplyRemap(remap, item);
  } else if constexpr (std::is_class_v<T>) {
    detail::RemapRecord(remap, typeid(T), &value);
  }
}

std::string EnumName(const std::type_info& type, long long value);

// A value as a person would read it. What has no such form gives its type's name, and a missing
// reference or asset gives nothing.
template <class T>
std::string ToText(const T& value) {
  if constexpr (std::is_arithmetic_v<T> || std::same_as<T, std::string>) {
    return fmt::format("{}", value);
  } else if constexpr (std::is_enum_v<T>) {
    return EnumName(typeid(T), static_cast<long long>(value));
  } else if constexpr (std::same_as<T, Vec2>) {
    return fmt::format("({:.2f}, {:.2f})", value.x, value.y);
  } else if constexpr (std::same_as<T, Vec3>) {
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", value.x, value.y, value.z);
  } else if constexpr (std::same_as<T, Ref<Object>> || std::same_as<T, Sprite> ||
                       std::same_as<T, AudioClip>) {
    return value ? value->name : "";
  } else if constexpr (detail::kIs<T, Ref>) {
    return value ? TypeName(typeid(decltype(*value))) : "";
  } else {
    return TypeName(typeid(T));
  }
}

// The above, for a type that is known only at run time.
struct ValueType {
  const std::type_info& type;
  std::shared_ptr<void> (*make)();
  void (*assign)(void* to, const void* from);
  void (*read)(const Node&, Reader&, void* value);
  void (*remap)(const Remap&, void* value);
  std::string (*text)(const void* value);
};

template <class T>
inline const ValueType kValueType{
    typeid(T),
    []() -> std::shared_ptr<void> { return std::make_shared<T>(); },
    [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); },
    [](const Node& node, Reader& reader, void* to) { Read(node, reader, *static_cast<T*>(to)); },
    [](const Remap& remap, void* value) { ApplyRemap(remap, *static_cast<T*>(value)); },
    [](const void* value) { return ToText(*static_cast<const T*>(value)); }};

}  // namespace kk
