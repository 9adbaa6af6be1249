/*
 * Words the message for an unknown name, and suggests the known one that takes the fewest letter
 * edits to reach.
 */
#include "engine/base/error.h"

#include <algorithm>
#include <numeric>

namespace kk {
namespace {

size_t EditDistance(std::string_view a, std::string_view b) {
  std::vector<size_t> row(b.size() + 1);
  std::iota(row.begin(), row.end(), 0);
  for (const char letter : a) {
    // One row serves for the whole table, so `diagonal` saves the previous row's value before it
    // is overwritten.
    size_t diagonal = row[0]++;
    for (size_t j = 1; j < row.size(); ++j) {
      const size_t replaced = diagonal + (letter != b[j - 1]);
      diagonal = row[j];
      row[j] = std::min({replaced, row[j] + 1, row[j - 1] + 1});
    }
  }
  return row.back();
}

}  // namespace

std::string UnknownName(std::string_view kind, std::string_view name,
                        const std::vector<std::string>& known) {
  if (known.empty()) return fmt::format("unknown {} '{}'", kind, name);
  // The first of equally near names wins, however far off it is.
  const auto nearest = std::ranges::min_element(
      known, {}, [&](const std::string& other) { return EditDistance(name, other); });
  return fmt::format("unknown {} '{}'; did you mean '{}'?", kind, name, *nearest);
}

}  // namespace kk
