/*
 * Splits the active children into rows, then sets their local positions in steps of one cell plus
 * spacing around the rectangle's centre.
 */
#include "engine/ui/grid_layout.h"

#include <algorithm>

#include "engine/scene/describe.h"

namespace kk {
namespace {

using Row = std::vector<Ref<Object>>;

// With columns of 3 and 2, seven children make rows of 3, 2 and 2.
std::vector<Row> Rows(const Object& parent, const std::vector<int>& columns) {
  std::vector<Row> rows;
  const auto lastRowIsFull = [&] {
    return !columns.empty() &&
           std::ssize(rows.back()) >= columns[std::min(rows.size(), columns.size()) - 1];
  };
  for (const Ref<Object> child : parent.Children()) {
    if (!child->ActiveSelf()) continue;
    // The empty check must come first, since lastRowIsFull reads the last row.
    if (rows.empty() || lastRowIsFull()) rows.emplace_back();
    rows.back().push_back(child);
  }
  return rows;
}

// From the middle of a line of `count` cells to that of its first, in cells.
float HalfSpan(size_t count) { return (static_cast<float>(count) - 1) / 2; }

}  // namespace

KK_CLASS(GridLayout, LayoutGroup, cellSize, spacing, columns, minRows);

void GridLayout::Arrange() {
  const std::vector<Row> rows = Rows(*object(), columns);
  const Vec2 center = ui::LocalRect(object()).Center();
  const Vec2 pitch = cellSize + spacing;

  // Three rows get y of 1, 0 and -1. Two rows with a `minRows` of 4 start at 1.5, as four would.
  float y = HalfSpan(std::max<ptrdiff_t>(std::ssize(rows), minRows));
  for (const Row& row : rows) {
    float x = -HalfSpan(row.size());
    for (const Ref<Object> cell : row) cell->SetLocalPosition(center + pitch * Vec2(x++, y));
    --y;
  }
}

}  // namespace kk
