/*
 * Turns layout text into records and records back into text. Reading drops the one comma JSON
 * would refuse, parses the rest, then checks the elements one at a time, so a bad record costs
 * just itself while text that cannot be parsed gives an empty list. Problems end in the log and
 * not in an exception to the caller. Printing writes the same shape, closing comma included, so
 * its output can be read again.
 */
#include "levels/tarrow/common/layout.h"

#include <fmt/format.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>

namespace kk::Tarrow::Game {
namespace {

using Json = nlohmann::json;

// A record is two levels deep; anything far deeper is no layout, and would only cost stack.
constexpr int kDeepest = 16;
constexpr std::string_view kBlank = " \t\r\n";

// The tools end the last record with a comma, which JSON does not allow.
std::string WithoutLastComma(std::string_view text) {
  std::string json(text);
  const size_t close = json.find_last_not_of(kBlank);
  // With the bracket at index 0, close - 1 would wrap round to npos and the next search would run
  // from the end of the text.
  if (close == std::string::npos || close == 0 || json[close] != ']') return json;
  const size_t last = json.find_last_not_of(kBlank, close - 1);
  if (last != std::string::npos && json[last] == ',') json.erase(last, 1);
  return json;
}

float Degrees(float degrees) {
  // fmod keeps the sign of its input: -90 stays -90 and becomes 270, while 725 becomes 5.
  const float wrapped = std::fmod(degrees, 360.f);
  const float positive = wrapped < 0 ? wrapped + 360 : wrapped;
  return positive < 360 ? positive : 0;  // a hair below 0 rounds up to 360
}

// Three finite numbers, or nothing.
bool ReadTriple(const Json& record, const char* key, std::array<float, 3>& triple) {
  const auto member = record.find(key);
  if (member == record.end() || !member->is_array() || member->size() != 3) return false;
  for (size_t i = 0; i < 3; ++i) {
    const Json& value = (*member)[i];
    if (!value.is_number()) return false;
    triple[i] = static_cast<float>(value.get<double>());
    // Checked after the narrowing, since 1e300 is a finite double but no finite float. A failure
    // here can leave `triple` partly filled, so the caller drops the whole record.
    if (!std::isfinite(triple[i])) return false;
  }
  return true;
}

std::optional<LayoutRecord> ReadRecord(const Json& json) {
  if (!json.is_object()) return {};
  const auto name = json.find("name");
  if (name == json.end() || !name->is_string() || name->get_ref<const std::string&>().empty()) {
    return {};
  }
  LayoutRecord record{.name = name->get<std::string>()};
  if (!ReadTriple(json, "position", record.position) || !ReadTriple(json, "rotate", record.rotate))
    return {};
  for (float& angle : record.rotate) angle = Degrees(angle);
  return record;
}

// Plain {} prints the shortest digits that identify the float: 0.1f gives 0.1, not 0.100000001.
std::string Triple(const std::array<float, 3>& triple) {
  return fmt::format("[{},{},{}]", triple[0], triple[1], triple[2]);
}

}  // namespace

std::vector<LayoutRecord> ReadLayout(std::string_view text) {
  Json json;
  try {
    // Throwing is how the callback stops the parse; the handler below turns it into an empty
    // result. Returning true keeps the value just read.
    json = Json::parse(WithoutLastComma(text), [](int depth, Json::parse_event_t, Json&) {
      if (depth > kDeepest) throw std::length_error("nested too deeply");
      return true;
    });
  } catch (const std::exception& error) {
    log::Error("The layout is no JSON: {}", error.what());
    return {};
  }
  if (!json.is_array()) {
    log::Error("The layout is no list of records");
    return {};
  }

  std::vector<LayoutRecord> records;
  std::set<std::string> names;
  for (size_t index = 0; index < json.size(); ++index) {
    auto record = ReadRecord(json[index]);
    // Tested before the name is stored, so a malformed record does not use up its name and a later
    // good one may still have it.
    if (!record) {
      log::Error("Layout record {} wants a name, a position and a rotate of three numbers", index);
    } else if (!names.insert(record->name).second) {
      log::Error("Layout record {} repeats the name {:?}", index, record->name);
    } else {
      records.push_back(std::move(*record));
    }
  }
  return records;
}

LayoutRecord RecordOf(const Object& piece) {
  const Vec3 at = piece.Position(), angles = ToEuler(piece.Rotation());
  return {
      .name = piece.name, .position = {at.x, at.y, at.z}, .rotate = {angles.x, angles.y, angles.z}};
}

std::string PrintLayout(const std::vector<LayoutRecord>& records) {
  std::string text = "[";
  for (const LayoutRecord& record : records) {
    // The replace handler swaps invalid UTF-8 in a name for a substitute character, where the
    // default would throw. Such a name does not read back unchanged.
    text += fmt::format(R"({{"name":{},"position":{},"rotate":{}}},)",
                        Json(record.name).dump(-1, ' ', false, Json::error_handler_t::replace),
                        Triple(record.position), Triple(record.rotate));
  }
  return text + "]";
}

}  // namespace kk::Tarrow::Game
