/*
 * Checks JSON while turning it into plain values. ParseObject accepts a whole text, and the Read
 * overloads build on each other, the containers passing each item to the reader for int.
 */
#include "core/json_fields.h"

#include <utility>

#include "core/level_map.h"
#include "engine/base/error.h"

namespace kk::json {

std::optional<Value> ParseObject(std::string_view text) {
  if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return {};

  // Copying a value recurses, so endless nesting would exhaust the stack.
  constexpr int kDeepest = 64;
  Value json = Value::parse(text, [](int depth, Value::parse_event_t, Value&) {
    if (depth > kDeepest) Fail("the text is nested too deeply");
    return true;
  });
  if (json.is_null()) return {};
  if (!json.is_object()) Fail("expected an object, not {}", json.type_name());
  return std::optional<Value>(std::in_place, std::move(json));
}

void Read(const Value& json, int& value) {
  // Going through the digits lets ParseDecimal refuse a number that does not fit, where a direct
  // conversion would cut it short. A fraction such as 1.0 is refused as well.
  const auto number = json.is_number_integer() ? ParseDecimal(json.dump()) : std::nullopt;
  if (!number) Fail("expected an integer of 32 bits");
  value = *number;
}

void Read(const Value& json, std::vector<int>& values) {
  if (!json.is_array()) Fail("expected an array, not {}", json.type_name());
  values.clear();
  // Each item is read straight into its new slot. If one fails, the old content is already gone
  // and the failed slot stays 0.
  for (const Value& item : json) Read(item, values.emplace_back());
}

void Read(const Value& json, std::map<int, int>& values) {
  if (!json.is_object()) Fail("expected an object, not {}", json.type_name());
  values.clear();
  for (const auto& member : json.items()) {
    const auto key = ParseDecimal(member.key());
    if (!key) Fail("'{}' is no integer", member.key());
    Read(member.value(), values[*key]);
  }
}

Value ToObject(const std::map<int, int>& values) {
  Value object = Value::object();
  // The map is sorted by number, so 2 is written before 10.
  for (const auto& [key, value] : values) object[std::to_string(key)] = value;
  return object;
}

}  // namespace kk::json
