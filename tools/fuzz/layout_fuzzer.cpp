// The layout text of the assembly levels. What is read is a set of sound places, and the designer
// tool's print of it reads back the same.

#include <cmath>
#include <set>

#include "fuzz/fuzzer.h"
#include "levels/tarrow/common/layout.h"

namespace kk::fuzz {

void Try(std::string_view input) {
  using Tarrow::Game::LayoutRecord;

  const std::vector<LayoutRecord> records = Tarrow::Game::ReadLayout(input);
  std::set<std::string> names;
  for (const LayoutRecord& record : records) {
    Require(!record.name.empty() && names.insert(record.name).second);
    for (const float value : record.position) Require(std::isfinite(value));
    for (const float angle : record.rotate) Require(angle >= 0 && angle < 360);
  }

  const std::vector<LayoutRecord> again = Tarrow::Game::ReadLayout(PrintLayout(records));
  Require(again.size() == records.size());
  for (size_t i = 0; i < records.size(); ++i) {
    Require(again[i].name == records[i].name);
    Require(again[i].position == records[i].position && again[i].rotate == records[i].rotate);
  }
}

}  // namespace kk::fuzz
