// The layout text of the assembly levels: where each piece belongs, as the designer tools print it.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/log.h"
#include "engine/scene/object.h"

namespace kk::Tarrow::Game {

// One piece's place.
struct LayoutRecord {
  std::string name;                 // of the piece's object, a child of the level's
  std::array<float, 3> position{};  // in the world
  std::array<float, 3> rotate{};    // Euler angles at the place, degrees in [0, 360)
};

// Reads a JSON array of {"name", "position", "rotate"} records, in their order. A comma after the
// last record is allowed, since the tools print one. A record that is not of that shape, or that
// repeats an earlier name, is logged and skipped; text that is no array gives no records.
std::vector<LayoutRecord> ReadLayout(std::string_view text);

// The record of an object as it stands: its name, world position and angles.
LayoutRecord RecordOf(const Object& piece);
// "[" and each record's JSON followed by a comma, then "]": text that ReadLayout takes back.
std::string PrintLayout(const std::vector<LayoutRecord>& records);

// The child of `level` with the record's name and its T; missing, with a line in the log, when
// there is no such child or it has no T.
template <class T>
Ref<T> FindPiece(const Object& level, const std::string& name) {
  for (const Ref<Object> child : level.Children()) {
    if (child->name != name) continue;
    if (const auto piece = child->Get<T>()) return piece;
  }
  log::Error("The layout names {:?}, which is no piece of {}", name, level.Path());
  return {};
}

}  // namespace kk::Tarrow::Game
