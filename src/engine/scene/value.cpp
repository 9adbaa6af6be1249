/*
 * Turns file nodes into the engine's value types. Read in the header picks the ReadValue overload
 * for a type, and the overloads here call Read again for their parts, so range checks and error
 * positions are shared. Names of marks, sprites, clips and objects are resolved through the
 * Reader. The functions in detail serve the header's templates with the type passed as a
 * type_info, and trust that the pointer given matches it.
 */
#include "engine/scene/value.h"

#include <algorithm>

#include "engine/scene/describe.h"

namespace kk {
namespace {

std::vector<float> Numbers(const Node& node, Reader& reader, size_t least, size_t most) {
  // The count is checked before the numbers are read, so callers may index up to `least` without
  // looking.
  if (node.List().size() < least || node.items.size() > most) {
    node.Reject(least == most ? fmt::format("expected {} numbers", least)
                              : fmt::format("expected {} to {} numbers", least, most));
  }
  std::vector<float> numbers;
  Read(node, reader, numbers);
  return numbers;
}

// Keys that give no slopes are joined by straight lines, or are level.
Curve ReadKeys(const Node& list, Reader& reader, bool straight) {
  Curve curve;
  for (const Node& item : list.List()) {
    auto numbers = Numbers(item, reader, 2, 4);
    // Numbers that were left out become 0, which makes a level slope unless the straight case
    // below replaces it.
    numbers.resize(4);
    Keyframe key{numbers[0], numbers[1], numbers[2], numbers[3]};
    if (!curve.keys.empty()) {
      Keyframe& last = curve.keys.back();
      // Equal times are refused too, which keeps the division below from dividing by zero.
      if (key.time <= last.time) item.Reject("the times must rise");
      const float slope = (key.value - last.value) / (key.time - last.time);
      // The previous item is the neighbour in the same list; there is one, because a key has been
      // stored already. A slope is replaced only for a key written with two numbers. Keys [0, 1]
      // and [2, 5] give (5 - 1) / (2 - 0) = 2 on both sides of the gap.
      if (straight && (&item)[-1].items.size() == 2) last.outTangent = slope;
      if (straight && item.items.size() == 2) key.inTangent = slope;
    }
    curve.keys.push_back(key);
  }
  return curve;
}

}  // namespace

// Lets Read fill the list of stops below, as ReadRecord rejects a type that is not described.
KK_RECORD(Gradient::Stop, time, color);

void ReadValue(const Node& node, Reader&, std::string& value) {
  value = node.IsNull() ? "" : node.Text();
}

void ReadValue(const Node& node, Reader& reader, Vec2& value) {
  // Called for its check alone. The Vec3 notation used next would accept a third number, which
  // would then be lost.
  if (node.IsList()) Numbers(node, reader, 2, 2);
  Vec3 wide;
  Read(node, reader, wide);
  value = Vec2(wide);
}

void ReadValue(const Node& node, Reader& reader, Vec3& value) {
  if (node.IsNumber()) {
    Read(node, reader, value.x);
    // One number fills all three parts: 2 gives (2, 2, 2).
    value = Vec3(value.x);
  } else if (node.IsScalar()) {
    value = Vec3(reader.FindMark(node).bounds.Center(), 0);
  } else {
    const auto numbers = Numbers(node, reader, 2, 3);
    // With two numbers z keeps what the value held before, so a default depth survives.
    value = {numbers[0], numbers[1], numbers.size() == 3 ? numbers[2] : value.z};
  }
}

void ReadValue(const Node& node, Reader& reader, Quat& value) {
  // A single number is the third angle, with the other two 0.
  const auto degrees = node.IsList() ? Numbers(node, reader, 3, 3)
                                     : std::vector<float>{0, 0, static_cast<float>(node.Number())};
  value = FromEuler({degrees[0], degrees[1], degrees[2]});
}

void ReadValue(const Node& node, Reader& reader, Rect& value) {
  if (node.IsScalar()) {
    value = reader.FindMark(node).bounds;
  } else {
    const auto numbers = Numbers(node, reader, 4, 4);
    value = {numbers[0], numbers[1], numbers[2], numbers[3]};
  }
}

void ReadValue(const Node& node, Reader& reader, Color& value) {
  if (node.IsList()) {
    const auto numbers = Numbers(node, reader, 3, 4);
    value = {numbers[0], numbers[1], numbers[2], numbers.size() == 4 ? numbers[3] : 1};
  } else if (const auto color = Color::FromHex(node.text)) {
    value = *color;
  } else {
    node.Reject("expected a colour such as f5836f (a # would begin a comment)");
  }
}

void ReadValue(const Node& node, Reader& reader, Curve& value) {
  if (node.IsNumber()) {
    value = Curve::Constant(static_cast<float>(node.Number()));
  } else if (node.text == "linear") {
    value = Curve::Linear(0, 0, 1, 1);
  } else if (node.text == "smooth") {
    value = Curve::EaseInOut(0, 0, 1, 1);
  } else if (node.IsMap() && !node.items.empty()) {
    node.AllowKeys({"smooth"});
    // Under `smooth`, keys of two numbers keep slopes of 0 and so are level at each key; a bare
    // list joins them by straight lines. AllowKeys has made sure that the front entry is the one
    // meant.
    value = ReadKeys(node.items.front(), reader, false);
  } else {
    value = ReadKeys(node, reader, true);
  }
}

void ReadValue(const Node& node, Reader& reader, Gradient& value) {
  if (node.IsScalar()) {
    // A single colour becomes a gradient of one stop.
    value.stops.assign(1, {});
    return Read(node, reader, value.stops.front().color);
  }
  Read(node, reader, value.stops);
  if (!std::ranges::is_sorted(value.stops, {}, &Gradient::Stop::time)) {
    node.Reject("the times must rise");
  }
}

void ReadValue(const Node& node, Reader& reader, LayerMask& value) {
  std::vector<std::string> names;
  Read(node, reader, names);
  // Cleared after reading, so the names replace the earlier mask instead of adding to it; an empty
  // list leaves no layers.
  value = {};
  for (const auto& name : names) {
    value = value | (name == "all" ? LayerMask::All() : LayerMask::Of(name));
  }
}

void ReadValue(const Node& node, Reader& reader, Sprite& value) {
  value = node.IsNull() ? nullptr : reader.FindSprite(node);
}

void ReadValue(const Node& node, Reader& reader, AudioClip& value) {
  value = node.IsNull() ? nullptr : reader.FindClip(node);
}

namespace detail {

long long ReadEnum(const Node& node, const std::type_info& type) {
  const EnumInfo& info = EnumOf(type);
  const auto found = std::ranges::find(info.names, node.Text());
  if (found == info.names.end()) node.Reject(UnknownName(TypeName(type), node.text, info.names));
  // Names and values run in parallel, so an enum's values need not count up from 0.
  return info.values[found - info.names.begin()];
}

void ReadRecord(const Node& node, Reader& reader, const std::type_info& type, void* value) {
  if (!FindClass(type)) node.Reject(TypeName(type) + " is not described with KK_RECORD");
  ClassOf(type).Read(value, node, reader);
}

void RemapRecord(const Remap& remap, const std::type_info& type, void* value) {
  // Copies the record onto itself, for the sake of the remapping. ApplyRemap sends any class
  // without a case of its own here, std::string included, so a type that is not described is left
  // alone and is no error.
  if (const ClassInfo* info = FindClass(type)) info->Copy(value, value, remap);
}

std::vector<Entity*> ReadTargets(const Node& path, Reader& reader, const std::type_info& type,
                                 bool (*accepts)(Entity*)) {
  std::vector<Entity*> targets;
  for (const Ref<Object> object : reader.FindObjects(path)) {
    // The object stands before its components, and the first match is taken, so an object gives
    // one target at most.
    std::vector<Entity*> candidates{object.get()};
    for (const auto component : object->GetAll<Component>()) candidates.push_back(component.get());
    const auto found = std::ranges::find_if(candidates, accepts);
    if (found != candidates.end()) targets.push_back(*found);
  }
  // Objects without a match are skipped as long as another has one: if a wildcard finds three
  // objects and two have the component, two targets come back.
  if (targets.empty()) path.Reject(fmt::format("'{}' has no {}", path.text, TypeName(type)));
  return targets;
}

}  // namespace detail
}  // namespace kk
