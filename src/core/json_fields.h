// Strict readers for stored and downloaded JSON. They throw at a value of the wrong kind.
#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>
#include <vector>

namespace kk::json {

using Value = nlohmann::ordered_json;  // Members are written in the order they were set in.

// Nothing for blank text and for null. Throws at anything else that is no object.
std::optional<Value> ParseObject(std::string_view text);

void Read(const Value& json, int& value);
void Read(const Value& json, std::vector<int>& values);
void Read(const Value& json, std::map<int, int>& values);  // an object with decimal names

// A member that is missing or null leaves the value as it is.
template <class T>
void ReadMember(const Value& object, const char* name, T& value) {
  const auto member = object.find(name);
  if (member != object.end() && !member->is_null()) Read(*member, value);
}

Value ToObject(const std::map<int, int>& values);

}  // namespace kk::json
